-- The chat window's script: it chooses the channel that the compiled panel shows (the world channel when it opens),
-- shows that channel's list alone, and tells the panel how tall the view is.
local WORLD = 11
local GRIDS = {
    [13] = "HornContent", [11] = "WorldContent", [6] = "GangContent", [4] = "TeamContent", [25] = "GroupContent",
    [2] = "CurrentContent", [10] = "FightContent", [22] = "SystemContent", [23] = "ViedoContent",
}
local ROOT = "content/LC/ChatMainLeftPanel/ChatMainContainer/"
local OPEN_TIMER = "ChatMainPanelOpen"
-- Long enough for the window's first layout, whose size the lists measure their view by.
local OPEN_SECONDS = 0.2

-- Shows the channel's list alone and has the panel build it.
function ShowChannel(channel)
    for number, grid in pairs(GRIDS) do
        local object = self:GetChildGameObject(ROOT .. "ChatMainViewport/ChatMainContent/" .. grid)
        if object then object:SetActive(number == channel) end
    end
    ChatDataprovider.currentChannel = channel
    local container = self:GetChildRectTransform(ROOT)
    if container then ChatDataprovider.mScrollHight = container.SizeDelta.y end
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.ChatMainPanelChannelCha, channel)
end

-- After the compiled panel has started, so that it hears the choice, and has been laid out.
function onshow()
    TimerManager.Instance():AddLuaOnceTimer(OPEN_TIMER, OPEN_SECONDS, function() ShowChannel(WORLD) end)
end

function onhide()
    TimerManager.Instance():RemoveTimer(OPEN_TIMER, true)
end
