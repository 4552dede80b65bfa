-- The road as a player walks it, from the intro film to the village, with a picture of each screen; a label that shows
-- a text id on any of them fails the run. The update screen's prompts come before the script starts: the run clicks
-- them itself. The ninja takes the name signed in with, which the role screen offers.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local NAME = "Tester"

-- Once the shuriken is in, well into the film.
local film = Run.Find("FullScreenMovie", 60):GetComponentInChildren("VideoPlayer")
Run.WaitUntil(function() return not film or film.Seconds > 1.4 end, 30, "the film to play")
-- As sharp as a 1080p window, the largest that the client opens at, can show it.
local picture = film and film.Picture
if not picture then error("the intro shows no film") end
if picture.Width < 1920 or picture.Height < 1080 then
    error("the film is drawn at " .. picture.Width .. " by " .. picture.Height)
end
Run.Shot("intro")
steps.AfterTheIntro()

Run.Find("LoginPanel", 60)
Run.Shot("login")
Run.Click("LoginPanel/Name")
Run.Type(NAME)
Run.WaitUntil(function() return SceneObject.Find("LoginPanel/Name/Text"):GetComponent("TextLabel").Text == NAME end,
    10, "the name to be typed")
Run.Shot("login-named")
Run.Click("LoginPanel/Enter")

Run.Find("LoginRolePanel", steps.AWHILE)
local field = Run.Find("LoginRolePanel/Side/Name", 10):GetComponent("InputField")
Run.WaitUntil(function() return field.Text == NAME end, 10, "the role screen to offer the name signed in with")
Run.Shot("role")
Run.Click("LoginRolePanel/Side/Create")
local roles = NetManager.Instance().GameRecv
Run.WaitUntil(function() return roles:GetRoleCount() > 0 end, steps.AWHILE, "the new ninja")
if roles:GetRoleName(0) ~= NAME then error("the new ninja is called " .. roles:GetRoleName(0)) end
Run.Find("LoginRolePanel/Side/Enter", 10)
Run.Shot("role-made")
Run.Click("LoginRolePanel/Side/Enter")

Run.Find("LoadingPanel", steps.AWHILE)
Run.Shot("loading")
Run.Find("JoyStickPanel", steps.AWHILE)
Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, steps.AWHILE,
    "the loading screen to close")
Run.Shot("village")
Run.Quit(0)
