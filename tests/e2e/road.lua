-- From an empty data folder into the village, by clicks and keys; there the player's animator must follow its driver
-- through a run, a stop and a jump, the stick must walk the player, and a drag on the pad must turn the camera.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage()
-- A few steps forward with the keys, which the stick stands in for.
Run.Press(Key.W, 20)
Run.WaitSeconds(1)

local player = UnitObjectManager.Instance().mRoleObject
local driver = player.AnimatorComponent
local function inState(names)
    local state = driver.mAnimator:CurrentState(0)
    for _, name in ipairs(names) do
        if state:IsName(name) then return name end
    end
end
local function reaches(names, what)
    -- A loaded machine under the sanitizers draws only a few frames a second.
    return Run.WaitUntil(function() return inState(names) end, steps.AWHILE, what)
end

reaches({ "Idle", "NormalIdle" }, "the player to stand")
driver:PlayRun()
reaches({ "Run" }, "the run")
driver:MoveStateIdle()
reaches({ "RunStop", "NormalIdle" }, "the stop")
reaches({ "NormalIdle" }, "the idle after the stop")
-- The sample's script binds the space bar to the jump.
Run.Press(Key.Space, 1)
reaches({ "JumpStartLocal", "JumpStart", "JumpUp", "JumpDown", "JumpEnd" }, "the jump")
reaches({ "Idle", "NormalIdle" }, "the landing")

-- A drag up from the stick, in the lower left corner beside its thumb, walks the player.
local FINGER = 2
local stick = {}
stick.x, stick.y = steps.At(150, 150)
-- Each step stays longer than the distance at which a press becomes a drag, which is in the screen's pixels.
local up = math.max(12, select(2, steps.At(0, 12)))
local from = player.Position
Run.TouchDown(stick.x, stick.y, FINGER)
for step = 1, 6 do
    Run.TouchMove(stick.x, stick.y + step * up, FINGER)
    Run.WaitFrames(1)
end
Run.WaitUntil(function()
    local at = player.Position
    return (at.x - from.x) ^ 2 + (at.z - from.z) ^ 2 > 1
end, steps.AWHILE, "the stick to walk the player")
Run.TouchUp(stick.x, stick.y + 6 * up, FINGER)
reaches({ "RunStop", "Idle", "NormalIdle" }, "the stop once the stick is let go")

-- A drag across the open middle of the screen, on the pad behind the stick and the button, turns the camera.
local cameras = CameraManager.Instance()
local function yaw() return cameras.mCameraQuaternion.EulerAngles.y end
local before = yaw()
local PAD_X, PAD_Y = steps.At(1000, 600)
local left = steps.At(30, 0)
Run.TouchDown(PAD_X, PAD_Y, FINGER)
for step = 1, 8 do
    Run.TouchMove(PAD_X - step * left, PAD_Y, FINGER)
    Run.WaitFrames(1)
end
Run.TouchUp(PAD_X - 8 * left, PAD_Y, FINGER)
Run.WaitUntil(function()
    local turned = math.abs((yaw() - before + 180) % 360 - 180)
    return turned > 5
end, steps.AWHILE, "the drag on the pad to turn the camera")
Run.Quit(0)
