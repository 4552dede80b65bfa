-- A quest of the left panel's tracker: the title that the panel made, and a line for where the quest stands.
local ACCEPT, DOING, SUBMIT, FAILED = 0, 1, 2, 3

local function stepLine(quest)
    if type(quest) ~= "userdata" then return "" end
    local state = quest.taskState
    if state == ACCEPT then return "Talk to accept it" end
    if state == SUBMIT then return "<color=#f2c14e>Done: hand it in</color>" end
    if state == FAILED then return "<color=#e0413a>Failed</color>" end
    local criteria = quest.SubQuestList
    for _, criterion in ipairs(criteria or {}) do
        if criterion.subTaskState == DOING and criterion.subTaskTotalPro > 0 then
            return string.format("Under way: %d/%d", criterion.subTaskProgress, criterion.subTaskTotalPro)
        end
    end
    return "Under way"
end

function onsetdata(row)
    local title, step = self:GetChild("Title", "TextLabel"), self:GetChild("Step", "TextLabel")
    if not title or not step then return end
    title.Text = row and row.Name or ""
    step.Text = row and stepLine(row.Data) or ""
end
