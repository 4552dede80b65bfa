-- ./play --offscreen --script tests/e2e/tour.lua: walks the whole road and writes a picture of each screen into
-- build/tour/, to be looked at.
local shots = 0
local function shot(name)
    shots = shots + 1
    Run.WaitFrames(3)
    Run.Screenshot(string.format("build/tour/%02d-%s.png", shots, name))
end

Run.Find("UIRoot", 30)
shot("update")
Run.Find("FullScreenMovie", 60)
Run.WaitFrames(18)
shot("intro")
Run.WaitUntil(function() return not SceneObject.Find("FullScreenMovie") end, 30, "the intro film to end")
Run.Find("LoginPanel", 60)
shot("login")
Run.Click("LoginPanel/Enter")

Run.Find("LoginRolePanel", 30)
Run.WaitFrames(10)
shot("role")
if NetManager.Instance().GameRecv:GetRoleCount() == 0 then
    Run.Click("LoginRolePanel/Side/Create")
    Run.WaitUntil(function() return NetManager.Instance().GameRecv:GetRoleCount() > 0 end, 10, "the new ninja")
    Run.WaitFrames(5)
    shot("role-made")
end
Run.Click("LoginRolePanel/Side/Enter")
Run.WaitFrames(5)
shot("loading")

Run.Find("JoyStickPanel", 30)
Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, 30, "the loading screen to close")
Run.WaitSeconds(2)
shot("village")
Run.Press(Key.W, 30)
shot("village-walked")
Run.KeyDown(Key.Space)
Run.WaitFrames(8)
shot("village-jump")
Run.KeyUp(Key.Space)
Run.WaitSeconds(1)
Run.Click("JoyStickPanel/Jump")
Run.WaitFrames(6)
shot("village-jump-button")
-- A drag on the open screen turns the camera about the player.
Run.TouchDown(1400, 600, 1)
for step = 1, 12 do
    Run.TouchMove(1400 - step * 40, 600, 1)
    Run.WaitFrames(1)
end
Run.TouchUp(920, 600, 1)
Run.WaitFrames(10)
shot("village-turned")

-- The effects of the sample, each where it plays: names with "effect-".
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "ui_effect_shots.lua")(shot)
dofile(here .. "effect_shots.lua")(shot)
Run.Quit(0)
