-- ./play --offscreen --script tests/e2e/runner_plates.lua --pictures build/runner_plates: the player stands in the
-- meadow, on the bot's round, and then at the square's north-east corner, from which the bot runs into the scene's
-- name distance and out of it again, and turns the camera to him now and then. In every frame each other player's
-- plate is logged as it stands (out of view, beyond the name distance, behind scenery, faded, shown), and a picture
-- goes into the --pictures folder, when one is given, every sixty frames and as a plate first stands against its
-- verdict past a view test. A runner in view, within the name distance and clear of the scenery has his plate within
-- a view test, and one beyond the distance has none after one.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Frames of a view test, and the chest's share of the height from the feet to the head point (ui/hud/hud.h).
local VIEW_TEST_FRAMES, CHEST = 5, 0.6
-- Where the player watches from, and how long; the camera turns to the runner every TURN_FRAMES, as a player follows
-- him with it.
local SPOTS = { { 10, 12, "meadow" }, { 4, 8, "square" } }
local WATCH_FRAMES, TURN_FRAMES, PICTURE_FRAMES = 450, 90, 60

steps.IntoTheVillage("Watcher")
local range = HUDManager.Instance().CameraDistance
local hit = RayHit()
local scenery = Layers.Mask({ "Build", "Ground" })

local function inView(lens, point)
    local at = lens:WorldToViewportPoint(point)
    return at.x >= 0 and at.x <= 1 and at.y >= 0 and at.y <= 1 and at.z > 0
end

-- What the player sees of a unit's plate now, and whether it should show by then: true, false, or nil where the rules
-- that are not watched here decide (behind a house, or faded for a nearer body or a panel).
local function verdict(unit)
    local plate = unit.HudComponent
    if not plate then return "no plate", false end
    local lens = CameraManager.Instance().mCurrentCamera
    local feet, head = unit.Transform.Position, plate.targetPos
    local distance = Vector3.Distance(feet, steps.Role().Transform.Position)
    local shown = plate.mShow and plate.Object.ActiveInHierarchy
    local what = ("%s at %.1f m"):format(shown and "plate" or "no plate", distance)
    if not (inView(lens, feet) or inView(lens, head)) then return what .. ", out of view", nil end
    if distance > range then return what .. ", beyond the name distance", false end
    local eye = lens.Transform.Position
    if Physics.Linecast(eye, head, hit, scenery) and Physics.Linecast(eye, feet + (head - feet) * CHEST, hit, scenery) then
        return what .. ", behind scenery", nil
    end
    local group = plate.Object:GetComponent("CanvasGroup")
    if shown and group ~= nil and group.Alpha == 0 then return what .. ", faded", nil end
    return what .. ", in sight", true
end

local seen, beyond, late, lingering, states = 0, 0, 0, 0, {}
-- A plate may stand against its verdict until the next view test, and one frame more: the script may look before
-- the plates' step of the frame in which the runner crossed the distance.
local TOLERANCE = VIEW_TEST_FRAMES + 1
local wrong, last = {}, {}
local function watch(where)
    for _, found in ipairs(steps.Players(function(object) return object:QueryPropString("Name"):sub(1, 3) == "Bot" end)) do
        local name = found.object:QueryPropString("Name")
        local state, should = verdict(found.unit)
        local key = state:gsub(" at [%d.]+ m", "")
        states[key] = (states[key] or 0) + 1
        if should == true then seen = seen + 1 elseif should == false and state:find("beyond") then beyond = beyond + 1 end
        -- How many frames running the plate has stood against its verdict.
        wrong[name] = (should ~= nil and (state:sub(1, 5) == "plate") ~= should) and (wrong[name] or 0) + 1 or 0
        -- A picture of the first frame past the tolerance, when pictures are kept, shows what the player saw there.
        if wrong[name] == TOLERANCE + 1 then Run.Picture(("%s-%s-%d"):format(where, name, Time.FrameCount)) end
        if wrong[name] > TOLERANCE then
            if should then late = late + 1 else lingering = lingering + 1 end
            print(("runner_plates: %s in frame %d at the %s: %s for %d frames"):format(name, Time.FrameCount, where,
                state, wrong[name]))
        end
        if key ~= last[name] then
            print(("runner_plates: %s in frame %d at the %s: %s"):format(name, Time.FrameCount, where, state))
            last[name] = key
        end
    end
end
for _, spot in ipairs(SPOTS) do
    steps.WalkTo(spot[1], spot[2], spot[3])
    local from, turned, pictured = Time.FrameCount, -TURN_FRAMES, -PICTURE_FRAMES
    local function each()
        watch(spot[3])
        if Time.FrameCount - pictured >= PICTURE_FRAMES then
            pictured = Time.FrameCount
            Run.Picture(("%s-%d"):format(spot[3], Time.FrameCount - from))
        end
    end
    while Time.FrameCount - from < WATCH_FRAMES do
        local runner = steps.Players(function(object) return object:QueryPropString("Name"):sub(1, 3) == "Bot" end)[1]
        if runner and Time.FrameCount - turned >= TURN_FRAMES then
            turned = Time.FrameCount
            local me, at = steps.Role().Transform.Position, runner.unit.Transform.Position
            -- A turn that does not settle leaves the camera where it came to; the watch goes on meanwhile.
            pcall(steps.TurnCameraTo, math.deg(math.atan(at.x - me.x, at.z - me.z)), 15, each)
        end
        Run.WaitFrames(1)
        each()
    end
end
for state, frames in pairs(states) do print(("runner_plates: %d frames: %s"):format(frames, state)) end
print(("runner_plates: in sight %d frames, beyond the name distance %d, late %d, lingering %d"):format(seen, beyond,
    late, lingering))
assert(seen >= 3 * VIEW_TEST_FRAMES, "the runner was too little in sight for the watch to tell anything")
assert(beyond >= 3 * VIEW_TEST_FRAMES, "the runner was too little beyond the name distance for the watch to tell anything")
assert(late == 0, ("a runner in sight had no plate for %d frames past a view test"):format(late))
assert(lingering == 0, ("a runner beyond the name distance kept his plate for %d frames past a view test"):format(
    lingering))
Run.Quit(0)
