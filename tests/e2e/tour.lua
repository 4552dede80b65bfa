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

-- Interface effects over the joystick panel: a glow that marks the jump button, and a star that flies across the
-- panel to it, as a newly learnt skill flies to its button.
local effects = UIEffectPlayManager.Instance()
local panel = Run.Find("JoyStickPanel").Transform
local jump = Run.Find("JoyStickPanel/Jump").Transform
local glow = effects:PlayUIEffect("Prefab/EffectUI/UI_Glow", jump, 0, -1, "", true, 1)
Run.WaitUntil(function() return effects:HasPlayingEffectByID(glow) end, 5, "the glow on the jump button")
Run.WaitFrames(20)
shot("effect-ui-glow")
local goal = panel:InverseTransformPoint(jump.Position)
effects:PlayUIMoveEffect("Prefab/EffectUI/UI_Star", panel, 0, 1.6, Vector3(-560, 160, 0), goal, "", true, 2)
Run.WaitSeconds(0.8)
shot("effect-ui-flight")

-- A coin dropped beside the player flies up towards a top corner of the screen and then back to the player; the
-- corners take turns, and this one goes right, where the turned camera sees open sky.
FlyToRole.split = 1
local player = UnitObjectManager.Instance().mRoleObject
local coin
IResManager.Instance:LoadAsset("Prefab/Drop/Coin", function(asset) coin = SceneObject.Instantiate(asset) end, nil,
    ".prefab", true, false)
Run.WaitUntil(function() return coin end, 5, "the coin")
coin.Transform.Position = player.Transform.Position + player.Transform.Forward * 2 + Vector3(0, 0.5, 0)
GameTools.AddFlyToRole(coin)
Run.WaitFrames(2)
local flight = coin:GetComponent(FlyToRole)
flight.delayTime = 0
Run.WaitSeconds(0.35)
shot("effect-ui-pickup")
Run.WaitUntil(function() return isnull(coin) end, 10, "the coin to reach the player")
effects:DestroyEffectsByID(glow, false)
Run.Quit(0)
