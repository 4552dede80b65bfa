-- Run by hand (./play --offscreen --size 1280x720 --script tests/e2e/bubble_under_map.lua): it turns the camera in many
-- small steps, minutes on a loaded machine. The elder speaking, seen from some metres through the fixed camera as it
-- turns him to the right until his head lies deep under the mini map: while it does, his bubble must not be drawn over
-- the map and its buttons, but stay under them, as his name does. With UNDER_PICTURES set, a picture of each step of
-- the turn with his head under the map, or with his bubble drawn over the blocks, goes there.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local ELDER = 20001
local pictures = os.getenv("UNDER_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end
local units = UnitObjectManager.Instance()

steps.IntoTheVillage("Kenji")
local elder = Run.WaitUntil(function() return units:FindUnitObjectByConfigId(ELDER) end, steps.AWHILE, "the elder")
Run.WaitUntil(function() return elder.HudComponent ~= nil end, steps.AWHILE, "the elder's plate")
local from = elder.Position
local role = units.mRoleObject
local dx, dz = role.Position.x - from.x, role.Position.z - from.z
local length = math.sqrt(dx * dx + dz * dz)
steps.WalkTo(from.x + 14 * dx / length, from.z + 14 * dz / length, "some metres before the elder")
-- The fixed camera looks down from higher up, so that a unit some metres ahead stands high on the screen; the plates
-- reach as far as he stands, past the village's 10 m.
Run.Click("MiniMapPanel/content/RT/Btns/BtnCamera")
Run.WaitFrames(30)
HUDManager.Instance().CameraDistance = 20
elder:ShowSpeakUI(true, "Wait for me!", 6000)

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local map = Run.Find("MiniMapPanel/content/RT/MiniMap").Transform
local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local faults, deep = {}, 0
for step = 16, 40 do
    local turn = 2.5 * step
    steps.TurnCameraTo(toElder - turn, 1.25)
    Run.WaitFrames(10)
    local world = CameraManager.Instance().mCurrentCamera
    local head = world:WorldToScreenPoint(elder.Position + Vector3(0, 1.85, 0))
    local area = steps.ScreenBox(map, ui)
    local inside = head.z > 0 and head.x > area[1] + 20 and head.x < area[3] - 20 and head.y > area[2] + 20
        and head.y < area[4] - 20
    local plate = elder.HudComponent and elder.HudComponent.Object.Transform
    local speak = plate and plate:Find("speak")
    local canvas = speak and speak.Object:GetComponent("Canvas")
    local raised = canvas ~= nil and canvas.overrideSorting
    print(("turned %.1f degrees: head at %.0f, %.0f, the map %.0f..%.0f, %.0f..%.0f%s%s"):format(turn, head.x, head.y,
        area[1], area[3], area[2], area[4], inside and ", deep under the map" or "",
        raised and ", its bubble drawn over the blocks" or ""))
    if pictures and (inside or raised) then Run.Screenshot(("%s/under-%02d.png"):format(pictures, step)) end
    if inside then
        deep = deep + 1
        if raised then faults[#faults + 1] = ("at %.1f degrees the bubble was drawn over the map"):format(turn) end
    end
    if head.x > Screen.Width - 20 then break end
end
if deep == 0 then error("the elder's head never came under the mini map") end
if #faults > 0 then error(table.concat(faults, "; ")) end
Run.Quit(0)
