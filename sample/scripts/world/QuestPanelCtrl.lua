-- The quests window: it says how the tracker leads to a quest, or, while the tracker has none, where quests come
-- from; its button closes it.
local WITH_QUESTS = "Tap a quest on the left, and you walk to where it goes on."
local WITHOUT_QUESTS = "No quests now. Look for a mark over a villager's head."

-- The tracker's line that stands in the place of its list while it lists no quest.
local TRACKER, TRACKER_EMPTY = "MainLeftPanel", "content/LT/ShortCut/SCRight/Task/TaskView/Empty"

local function hasQuests()
    local tracker = GUIManager.Instance():GetView(TRACKER)
    local empty = tracker and tracker.ViewObject and tracker.ViewObject.Transform:Find(TRACKER_EMPTY)
    return not (empty and empty.Object.ActiveSelf)
end

function start()
    self:GetChildText("Window/Text").Text = hasQuests() and WITH_QUESTS or WITHOUT_QUESTS
    GUIEventListener.Get(self:GetChildGameObject("Window/Close")).onClick = function()
        GUIManager.Instance():DestroyView("QuestPanel")
    end
end
