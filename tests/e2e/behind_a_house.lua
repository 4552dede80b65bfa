-- ./play --offscreen --script tests/e2e/behind_a_house.lua --pictures build/behind_a_house: from before the elder's
-- house, where his quest is handed in, the player watches the elder run from beside it to behind it and back,
-- 0.4 m a frame, as a runner goes at 15 frames a second on a loaded machine, once from each frame of the view test's
-- cycle. In no frame may the elder's plate show while the house hides both his head and his chest from the camera,
-- nor stay hidden once he has come out; it comes to him at the run's start within a view test. A picture of the
-- run's frames goes into the --pictures folder, when one is given.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local elders = dofile(here .. "elder_steps.lua")

-- The elder's house, as sample/assets/Scenes/10600001/colliders.prefab.lua places it: 3.2 m along x, 4 m along z.
local HOUSE_X, HOUSE_Z = -7, 10
-- Where the player watches from, before the house's south-east corner, and the line the elder runs behind it.
local WATCH_X, WATCH_Z = -3.5, 5.5
local RUN_Z, RUN_FROM, RUN_TO, RUN_STEP = 13.2, -11.5, -2.5, 0.4
-- Frames of a view test, and the chest's share of the height from the feet to the head point (ui/hud/hud.h).
local VIEW_TEST_FRAMES, CHEST = 5, 0.6

steps.IntoTheVillage("Watcher")
local elder = elders.WithPlate()
steps.WalkTo(WATCH_X, WATCH_Z, "before the elder's house")
steps.TurnCameraTo(math.deg(math.atan(HOUSE_X - WATCH_X, HOUSE_Z - WATCH_Z)), 8)
Run.WaitFrames(30)

local lens = CameraManager.Instance().mCurrentCamera.Transform
local plate = elder.HudComponent
local hit = RayHit()
local scenery = Layers.Mask({ "Build", "Ground" })
local function hidden()
    local feet, head = elder.Transform.Position, plate.targetPos
    local chest = feet + (head - feet) * CHEST
    return Physics.Linecast(lens.Position, head, hit, scenery) and Physics.Linecast(lens.Position, chest, hit, scenery)
end

local home = elder.Transform.Position
local onTheWall, offHim, hiddenFrames, lateBack, latest = 0, 0, 0, 0, 0
-- From beside the house, in sight, behind it to its other side, and back.
local run = {}
for step = 0, math.floor((RUN_TO - RUN_FROM) / RUN_STEP) do run[#run + 1] = RUN_TO - step * RUN_STEP end
for step = #run - 1, 1, -1 do run[#run + 1] = run[step] end
-- A plate that asked the scenery only on some frames of the cycle trailed him on those alone.
for phase = 0, VIEW_TEST_FRAMES - 1 do
    while Time.FrameCount % VIEW_TEST_FRAMES ~= phase do Run.WaitFrames(1) end
    local cameOut = false
    for frame, x in ipairs(run) do
        elder.Transform.Position = Vector3(x, home.y, RUN_Z)
        Run.WaitFrames(1)
        local behind, shown = hidden(), plate.mShow
        if behind then hiddenFrames, cameOut = hiddenFrames + 1, true end
        local where = ("behind_a_house: in frame %d of the run from phase %d (engine frame %d), at x %.1f,"):format(
            frame, phase, Time.FrameCount, x)
        if behind and shown then
            onTheWall = onTheWall + 1
            print(where .. " his plate shows on the wall")
        elseif cameOut and not behind and not shown then
            offHim = offHim + 1
            print(where .. " he is out and his plate is not")
        end
        lateBack = (behind or shown) and 0 or lateBack + 1
        latest = math.max(latest, lateBack)
        Run.Picture(("%d-x%.1f-%s%s"):format(phase, x, behind and "hidden" or "seen", shown and "-plate" or ""))
    end
end
elder.Transform.Position = home
print(("behind_a_house: hidden in %d frames, his plate on the wall in %d, off him out of the house in %d, "
    .. "late at most %d frames"):format(hiddenFrames, onTheWall, offHim, latest))
assert(hiddenFrames >= 3 * VIEW_TEST_FRAMES, "the house hid the elder too little for the run to tell anything")
assert(onTheWall == 0, ("the elder's plate showed on the wall in %d frames"):format(onTheWall))
assert(offHim == 0, ("the elder's plate stayed hidden in %d frames after he came out"):format(offHim))
assert(latest <= VIEW_TEST_FRAMES, ("the elder's plate came to him %d frames late"):format(latest))
Run.Quit(0)
