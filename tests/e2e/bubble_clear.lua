-- The elder's bubble over the step of his quest that sends the player to the meadow, seen from the square as the
-- camera turns him to the right and up under the mini map's buttons: the bubble must lie under none of them, nor under
-- the map. With BUBBLE_PICTURES set, a picture of each step of the turn goes to that folder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ELDER, DOING = 2001, 20001, 1
local pictures = os.getenv("BUBBLE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end
local units = UnitObjectManager.Instance()
local driver = QuestManager.Instance()
local views = GUIManager.Instance()

steps.IntoTheVillage("Hanae")
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE,
              "the elder's quest on offer")
driver:ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
Run.Click("TalkDialogPanel/Band/Answer")
Run.WaitUntil(function()
    local held = QuestData.GetOneServerData(QUEST)
    return held and held.taskState == DOING
end, steps.AWHILE, "the quest taken up")
Run.WaitUntil(function() return not views:HasView("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
local elder = units:FindUnitObjectByConfigId(ELDER)
local function bubble()
    local plate = elder.HudComponent
    local speak = plate and plate.Object.Transform:Find("speak")
    return speak and speak.Object.ActiveInHierarchy and speak or nil
end
Run.WaitUntil(bubble, steps.AWHILE, "the elder's bubble")
-- A few metres before him, where his head stands high in the picture.
local from = elder.Position
local role = units.mRoleObject
local dx, dz = role.Position.x - from.x, role.Position.z - from.z
local length = math.sqrt(dx * dx + dz * dz)
steps.WalkTo(from.x + 3.5 * dx / length, from.z + 3.5 * dz / length, "a few metres before the elder")

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local blocks = {}
local buttons = Run.Find("MiniMapPanel/content/RT/Btns").Transform
for index = 0, buttons.ChildCount - 1 do
    local button = buttons:GetChild(index)
    blocks[#blocks + 1] = { name = button.Object.Name, rect = button }
end
blocks[#blocks + 1] = { name = "the mini map", rect = Run.Find("MiniMapPanel/content/RT/MiniMap").Transform }
local function covered()
    local speak = bubble()
    if not speak then return nil end
    local box = steps.ScreenBox(speak, ui)
    for _, block in ipairs(blocks) do
        if block.rect.Object.ActiveInHierarchy then
            local under = steps.ScreenBox(block.rect, ui)
            if box[1] < under[3] and under[1] < box[3] and box[2] < under[4] and under[2] < box[4] then
                return block.name
            end
        end
    end
end

local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local under, shown = {}, 0
-- From half of a right angle, where the bubble is still clear, to well past where it comes under the buttons (70 to
-- 90 degrees), in steps of ten: each turn is a few drags, which a loaded client takes seconds over.
for step = 5, 11 do
    steps.TurnCameraTo(toElder - 10 * step, 4)
    Run.WaitFrames(10)
    local name = covered()
    if pictures then Run.Screenshot(("%s/turn-%02d.png"):format(pictures, step)) end
    local speak = bubble()
    local box = speak and steps.ScreenBox(speak, ui)
    print(("turned %d degrees left of the elder: the bubble is %s%s"):format(10 * step,
        name and ("under " .. name) or (speak and "clear" or "not shown"),
        box and (" at %.0f..%.0f, %.0f..%.0f of %dx%d"):format(box[1], box[3], box[2], box[4], Screen.Width,
                                                             Screen.Height) or ""))
    if name then under[#under + 1] = name end
    if speak then shown = shown + 1 end
end
if shown < 5 then error(("the elder's bubble showed in only %d pictures of the turn"):format(shown)) end
if #under > 0 then error("the elder's bubble lay under " .. table.concat(under, ", ")) end
Run.Quit(0)
