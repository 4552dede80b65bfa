-- The elder speaking, seen from a few metres as the camera turns him to the left, under the quest tracker and then to
-- the screen's left side: his plate and bubble must stay over him, and his name must show whole. With
-- EDGE_PICTURES set, a picture of each step of the turn goes to that folder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local ELDER = 20001
local pictures = os.getenv("EDGE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end
local units = UnitObjectManager.Instance()

steps.IntoTheVillage("Kenji")
local elder = Run.WaitUntil(function() return units:FindUnitObjectByConfigId(ELDER) end, steps.AWHILE, "the elder")
Run.WaitUntil(function() return elder.HudComponent ~= nil end, steps.AWHILE, "the elder's plate")
local from = elder.Position
local role = units.mRoleObject
local dx, dz = role.Position.x - from.x, role.Position.z - from.z
local length = math.sqrt(dx * dx + dz * dz)
steps.WalkTo(from.x + 4 * dx / length, from.z + 4 * dz / length, "a few metres before the elder")
elder:ShowSpeakUI(true, "Wait for me!", 600)

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local world = CameraManager.Instance().mCurrentCamera
local function plate() return elder.HudComponent and elder.HudComponent.Object.Transform end
local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local far, cut, shown = {}, {}, 0
-- From the elder straight ahead to well past the screen's left side, in steps of twelve degrees.
for step = 0, 12 do
    steps.TurnCameraTo(toElder + 12 * step, 3)
    Run.WaitFrames(10)
    if pictures then Run.Screenshot(("%s/turn-%02d.png"):format(pictures, step)) end
    local head = world:WorldToScreenPoint(elder.Position + Vector3(0, 1.85, 0))
    local shape = plate()
    local name = shape and shape:Find("Name")
    local speak = shape and shape:Find("speak")
    if name and name.Object.ActiveInHierarchy and head.z > 0 then
        shown = shown + 1
        -- The name's rectangle is wider than its words; the words are what must show whole.
        local rect = steps.ScreenBox(name, ui)
        local label = name.Object:GetComponent("TextLabel")
        local cutX = math.max((rect[3] - rect[1]) * (1 - label.PreferredWidth / label.Transform.LocalRect.width) / 2, 0)
        local box = { rect[1] + cutX, rect[2], rect[3] - cutX, rect[4] }
        local words = speak and speak.Object.ActiveInHierarchy and steps.ScreenBox(speak, ui)
        print(("turned %d degrees: head at %.0f, name %.0f..%.0f, bubble %s"):format(12 * step, head.x, box[1], box[3],
            words and ("%.0f..%.0f"):format(words[1], words[3]) or "none"))
        if box[1] < -1 or box[3] > Screen.Width + 1 then cut[#cut + 1] = 12 * step end
        -- The head stands over the unit's feet column, under the name unless the name was moved in from the side.
        local inside = box[1] >= 0 and box[3] <= Screen.Width
        if (words and (words[1] > head.x + 1 or words[3] < head.x - 1)) or
           (not inside and (box[1] > head.x + 1 or box[3] < head.x - 1)) then
            far[#far + 1] = 12 * step
        end
    else
        print(("turned %d degrees: head at %.0f, no plate shown"):format(12 * step, head.x))
    end
end
if shown < 3 then error(("the elder's plate showed in only %d pictures of the turn"):format(shown)) end
if #cut > 0 then error("the elder's name was cut at the screen's side at " .. table.concat(cut, ", ")) end
if #far > 0 then error("the elder's plate or bubble left him at " .. table.concat(far, ", ")) end
