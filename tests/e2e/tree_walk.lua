-- ./play --offscreen --script tests/e2e/tree_walk.lua --pictures build/tree_walk: the player walks past the old pine
-- north of the square, sent there as a tap on the ground or the tracker sends him, with the camera looking north behind
-- him, so that the line from him back to the camera sweeps across the pine's trunk a couple of metres behind him. The
-- camera stays behind him and level as he passes it: the trunk crosses its view for a moment, faded so that he shows
-- through it, and the camera neither rises to look down on him nor comes round over him. A picture every half second of the game's clock goes into the
-- --pictures folder, when one is given.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The old pine's trunk, as sample/assets/Scenes/10600001/colliders.prefab.lua places it.
local TRUNK_X, TRUNK_Z = -3, 16
-- Its branch, as lib/village.lua draws it: from the trunk 1.5 m south, 0.14 m thick, 2.7 m up. It has no collider, and
-- the probe passes the trunk and the crown, so the lens may stand at the branch's tip as he walks on north-west.
local BRANCH_LOW, BRANCH_HIGH = Vector3(TRUNK_X - 0.07, 2.63, TRUNK_Z - 1.5), Vector3(TRUNK_X + 0.07, 2.77, TRUNK_Z)
-- Metres off the lens within which what stands there fades as at the lens, whatever the lines: the pick's margin
-- and its reach before the lens (kSightMargin, kSightAtLens).
local AT_THE_LENS = 0.6
-- From the path south-east of the pine, where the camera behind him stands over the path's open ground rather than
-- over the elder's house, north-west to the open ground beyond it: the walk passes 1.4 m from the trunk, which stands
-- 2 m behind him as the camera looks once he is due north of it.
local FROM_X, FROM_Z, TO_X, TO_Z = 0.5, 14.5, -6.5, 21.5
-- The camera's own pitch is 12 degrees; a rise over the player of even one step of 10 would pass this.
local LEVEL_DEGREES = 25
-- Behind him: the camera, seen from above, within this many degrees of straight behind him as it looks, and this many
-- metres off him over the ground.
local BEHIND_DEGREES, BEHIND_METRES = 30, 2
local PICTURE_SECONDS = 0.5

steps.IntoTheVillage()
steps.WalkTo(FROM_X, FROM_Z, "the path south-east of the old pine")
steps.TurnCameraTo(0, 3)
Run.WaitFrames(5)

local role = UnitObjectManager.Instance().mRoleObject
local lens = CameraManager.Instance().mCurrentCamera.Transform
-- The pine fades while its trunk crosses the line of sight, so that he shows through it, and is whole again after.
local pine = Run.Find("Village/Old pine"):GetComponent(FadeInSight)
-- Metres of the trunk's middle from the line within which it covers part of him.
local COVERS = 0.3
local fadeWhileCovering, coverShot = 1, false

local steepest, nearestTrunk, shots = 0, math.huge, 0
local leastBehind, leastOff = math.huge, math.huge
local tilted = 0
local function watch()
    local eye, aim, at = lens.Position, role.LookAtPoint.Position, role.Transform.Position
    local pitch = math.deg(math.asin(-lens.Forward.y))
    steepest = math.max(steepest, pitch)
    if pitch > LEVEL_DEGREES then tilted = tilted + Time.Delta end
    -- How far the trunk stands from the line between him and the camera, over the ground, where he stands north of it.
    local dx, dz = eye.x - aim.x, eye.z - aim.z
    local along = ((TRUNK_X - aim.x) * dx + (TRUNK_Z - aim.z) * dz) / (dx * dx + dz * dz)
    if along > 0 and along < 1 then
        local off = math.abs((TRUNK_X - aim.x) * dz - (TRUNK_Z - aim.z) * dx) / math.sqrt(dx * dx + dz * dz)
        nearestTrunk = math.min(nearestTrunk, off)
        if off < COVERS then
            fadeWhileCovering = math.min(fadeWhileCovering, pine:Fade())
            -- One picture of the moment.
            if not coverShot then Run.Shot("the-pine-before-him") end
            coverShot = true
        end
    end
    -- The camera's place from him, against its view's heading: straight behind is 0 degrees.
    local heading = math.deg(math.atan(lens.Forward.x, lens.Forward.z))
    local from = math.deg(math.atan(aim.x - eye.x, aim.z - eye.z))
    leastBehind = math.min(leastBehind, BEHIND_DEGREES - math.abs((from - heading + 540) % 360 - 180))
    leastOff = math.min(leastOff, steps.Flat(eye, at))
end

local function picture()
    shots = shots + 1
    local at, eye = role.Transform.Position, lens.Position
    print(("tree walk %02d: player %.2f, %.2f; camera %.2f, %.2f, %.2f, pitch %.1f degrees, %.2f m off him"):format(
        shots, at.x, at.z, eye.x, eye.y, eye.z, math.deg(math.asin(-lens.Forward.y)), steps.Flat(eye, at)))
    Run.Shot(("past-the-pine-%.1f"):format(at.x))
end

local nextPicture = Time.Now
-- A frame of the watch, with a picture every PICTURE_SECONDS of the game's clock.
local function frame()
    watch()
    if Time.Now >= nextPicture then
        picture()
        nextPicture = Time.Now + PICTURE_SECONDS
    end
end

steps.Walk(Vector3(TO_X, 0, TO_Z), "the walk past the pine", frame)
-- A second more as he stands, well past the tree.
local stop = Time.Now + 1
while Time.Now < stop do
    frame()
    Run.WaitFrames(1)
end

print(("tree walk: the trunk came within %.2f m of the line of sight; steepest pitch %.1f degrees, %.2f s above %d;"
    .. " camera at least %.2f m off him, at most %.1f degrees from straight behind"):format(nearestTrunk, steepest,
    tilted, LEVEL_DEGREES, leastOff, BEHIND_DEGREES - leastBehind))
print(("tree walk: the pine drawn at least as little as %.2f while its trunk covered him, %.2f at the end"):format(
    fadeWhileCovering, pine:Fade()))
if nearestTrunk < COVERS and fadeWhileCovering > 0.5 then
    error(("the pine's trunk covered the player drawn no less than %.2f, not faded"):format(fadeWhileCovering))
end
-- Whole again once out of the way: off the lines and away from the lens.
local eye = lens.Position
local nearest = Vector3(math.max(BRANCH_LOW.x, math.min(eye.x, BRANCH_HIGH.x)),
                        math.max(BRANCH_LOW.y, math.min(eye.y, BRANCH_HIGH.y)),
                        math.max(BRANCH_LOW.z, math.min(eye.z, BRANCH_HIGH.z)))
local branchOff = math.sqrt((nearest.x - eye.x) ^ 2 + (nearest.y - eye.y) ^ 2 + (nearest.z - eye.z) ^ 2)
print(("tree walk: the branch's tip %.2f m off the lens at the end"):format(branchOff))
if pine:Fade() < 1 and branchOff > AT_THE_LENS then
    error(("the pine stayed faded, %.2f, once it stood out of the way"):format(pine:Fade()))
end
if pine:Fade() == 1 and branchOff < AT_THE_LENS - 0.1 then
    error(("the pine's branch stood %.2f m before the lens, drawn whole"):format(branchOff))
end
if steepest > LEVEL_DEGREES then
    error(("the camera looked down on the player at %.1f degrees as he walked past the pine"):format(steepest))
end
if leastBehind < 0 or leastOff < BEHIND_METRES then
    error(("the camera left its place behind the player: %.1f degrees from behind, %.2f m off him"):format(
        BEHIND_DEGREES - leastBehind, leastOff))
end
Run.Quit(0)
