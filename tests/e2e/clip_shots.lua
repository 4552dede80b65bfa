-- The player's own clip events in the village, called by name as the animation clips call them, with a picture of
-- each that shows: an effect bound to the model, a boss's black fade, the model hidden and shown again, the short far
-- clip, the weapon in the hand, and slow motion. Each is undone on time. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
-- How long the ground ring has spread for its picture, in seconds of the game's clock: well within its life.
local RING_SPREAD_SECONDS = 0.8

return function(shot)
    local player = steps.Role()
    local driver = steps.Live(function() return player().AnimatorComponent end, "the player's animator")
    local camera = CameraManager.Instance().mCurrentCamera

    -- The ring lives 1.6 s of the game's clock, which a loaded client's few slow frames may step over: the clock runs
    -- slowly while it spreads, and stands still for the picture.
    local scale = Time.Scale
    Time.SetScale(0.1)
    local started = Time.Now
    driver:PlayEffect("9002")
    Run.WaitUntil(function() return Time.Now - started >= RING_SPREAD_SECONDS end, steps.AWHILE, "the ring to spread")
    Time.SetScale(0)
    Run.WaitFrames(2)
    shot("clip-effect")
    Time.SetScale(scale)
    assert(#driver.mEffectList == 1, "the clip's effect is kept by the driver")
    driver:DestroyEffect()
    assert(#driver.mEffectList == 0, "and given back")
    -- A malformed list is logged and plays nothing.
    driver:PlayEffect("9002,,9003")
    assert(#driver.mEffectList == 0, "a malformed list plays nothing")

    driver:OnBossBlackCameraColor("4,5,30,85")
    Run.WaitFrames(6)
    shot("clip-black-fade")
    Run.WaitFrames(60)

    driver:OnAnimatorModelInvisiableStartEvent()
    shot("clip-model-hidden")
    assert(not player.SelfVisible, "the clip hides the model")
    driver:OnAnimatorModelInvisiableEndEvent()
    shot("clip-model-shown")
    assert(player.SelfVisible, "and shows it again")

    local far = camera.farClipPlane
    -- The far clip is back after a second of real time, which the picture's frames may outlast on a loaded machine:
    -- it is checked as it comes in, and the log says if the picture came too late for it.
    driver:OnChangeCameraClip("12,1")
    assert(camera.farClipPlane == 12, "the far clip comes in")
    shot("clip-far-clip")
    if camera.farClipPlane ~= 12 then print("clip-far-clip: the far clip was back before the picture") end
    -- Once undone, it stays so.
    Run.WaitUntil(function() return camera.farClipPlane == far end, steps.AWHILE, "the far clip to go back")

    -- The blade in the right hand shows when a clip names its point and goes when a clip hides the weapons.
    local weapons = player.WeaponComponent
    assert(weapons and #weapons.mWeaponTransformList == 1, "the ninja's right hand has one weapon point")
    local blade = weapons.mWeaponTransformList[1].Object
    -- A bot's round may cross the picture's edge: he is let walk on until his body is whole.
    steps.BodiesWhole()
    driver:OnShowWeaponEvent("R_WQ_1")
    shot("clip-weapon-shown")
    assert(blade.ActiveSelf, "the clip shows the blade")
    driver:OnHideWeaponEvent()
    assert(not blade.ActiveSelf, "and hides it")

    driver:OnAnimatorScaleStartEvent("0.25,2,1")
    assert(math.abs(GameTools.TimeScale - 0.25) < 1e-6, "slow motion")
    Run.WaitUntil(function() return GameTools.TimeScale == 1 end, steps.AWHILE, "the time scale to go back")
end
