-- ./play --offscreen --script tests/e2e/tour.lua: walks the road that is built so far and writes a picture of each
-- screen into build/tour/.
local shots = 0
local function shot(name)
    shots = shots + 1
    Run.WaitFrames(3)
    Run.Screenshot(string.format("build/tour/%02d-%s.png", shots, name))
end

Run.Find("UIRoot", 30)
shot("update")
Run.Find("LoginPanel", 60)
shot("login")
Run.Click("LoginPanel/Enter")
Run.WaitUntil(function() return GlobalData.LoginStr ~= "" end, 30, "the game server's login string")
shot("signed-in")
Run.Quit(0)
