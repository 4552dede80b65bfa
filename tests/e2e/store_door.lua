-- ./play --offscreen --script tests/e2e/store_door.lua --pictures build/store_door: the player comes by a route to the
-- store's door, where an escort's walk ends, and stands there with the camera turned to look past the store's front;
-- then he takes a step south along the front, the camera turned the same way, and drags it on. Its lens must never
-- stand in the store's wall or on its far side from him; where the wall leaves it nearer him than his body's room, his
-- body is drawn faded to its least.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local DOOR, STEP = { 5.2, -2.8 }, { 5.9, -4.05 }
local SETTLE_SECONDS = 2
-- Nearer the look-at point than the first his body is drawn at its faded share (steps.BodyFadedAt), give or take the
-- second (camera/body_near_camera.h).
local FADED_WITHIN, FADE_SLACK = steps.BODY_FADED_WITHIN, 0.05

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()
local lens = cameras.mCurrentCamera.Transform
local faults = {}
local hit = RayHit()

local function offHim()
    local eye, aim = lens.Position, role.LookAtPoint.Position
    return math.sqrt((eye.x - aim.x) ^ 2 + (eye.y - aim.y) ^ 2 + (eye.z - aim.z) ^ 2)
end

local function look(what)
    local eye, aim = lens.Position, role.LookAtPoint.Position
    local off = offHim()
    local walled = Physics.Linecast(aim, eye, hit, Layers.Mask({ "Default", "Build" })) and
        hit.collider.Transform ~= role.LookAtPoint
    local at = role.Transform.Position
    print(("store door, %s: player %.2f, %.2f; camera %.2f, %.2f, %.2f, %.2f m off him, heading %.0f, rise %.0f%s"):format(
        what, at.x, at.z, eye.x, eye.y, eye.z, off, steps.CameraHeading(), cameras.mRisePitch,
        walled and (", behind " .. hit.collider.Object.Name) or ""))
    Run.Shot(what)
    Run.WaitFrames(2)
    -- The fade is read two frames on, and a lens that still swings out or in has moved by then: the body's share must
    -- lie between those it is drawn at where the lens stood then and where it stands now.
    local now = offHim()
    local low, high = steps.BodyFadedAt(math.min(off, now)), steps.BodyFadedAt(math.max(off, now))
    if math.min(off, now) < FADED_WITHIN - FADE_SLACK and
        (cameras.BodyFade < low - FADE_SLACK or cameras.BodyFade > high + FADE_SLACK) then
        faults[#faults + 1] = ("%s: the camera stood %.2f m off him, then %.2f, and his body was drawn at %.2f"):format(
            what, off, now, cameras.BodyFade)
    end
    if walled then faults[#faults + 1] = what .. ": the camera stood behind " .. hit.collider.Object.Name end
end

local function settle(what)
    local stop = Time.Now + SETTLE_SECONDS
    while Time.Now < stop do Run.WaitFrames(1) end
    look(what)
end

-- The camera turned away from the store's open side, where its front and its eave stand at his back or his shoulder.
for heading = 180, 315, 45 do
    local name = ("heading-%d"):format(heading)
    steps.WalkTo(3.5, -4.5, "the way to the door")
    steps.WalkTo(DOOR[1], DOOR[2], "the store's door")
    pcall(steps.TurnCameraTo, heading, 8)
    settle(name)
    -- A step south along the store's front, half a metre off it.
    steps.WalkTo(STEP[1], STEP[2], "the step along the store's front")
    pcall(steps.TurnCameraTo, heading, 8)
    settle(name .. "-step")
    steps.TurnCamera(960, 1200)
    settle(name .. "-dragged")
end

if #faults > 0 then error(table.concat(faults, "; ")) end
Run.Quit(0)
