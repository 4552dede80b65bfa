-- Interface effects over the joystick panel, with a picture of each: a glow that marks the jump button, a star that
-- flies across the panel to it (as a newly learnt skill flies to its button), and a coin that flies from the ground to
-- the player. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Runs `act`, then lets `seconds` of the game's time pass and stops the clock for the picture: the clock runs at a
-- tenth meanwhile, so that no slow frame of a loaded client steps far past the moment, which lasts only a while.
local function after(seconds, act, shot, name)
    local scale = Time.Scale
    Time.SetScale(0.1)
    act()
    local started = Time.Now
    Run.WaitUntil(function() return Time.Now - started >= seconds end, steps.AWHILE, "the moment of " .. name)
    Time.SetScale(0)
    shot(name)
    Time.SetScale(scale)
end

return function(shot)
    -- The apprentice's round passes by the quest tracker, where his name hides, and a bot's may cross the picture's
    -- edge: each effect starts once the passers-by's names stand clear and their bodies whole.
    steps.ViewClear("effect-ui-glow")
    local effects = UIEffectPlayManager.Instance()
    local panel = Run.Find("JoyStickPanel").Transform
    local jump = Run.Find("JoyStickPanel/RB/RB/Jump/mask3/imgSkill3").Transform
    local glow = effects:PlayUIEffect("Prefab/EffectUI/UI_Glow", jump, 0, -1, "", true, 1)
    Run.WaitUntil(function() return effects:HasPlayingEffectByID(glow) end, steps.AWHILE,
        "the glow on the jump button")
    Run.WaitFrames(20)
    shot("effect-ui-glow")
    local goal = panel:InverseTransformPoint(jump.Position)
    -- Halfway across; the pictures after it are taken once it has landed.
    local star
    steps.ViewClear("effect-ui-flight")
    after(0.8, function()
        star = effects:PlayUIMoveEffect("Prefab/EffectUI/UI_Star", panel, 0, 1.6, Vector3(-560, 160, 0), goal, "", true,
            2)
    end, shot, "effect-ui-flight")
    Run.WaitUntil(function() return not effects:HasPlayingEffectByID(star) end, steps.AWHILE, "the star to land")

    -- A coin dropped beside the player flies up towards a top corner of the screen and then back to the player; the
    -- corners take turns, and this one goes right, where the camera up the path sees open sky.
    FlyToRole.split = 1
    local player = steps.Role()
    local coin
    IResManager.Instance:LoadAsset("Prefab/Drop/Coin", function(asset) coin = SceneObject.Instantiate(asset) end, nil,
        ".prefab", true, false)
    Run.WaitUntil(function() return coin end, steps.AWHILE, "the coin")
    coin.Transform.Position = player.Transform.Position + player.Transform.Forward * 2 + Vector3(0, 0.5, 0)
    -- Early in the rise, while the whole coin is still on the screen.
    steps.ViewClear("effect-ui-pickup")
    after(0.15, function()
        GameTools.AddFlyToRole(coin)
        Run.WaitFrames(2)
        coin:GetComponent(FlyToRole).delayTime = 0
    end, shot, "effect-ui-pickup")
    Run.WaitUntil(function() return isnull(coin) end, steps.AWHILE, "the coin to reach the player")
    effects:DestroyEffectsByID(glow, false)
end
