-- The chat window's script: it chooses the channel that the compiled panel shows (the world channel when it opens,
-- then the tab that the player taps), shows that channel's list alone, tells the panel how tall the view is, and sends
-- the player's line in the open channel. The private tab, which the compiled panel has no list for, shows the lines
-- with one partner from the history on the device and sends to him: the last player who wrote privately, or the one
-- whose name the player tapped in a line (`ChatWriteTo`).
local WORLD, NEARBY, TEAM, SYSTEM, PRIVATE = 11, 2, 4, 22, 3
local GRIDS = {
    [13] = "HornContent", [11] = "WorldContent", [6] = "GangContent", [4] = "TeamContent", [25] = "GroupContent",
    [2] = "CurrentContent", [10] = "FightContent", [22] = "SystemContent", [23] = "ViedoContent",
}
-- The tabs of the window, by their objects; nobody sends in the system channel.
local TABS = { World = WORLD, Nearby = NEARBY, Team = TEAM, System = SYSTEM, Private = PRIVATE }
local ROOT = "content/LC/ChatMainLeftPanel/"
local LIST = ROOT .. "ChatMainContainer/"
local PRIVATE_LINES = LIST .. "ChatMainViewport/PrivateLines"
local OPEN_TIMER = "ChatMainPanelOpen"
-- The newest lines of a conversation that the private tab shows.
local PRIVATE_SHOWN = 14
-- Long enough for the window's first layout, whose size the lists measure their view by.
local OPEN_SECONDS = 0.2

-- The conversation with the partner, newest line last, as the history on the device keeps it.
local function showPrivate()
    local lines = self:GetChildGameObject(PRIVATE_LINES)
    if not lines then return end
    lines:SetActive(ChatDataprovider.currentChannel == PRIVATE)
    local label = self:GetChildText(PRIVATE_LINES)
    local partner = _G.ChatPartner
    local placeholder = self:GetChildText(ROOT .. "Send/Line/Placeholder")
    if placeholder then
        placeholder.Text = ChatDataprovider.currentChannel == PRIVATE and partner and ("To " .. partner)
            or "Say something"
    end
    if not label then return end
    if not partner then
        label.Text = "No private lines yet. Tap a player's name in a line to write to him alone."
        return
    end
    local history = ChatLocalDataManager.Instance:LoadChatDatabyPlayer(partner)
    local shown = {}
    local count = history and #history or 0
    for index = math.max(1, count - PRIVATE_SHOWN + 1), count do
        local entry = history[index]
        shown[#shown + 1] = (entry.sender or "") .. ": " .. (entry.content or "")
    end
    label.Text = #shown > 0 and table.concat(shown, "\n") or ("Write to " .. partner .. " alone.")
end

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
    -- The private tab has a line once it has someone to write to.
    if send then send:SetActive(channel ~= SYSTEM and (channel ~= PRIVATE or _G.ChatPartner ~= nil)) end
    ChatDataprovider.currentChannel = channel
    local container = self:GetChildRectTransform(LIST)
    if container then ChatDataprovider.mScrollHight = container.SizeDelta.y end
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.ChatMainPanelChannelCha, channel)
    showPrivate()
end

-- Sends the typed line in the open channel and empties the box; an empty line sends nothing.
local function send()
    local line = self:GetChildInputField(ROOT .. "Send/Line")
    if not line then return end
    local text = line.Text:match("^%s*(.-)%s*$")
    if text == "" then return end
    local channel = ChatDataprovider.currentChannel
    if channel == PRIVATE then
        if not _G.ChatPartner then return end
        ChatSend(channel, text, _G.ChatPartner)
    else
        ChatSend(channel, text)
    end
    line.Text = ""
end

-- A tap on a tab takes the keyboard from the line; the line of a channel that one sends in takes it back, so that
-- what the player types next goes on into the line and not to the game's keys.
local function typeOn()
    local send = self:GetChildGameObject(ROOT .. "Send")
    local line = self:GetChildInputField(ROOT .. "Send/Line")
    if send and send.ActiveSelf and line then line:Select() end
end

-- The box's script keeps each private line that comes in the history and then has the tab show it.
_G.ChatShowPrivate = showPrivate

-- Opens the private tab, addressed to that player.
_G.ChatWriteTo = function(name)
    TimerManager.Instance():RemoveTimer(OPEN_TIMER, true)
    _G.ChatPartner = name
    ShowChannel(PRIVATE)
    typeOn()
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
    -- A tap on a name opens the window on the private tab.
    local opening = _G.ChatOpenPrivate and PRIVATE or WORLD
    _G.ChatOpenPrivate = nil
    TimerManager.Instance():AddLuaOnceTimer(OPEN_TIMER, OPEN_SECONDS, function() ShowChannel(opening) end)
end

function onhide()
    TimerManager.Instance():RemoveTimer(OPEN_TIMER, true)
end

function ondestroy()
    _G.ChatShowPrivate, _G.ChatWriteTo = nil, nil
end
