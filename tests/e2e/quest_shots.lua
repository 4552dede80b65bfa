-- Pictures of Elder Haru's quest, named "quest-": the marker over the elder, the talk in which he gives the quest,
-- and the villager who walks home with the player. Returns a function of the tour's shot. The script stands in for
-- the quest tracker, which lists the quests and starts their roads with a tap: it sets the marker of what the records
-- offer and runs the quest through the quest driver.
local QUEST, ELDER, SEN = 2001, 20001, 20202
local DOING = 1

return function(shot)
    local units = UnitObjectManager.Instance()
    local driver = QuestManager.Instance()
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, 30, "the elder's quest on offer")
    local offered = QuestData.GetOneCanAcceptByID(QUEST)
    driver:CheckQuestFlag(offered, false)
    local elder = units:FindUnitObjectByConfigId(ELDER)
    if not elder then error("the elder is not in the village") end
    Run.WaitUntil(function() return elder.HudComponent ~= nil end, 10, "the elder's plate")

    -- To the elder by the quest's own road: the driver walks there and opens the talk on arrival.
    driver:ExcutTask(offered)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, 20, "the elder's talk")
    Run.WaitSeconds(1)
    shot("quest-dialogue")
    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, 10, "the talk to close")
    Run.WaitSeconds(1)
    shot("quest-marker")

    driver:ExcutTask(offered)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, 60, "the elder's talk again")
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function()
        local held = QuestData.GetOneServerData(QUEST)
        return held and held.taskState == DOING
    end, 30, "the quest taken up")
end
