-- The elder speaking, seen from a few metres as the camera turns him to the left, under the quest tracker and then to
-- the screen's left side: his plate and bubble must stay over him, and his name must show whole; then the camera
-- sweeps on and no plate's name may be cut at the screen's sides. With
-- EDGE_PICTURES set, a picture of each step of the turn, and of each drag that brings a name to a side, goes there.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local elders = dofile(here .. "elder_steps.lua")
local pictures = os.getenv("EDGE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end

steps.IntoTheVillage("Kenji")
local elder = elders.WithPlate()
elders.WalkUpTo(elder, 4)
local role = UnitObjectManager.Instance().mRoleObject
elder:ShowSpeakUI(true, "Wait for me!", 600)

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local world = CameraManager.Instance().mCurrentCamera
local function plate() return elder.HudComponent and elder.HudComponent.Object.Transform end
local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local far, cut, shown = {}, {}, 0
-- From the elder straight ahead to past the screen's left side, in small steps where he nears it.
local turns = { 0, 60, 108, 118, 121, 124, 127, 130, 133 }
for step, turn in ipairs(turns) do
    steps.TurnCameraTo(toElder + turn, 1.5)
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
        print(("turned %d degrees: head at %.0f, name %.0f..%.0f, bubble %s"):format(turn, head.x, box[1], box[3],
            words and ("%.0f..%.0f"):format(words[1], words[3]) or "none"))
        if box[1] < -1 or box[3] > Screen.Width + 1 then cut[#cut + 1] = ("the elder's at %d degrees"):format(turn) end
        -- The head stands over the unit's feet column, under the name unless the name was moved in from the side.
        local inside = box[1] >= 0 and box[3] <= Screen.Width
        if (words and (words[1] > head.x + 1 or words[3] < head.x - 1)) or
           (not inside and (box[1] > head.x + 1 or box[3] < head.x - 1)) then
            far[#far + 1] = turn
        end
    else
        print(("turned %d degrees: head at %.0f, no plate shown"):format(turn, head.x))
    end
end

-- Then the camera sweeps on in short drags, the village's plates crossing the screen's sides: every name shown must
-- show whole. A picture is taken whenever a name stands against a side.
local plates = SceneObject.Find("UIRoot/CanvasExtend/HUD").Transform
local sides = 0
for drag = 1, 40 do
    steps.TurnCamera(960, 1010)
    Run.WaitFrames(6)
    local against = nil
    for index = 0, plates.ChildCount - 1 do
        local shape = plates:GetChild(index)
        local name = shape.Object.ActiveInHierarchy and shape:Find("Name")
        local label = name and name.Object.ActiveInHierarchy and name.Object:GetComponent("TextLabel")
        if label and label.Text ~= "" then
            local rect = steps.ScreenBox(name, ui)
            local spare = 1 - label.PreferredWidth / label.Transform.LocalRect.width
            local cutX = math.max((rect[3] - rect[1]) * spare / 2, 0)
            local left, right = rect[1] + cutX, rect[3] - cutX
            if left < -1 or right > Screen.Width + 1 then
                cut[#cut + 1] = ("'%s' at %.0f..%.0f"):format(label.Text, left, right)
            end
            if left < 40 or right > Screen.Width - 40 then against = label.Text end
        end
    end
    if against then
        sides = sides + 1
        print(("drag %d: '%s' stands against a side"):format(drag, against))
        if pictures then Run.Screenshot(("%s/side-%02d.png"):format(pictures, drag)) end
    end
end
print(("%d pictures with a name against a side"):format(sides))
if shown < 3 then error(("the elder's plate showed in only %d pictures of the turn"):format(shown)) end
if #cut > 0 then error("names cut at the screen's side: " .. table.concat(cut, ", ")) end
if #far > 0 then error("the elder's plate or bubble left him at " .. table.concat(far, ", ")) end
