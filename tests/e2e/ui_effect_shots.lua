-- Interface effects over the joystick panel, with a picture of each: a glow that marks the jump button, a star that
-- flies across the panel to it (as a newly learnt skill flies to its button), and a coin that flies from the ground to
-- the player. `shot(name)` takes a picture.
return function(shot)
    local effects = UIEffectPlayManager.Instance()
    local panel = Run.Find("JoyStickPanel").Transform
    local jump = Run.Find("JoyStickPanel/RB/RB/Jump/mask3/imgSkill3").Transform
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
    -- Early in the rise, while the whole coin is still on the screen.
    Run.WaitSeconds(0.15)
    shot("effect-ui-pickup")
    Run.WaitUntil(function() return isnull(coin) end, 10, "the coin to reach the player")
    effects:DestroyEffectsByID(glow, false)
end
