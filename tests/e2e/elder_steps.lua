-- Steps beside Elder Haru, for the scripts that look at his plate and his bubble from a few metres as the camera turns:
-- his quest taken up, the player walked up to him, and the mini map's parts that his bubble must lie under none of.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local elder = {}
-- His row of the npc table, his first quest, and the state of a quest taken up.
local ELDER, QUEST, DOING = 20001, 2001, 1

-- His unit once it shows with its plate.
function elder.WithPlate()
    local units = UnitObjectManager.Instance()
    local unit = Run.WaitUntil(function() return units:FindUnitObjectByConfigId(ELDER) end, steps.AWHILE, "the elder")
    Run.WaitUntil(function() return unit.HudComponent ~= nil end, steps.AWHILE, "the elder's plate")
    return unit
end

-- The rectangle of the bubble over the unit's plate while it shows, else nil.
function elder.Bubble(unit)
    local plate = unit.HudComponent
    local speak = plate and plate.Object.Transform:Find("speak")
    return speak and speak.Object.ActiveInHierarchy and speak or nil
end

-- Takes up his first quest through his talk, and waits until the talk has closed and his bubble over the quest's step
-- shows. Gives his unit.
function elder.TakeUpHisQuest()
    local views = GUIManager.Instance()
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE,
                  "the elder's quest on offer")
    QuestManager.Instance():ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function()
        local held = QuestData.GetOneServerData(QUEST)
        return held and held.taskState == DOING
    end, steps.AWHILE, "the quest taken up")
    Run.WaitUntil(function() return not views:HasView("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
    local unit = UnitObjectManager.Instance():FindUnitObjectByConfigId(ELDER)
    Run.WaitUntil(function() return elder.Bubble(unit) end, steps.AWHILE, "the elder's bubble")
    return unit
end

-- Walks the player to `metres` before the unit, on the side that he stands on, where its head stands high in the
-- picture.
function elder.WalkUpTo(unit, metres)
    local from = unit.Position
    local role = UnitObjectManager.Instance().mRoleObject
    local dx, dz = role.Position.x - from.x, role.Position.z - from.z
    local length = math.sqrt(dx * dx + dz * dz)
    steps.WalkTo(from.x + metres * dx / length, from.z + metres * dz / length, "a few metres before the elder")
end

-- The mini map's buttons, each marked `button`, and the map itself, each with its name and its rectangle.
function elder.MiniMapBlocks()
    local blocks = {}
    local buttons = Run.Find("MiniMapPanel/content/RT/Btns").Transform
    for index = 0, buttons.ChildCount - 1 do
        local button = buttons:GetChild(index)
        blocks[#blocks + 1] = { name = button.Object.Name, rect = button, button = true }
    end
    blocks[#blocks + 1] = { name = "the mini map", rect = Run.Find("MiniMapPanel/content/RT/MiniMap").Transform }
    return blocks
end

return elder
