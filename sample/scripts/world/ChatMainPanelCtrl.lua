-- The chat window's script: it chooses the channel that the compiled panel shows (the world channel when it opens,
-- then the tab that the player taps), shows that channel's list alone, tells the panel how tall the view is, and sends
-- the player's line in the open channel.
local WORLD, NEARBY, TEAM, SYSTEM = 11, 2, 4, 22
local GRIDS = {
    [13] = "HornContent", [11] = "WorldContent", [6] = "GangContent", [4] = "TeamContent", [25] = "GroupContent",
    [2] = "CurrentContent", [10] = "FightContent", [22] = "SystemContent", [23] = "ViedoContent",
}
-- The tabs of the window, by their objects; nobody sends in the system channel.
local TABS = { World = WORLD, Nearby = NEARBY, Team = TEAM, System = SYSTEM }
local ROOT = "content/LC/ChatMainLeftPanel/"
local LIST = ROOT .. "ChatMainContainer/"
local OPEN_TIMER = "ChatMainPanelOpen"
-- Long enough for the window's first layout, whose size the lists measure their view by.
local OPEN_SECONDS = 0.2

-- Shows the channel's list alone and has the panel build it.
function ShowChannel(channel)
    for number, grid in pairs(GRIDS) do
        local object = self:GetChildGameObject(LIST .. "ChatMainViewport/ChatMainContent/" .. grid)
        if object then object:SetActive(number == channel) end
    end
    for name, number in pairs(TABS) do
        local mark = self:GetChildGameObject(ROOT .. name .. "/On")
        if mark then mark:SetActive(number == channel) end
    end
    local send = self:GetChildGameObject(ROOT .. "Send")
    if send then send:SetActive(channel ~= SYSTEM) end
    ChatDataprovider.currentChannel = channel
    local container = self:GetChildRectTransform(LIST)
    if container then ChatDataprovider.mScrollHight = container.SizeDelta.y end
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.ChatMainPanelChannelCha, channel)
end

-- Sends the typed line in the open channel and empties the box; an empty line sends nothing.
local function send()
    local line = self:GetChildInputField(ROOT .. "Send/Line")
    if not line then return end
    local text = line.Text:match("^%s*(.-)%s*$")
    if text == "" then return end
    ChatSend(ChatDataprovider.currentChannel, text)
    line.Text = ""
end

-- A tap on a tab takes the keyboard from the line; the line of a channel that one sends in takes it back, so that
-- what the player types next goes on into the line and not to the game's keys.
local function typeOn()
    local send = self:GetChildGameObject(ROOT .. "Send")
    local line = self:GetChildInputField(ROOT .. "Send/Line")
    if send and send.ActiveSelf and line then line:Select() end
end

function start()
    for name, number in pairs(TABS) do
        local tab = self:GetChildGameObject(ROOT .. name)
        if tab then
            GUIEventListener.Get(tab).onClick = function()
                ShowChannel(number)
                typeOn()
            end
        end
    end
    GUIEventListener.Get(self:GetChildGameObject(ROOT .. "Send/SendBtn")).onClick = send
    GUIEventListener.Get(self:GetChildGameObject(ROOT .. "Close")).onClick = function()
        GUIManager.Instance():HideView("ChatMainPanel")
    end
    local line = self:GetChildInputField(ROOT .. "Send/Line")
    -- The edit also ends when the player taps elsewhere: only Return sends.
    if line then
        line.onEndEdit:Add(function()
            if Input.KeyWentDown(Key.Return) then send() end
        end)
    end
end

-- The window opens on the world channel, which has a line, and that line takes the keyboard at once: what the player
-- types as the window comes up is chat, not the game's keys. The channel is chosen once the compiled panel has
-- started, so that it hears the choice, and has been laid out.
function onshow()
    local send = self:GetChildGameObject(ROOT .. "Send")
    if send then send:SetActive(true) end
    typeOn()
    TimerManager.Instance():AddLuaOnceTimer(OPEN_TIMER, OPEN_SECONDS, function() ShowChannel(WORLD) end)
end

function onhide()
    TimerManager.Instance():RemoveTimer(OPEN_TIMER, true)
end
