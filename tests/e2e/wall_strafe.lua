-- ./play --offscreen --script tests/e2e/wall_strafe.lua --pictures build/wall_strafe: two walls that brought the lens
-- into the player's body. Between the tea house and the store, with the camera reset to look south, she walks east by
-- the strafe key along the store's south side, past its corner; beside the shrine, with the steps and the shrine
-- behind the lens, the camera turned by hand to look south-east, he stands for four seconds. Each frame the lens
-- stands out of his body, and where his body would fill the picture it is drawn faded; standing, the lens holds
-- still. A picture of each goes into the --pictures folder, when one is given.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Nearer his look-at point than the first, his body stands three quarters of the picture tall or taller; there it is
-- drawn at no more than the second's share of its pixels, but for the third in seconds, in which it fades as a wall
-- pulls the lens in at once (camera/body_near_camera.h). Nearer than the fourth the lens stands in him.
local FILLS_WITHIN, DRAWN_AT_MOST, FADING_SECONDS, IN_HIM = steps.BODY_FADED_WITHIN, 0.5, 0.2, 0.95
local FADE_SLACK = 0.1
-- Metres that a lens at rest may drift over four seconds.
local STILL_METRES = 0.05
local STRAFE_SECONDS, STAND_SECONDS = 1.3, 4

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()
local lens = cameras.mCurrentCamera.Transform
local faults = {}

local function off()
    local eye, aim = lens.Position, role.LookAtPoint.Position
    return math.sqrt((eye.x - aim.x) ^ 2 + (eye.y - aim.y) ^ 2 + (eye.z - aim.z) ^ 2)
end
local function report(what)
    local at, eye = role.Transform.Position, lens.Position
    print(("wall strafe, %s: player %.2f, %.2f; camera %.2f, %.2f, %.2f, pitch %.1f, %.2f m off him, drawn %.2f"):format(
        what, at.x, at.z, eye.x, eye.y, eye.z, math.deg(math.asin(-lens.Forward.y)), off(), cameras.BodyFade or 1))
end
-- The nearest the lens came to him meanwhile, how faded he was drawn there, and the longest time for which his body
-- filled the picture, near the lens and drawn at more than the share above.
local function watch(stop)
    local nearest, fade, filledSince, filled = math.huge, 1, nil, 0
    while Time.Now < stop do
        Run.WaitFrames(1)
        local drawn = cameras.BodyFade or 1
        if off() < nearest then nearest, fade = off(), drawn end
        if off() < FILLS_WITHIN + 0.05 and drawn > DRAWN_AT_MOST then
            filledSince = filledSince or Time.Now
            filled = math.max(filled, Time.Now - filledSince)
        else
            filledSince = nil
        end
    end
    return nearest, fade, filled
end
-- Walking, the lens never comes into him nor does his body fill the picture; standing, where it stands that near,
-- his body is drawn at its faded share.
local function check(what, nearest, fade, filled, walked)
    print(("wall strafe, %s: nearest %.2f m off him, drawn %.2f there; his body filled the picture for %.2f s"):format(
        what, nearest, fade, filled))
    if walked and nearest < IN_HIM then
        faults[#faults + 1] = ("%s: the lens came %.2f m off him as he walked"):format(what, nearest)
    elseif walked and filled > FADING_SECONDS then
        faults[#faults + 1] = ("%s: his body filled the picture for %.2f s as he walked"):format(what, filled)
    elseif not walked and nearest < FILLS_WITHIN - FADE_SLACK and fade > steps.BodyFadedAt(nearest) + FADE_SLACK then
        faults[#faults + 1] = ("%s: the lens came %.2f m off him with his body drawn at %.2f"):format(what, nearest,
            fade)
    end
end

-- The store's corner: reset behind her, looking south, then the strafe key.
-- From the north-east, so that she faces a little west of south, as a walk down the lane leaves her.
pcall(steps.WalkTo, 3, -2, "the way between the tea house and the store")
pcall(steps.WalkTo, 2, -6, "between the tea house and the store")
cameras:ResetCamera()
watch(Time.Now + 2)
-- A little west of south, as a walk down the lane from its north-east end leaves him: the lens behind him stands north
-- of the store's corner.
pcall(steps.TurnCameraTo, 195, 3)
watch(Time.Now + 1)
report("store-corner-reset")
Run.Shot("store-corner-reset")
Run.KeyDown(Key.A)
local nearest, fade, filled = watch(Time.Now + STRAFE_SECONDS)
report("store-corner-strafed")
Run.Shot("store-corner-strafed")
check("store-corner-strafed", nearest, fade, filled, true)
nearest, fade, filled = watch(Time.Now + STRAFE_SECONDS)
Run.KeyUp(Key.A)
report("store-corner-strafed-on")
Run.Shot("store-corner-strafed-on")
check("store-corner-strafed-on", nearest, fade, filled, true)

-- The shrine's east side, turned by hand to look south-east with the steps behind the lens.
steps.WalkTo(3, -15, "the way to the shrine")
pcall(steps.WalkTo, 2, -20, "beside the shrine")
-- Backed by S up to the shrine's east wall, looking east.
pcall(steps.TurnCameraTo, 90, 5)
Run.KeyDown(Key.S)
watch(Time.Now + 0.6)
Run.KeyUp(Key.S)
pcall(steps.TurnCameraTo, 135, 5)
watch(Time.Now + 1)
report("shrine-turned")
Run.Shot("shrine-turned")
local was = lens.Position
nearest, fade, filled = watch(Time.Now + STAND_SECONDS)
report("shrine-turned-later")
Run.Shot("shrine-turned-later")
check("shrine-turned-later", nearest, fade, filled)
local drift = (lens.Position - was).Magnitude
print(("wall strafe, shrine: the lens moved %.3f m in %d s as he stood"):format(drift, STAND_SECONDS))
if drift > STILL_METRES then faults[#faults + 1] = ("shrine: the lens crept %.2f m as he stood"):format(drift) end

if #faults > 0 then error(table.concat(faults, "; ")) end
Run.Quit(0)
