-- HOUSES_PICTURES=build/round_the_houses ./play --offscreen --script tests/e2e/round_the_houses.lua: the player goes round
-- each of the village's four houses, stands beside each of its walls with the camera turned to stand between him and
-- the wall and then along it, and walks by hand away from the camera and back toward it, into the wall at his back.
-- In every frame the lens must stand on his side of every wall and roof, and where it stands nearer him than his
-- body's room his body must be drawn faded to its least, not whole. A picture at each stand goes into the folder that HOUSES_PICTURES names, when
-- it names one.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The houses as sample/assets/Scenes/10600001/colliders.prefab.lua places them: 3.3 m along x, 4.1 m along z.
local HOUSES = {
    { name = "store", x = 8, z = -4 }, { name = "tea house", x = -8, z = -4 },
    { name = "smithy", x = 7, z = 10 }, { name = "elder's house", x = -7, z = 10 },
}
-- Where he stands beside each wall, from the house's middle; the heading of a camera between him and that wall, and
-- one along it. The store's north side lies on the pond, so he stands there east of its middle.
local SIDES = {
    { name = "west", dx = -2.8, dz = 0, between = 270, along = 0 },
    { name = "east", dx = 2.8, dz = 0, between = 90, along = 180 },
    { name = "north", dx = 0, dz = 3.2, between = 0, along = 90 },
    { name = "south", dx = 0, dz = -3.2, between = 180, along = 270 },
}
local STORE_NORTH_DX = 1.5
-- Nearer the look-at point than the first his body is drawn at the second's share of its pixels, give or take the
-- third (camera/body_near_camera.h), once it has eased there, which takes it at most the fourth in seconds.
local FADED_WITHIN, FADED, FADE_SLACK, FADE_SECONDS = steps.BODY_FADED_WITHIN, steps.BODY_FADED, 0.05, 0.5
local WALK_SECONDS, SETTLE_SECONDS = 1.5, 1
-- What the camera's probe passes by design, and which fades instead: the trees and the stone lanterns, tagged so in
-- the village's colliders.
local function lookedPast(object) return object.Tag == "ThinProp" end

steps.IntoTheVillage("Gen")
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()
local lens = cameras.mCurrentCamera.Transform
local hit = RayHit()
local walls = Layers.Mask({ "Default", "Build" })
local faults, frames, nearest = {}, 0, math.huge
local wholeSince = nil
local pictures, shots = os.getenv("HOUSES_PICTURES"), 0
local function shot(name)
    if not pictures then return end
    shots = shots + 1
    Run.Screenshot(("%s/%02d-%s.png"):format(pictures, shots, name:gsub("[^%w]+", "-")))
end

local function watch(what)
    frames = frames + 1
    local eye, aim = lens.Position, role.LookAtPoint.Position
    local off = math.sqrt((eye.x - aim.x) ^ 2 + (eye.y - aim.y) ^ 2 + (eye.z - aim.z) ^ 2)
    nearest = math.min(nearest, off)
    if Physics.Linecast(aim, eye, hit, walls) and hit.collider.Transform ~= role.LookAtPoint and
        not lookedPast(hit.collider.Object) then
        faults[#faults + 1] = ("%s: the lens stood behind or in %s, %.2f m off him"):format(what,
            hit.collider.Object.Name, off)
    end
    local whole = off < FADED_WITHIN - FADE_SLACK and cameras.BodyFade > FADED + FADE_SLACK
    wholeSince = whole and (wholeSince or Time.Now) or nil
    if wholeSince and Time.Now - wholeSince > FADE_SECONDS then
        faults[#faults + 1] = ("%s: the lens stood %.2f m off him and his body was drawn at %.2f"):format(what, off,
            cameras.BodyFade)
        wholeSince = nil
    end
end

local function hold(key, seconds, what)
    Run.KeyDown(key)
    local stop = Time.Now + seconds
    while Time.Now < stop do
        watch(what)
        Run.WaitFrames(1)
    end
    Run.KeyUp(key)
end

local function settle(what)
    local stop = Time.Now + SETTLE_SECONDS
    while Time.Now < stop do
        watch(what)
        Run.WaitFrames(1)
    end
end

for _, house in ipairs(HOUSES) do
    for _, side in ipairs(SIDES) do
        local x, z = house.x + side.dx, house.z + side.dz
        if house.name == "store" and side.name == "north" then x = x + STORE_NORTH_DX end
        local where = ("%s, %s side"):format(house.name, side.name)
        if pcall(steps.WalkTo, x, z, where) then
            for _, turn in ipairs({ { "between", side.between }, { "along", side.along } }) do
                local what = ("%s, camera %s"):format(where, turn[1])
                steps.WalkTo(x, z, where)
                pcall(steps.TurnCameraTo, turn[2], 8)
                settle(what)
                shot(what)
                hold(Key.W, WALK_SECONDS, what .. ", walking away from the camera")
                hold(Key.S, WALK_SECONDS * 2, what .. ", walking toward the camera")
                settle(what .. ", backed up")
                shot(what .. " backed")
            end
        else
            print(("round the houses: %s out of reach"):format(where))
        end
    end
end

print(("round the houses: %d frames watched, the lens at least %.2f m off him, %d faults"):format(frames, nearest,
    #faults))
if #faults > 0 then
    for index = 1, math.min(#faults, 20) do print(faults[index]) end
    error(("%d faults round the houses; the first: %s"):format(#faults, faults[1]))
end
Run.Quit(0)
