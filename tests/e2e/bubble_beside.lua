-- Run by hand (./play --offscreen --size 1280x720 --script tests/e2e/bubble_beside.lua): it turns the camera in many
-- small steps, minutes on a loaded machine. The elder speaking, seen from a few metres as the camera turns him to the
-- right and up past the mini map's column of buttons: his bubble must lie under none of them nor under the map, and
-- must stand over his head or just beside it, his name over his head. With BESIDE_PICTURES set, a picture of each step
-- of the turn goes there.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local elders = dofile(here .. "elder_steps.lua")
-- Plate-root units that a bubble's nearer side may stand beside its unit's head, as the plates keep it.
local REACH = 100
local pictures = os.getenv("BESIDE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end

steps.IntoTheVillage("Kenji")
local elder = elders.WithPlate()
elders.WalkUpTo(elder, 3.5)
local role = UnitObjectManager.Instance().mRoleObject
elder:ShowSpeakUI(true, "Wait for me!", 600)

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local world = CameraManager.Instance().mCurrentCamera
local root = SceneObject.Find("UIRoot/CanvasExtend/HUD").Transform
local blocks = elders.MiniMapBlocks()
local function overlaps(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local faults, behind, shown = {}, 0, 0
for step = 0, 20 do
    local turn = 60 + 2.5 * step
    steps.TurnCameraTo(toElder - turn, 1.25)
    Run.WaitFrames(10)
    if pictures then Run.Screenshot(("%s/turn-%02d.png"):format(pictures, step)) end
    local head = world:WorldToScreenPoint(elder.Position + Vector3(0, 1.85, 0))
    local plate = elder.HudComponent and elder.HudComponent.Object.Transform
    local speak = plate and plate:Find("speak")
    local name = plate and plate:Find("Name")
    if speak and speak.Object.ActiveInHierarchy and name and name.Object.ActiveInHierarchy and head.z > 0 then
        shown = shown + 1
        local box = steps.ScreenBox(speak, ui)
        local units = (box[3] - box[1]) / speak.LocalRect.width
        -- The name's rectangle is wider than its words; the words are what must stand over the head.
        local rect = steps.ScreenBox(name, ui)
        local label = name.Object:GetComponent("TextLabel")
        local cutX = math.max((rect[3] - rect[1]) * (1 - label.PreferredWidth / label.Transform.LocalRect.width) / 2, 0)
        local words = { rect[1] + cutX, rect[3] - cutX }
        -- Where the bubble would stand centred over the head, as it does with nothing in its way.
        local width = box[3] - box[1]
        local home = { head.x - width / 2, box[2], head.x + width / 2, box[4] }
        local under, homeUnder = nil, false
        for _, block in ipairs(blocks) do
            if block.rect.Object.ActiveInHierarchy then
                local area = steps.ScreenBox(block.rect, ui)
                if overlaps(box, area) then under = block.name end
                if block.button and overlaps(home, area) and head.x >= area[1] - 6 and head.x <= area[3] + 6 then
                    homeUnder = true
                end
            end
        end
        if homeUnder then behind = behind + 1 end
        local reach = REACH * units + 2
        print(("turned %.1f degrees: head at %.0f, name %.0f..%.0f, bubble %.0f..%.0f, %.0f..%.0f%s%s"):format(turn,
            head.x, words[1], words[2], box[1], box[3], box[2], box[4], under and (" under " .. under) or "",
            homeUnder and ", its head behind the buttons" or ""))
        if under then faults[#faults + 1] = ("at %.1f degrees the bubble lay under %s"):format(turn, under) end
        if box[1] > head.x + reach or box[3] < head.x - reach then
            faults[#faults + 1] = ("at %.1f degrees the bubble stood off the head"):format(turn)
        end
        if words[1] > head.x + 2 or words[2] < head.x - 2 then
            faults[#faults + 1] = ("at %.1f degrees the name stood off the head"):format(turn)
        end
    else
        print(("turned %.1f degrees: head at %.0f, no bubble shown"):format(turn, head.x))
    end
    if head.x > Screen.Width - 60 then break end
end
print(("%d pictures with the elder's head behind the buttons"):format(behind))
if shown < 5 then error(("the elder's bubble showed in only %d pictures of the turn"):format(shown)) end
if #faults > 0 then error(table.concat(faults, "; ")) end
Run.Quit(0)
