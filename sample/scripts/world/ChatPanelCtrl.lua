-- The chat box's script: the compiled panel receives and shows chat; this sends it, and answers the links that a line
-- carries. A link is another player's text, so it may only open the view of an item, or the chat window's private tab
-- addressed to the writer whose name it is, and nothing else.
local CHAT = CustomHeader.CLIENT_CUSTOMMSG_CHAT
local CHAT_IN = CallbackDefine.MSG_SERVER_CUSTOMMSG_CHAT
local EMOJI, EMOJI_ATLAS = "004", 1
local PLAYER = 2
local ITEM_LINK = "^PropEquipType%d+$"
-- The link of another writer's name; one's own name is "chatname1".
local OTHER_NAME = "chatname2"
local ITEM_VIEW = "ItemPromptPanel"
local WINDOW = "ChatMainPanel"
local BOX = "content/CB/ChatContent/ChatContainer/ScrollView"
local VIEWPORT, ROWS = BOX .. "/Viewport", BOX .. "/Viewport/Content/ChatContent"
-- How far, in the canvas's units, a row's top may stand above the box's top and still count as whole.
local WHOLE_SLACK = 0.5
-- A system line goes to the box as the server's chat of kind and channel 22 would: from "system", with no infos.
local SYSTEM, WHISPER, SYSTEM_NAME = 22, 3, "system"

-- The longest line sent, in UTF-16 units with its type: what the server relays and the client keeps of one text.
local LONGEST_LINE = 1000

-- The text cut to at most `units` UTF-16 units, before a character; text that is not UTF-8 is cut by bytes.
local function cut(text, units)
    local ok, bounded = pcall(function()
        local used = 0
        for at, code in utf8.codes(text) do
            used = used + (code > 0xFFFF and 2 or 1)
            if used > units then return text:sub(1, at - 1) end
        end
        return text
    end)
    return ok and bounded or text:sub(1, units)
end

-- Sends a line of text; a private line names its recipient. Global, for the chat window and the tests to call.
_G.ChatSend = function(channel, text, recipient)
    GameCommand.SendCustom(CHAT, { channel, "001" .. cut(text, LONGEST_LINE - 3), recipient or "" })
end

-- Sends a small emoji, which shows over the sender's head on every client that hears it.
_G.ChatSendEmoji = function(channel, face)
    GameCommand.SendCustom(CHAT, { channel, EMOJI .. face, "" })
end

-- The RGuid of the player of that name in the client's copy of the scene, or nil.
local function guidOf(name)
    local client = NetManager.Instance().GameClient
    local scene = client and client:GetCurrentScene()
    if not scene then return nil end
    local list = VarList.GetVarList()
    scene:GetSceneObjList(list, list)
    local guid
    for index = 0, list:GetCount() - 1 do
        local object = client:GetSceneObj(list:GetObject(index))
        if object and object:QueryPropInt("Type") == PLAYER and object:QueryPropString("Name") == name then
            guid = object:QueryPropInt64("RGuid")
        end
    end
    list:Collect()
    return guid
end

-- The chat hub stores no emoji line; the plates show it instead. A face that the atlas lacks shows nothing.
local function onChat(list)
    local content = list:GetString(5)
    if list:GetInt(2) == 22 or type(content) ~= "string" or content:sub(1, 3) ~= EMOJI then return end
    local guid = guidOf(list:GetString(3) or "")
    if not guid then return end
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.SendMiniEmoji,
        InlineManager.MakeEmojiData(guid, EMOJI_ATLAS, content:sub(4), true))
end

-- Keeps each private line in the history of its partner, on the device. The writer of a line that comes is the one
-- whom the private tab answers, unless the player is writing there to someone else.
local function keepPrivate(item)
    if not item then return end
    local mine = item.name == ChatDataprovider.mRoleName
    local partner = mine and item.recName or item.name
    local writing = ChatDataprovider.currentChannel == WHISPER and GUIManager.Instance():InShow(WINDOW)
    if not mine and partner ~= "" and not (writing and _G.ChatPartner) then _G.ChatPartner = partner end
    local entry = ChatItemContent()
    entry.sender, entry.reciver, entry.type = item.name, item.recName, item.type
    entry.content, entry.time, entry.SceneName = item.text, tostring(item.time), item.SceneName
    local history = ChatLocalDataManager.Instance
    history:LoadChatDatabyPlayer(partner)
    history:AddChatDataByPlayer(partner, entry)
    history:SaveChatDataByPlayer(partner)
    if _G.ChatShowPrivate then _G.ChatShowPrivate() end
end

-- A window closed before is only hidden, and making it again would not show it.
local function openWindow()
    local views = GUIManager.Instance()
    if views:HasView(WINDOW) then views:ShowView(WINDOW) else views:CreateView(WINDOW) end
end

-- Opens the chat window on its private tab, addressed to that player; a window that shows turns to the tab at once.
local function writeTo(name)
    if GUIManager.Instance():InShow(WINDOW) and _G.ChatWriteTo then return _G.ChatWriteTo(name) end
    _G.ChatPartner, _G.ChatOpenPrivate = name, true
    openWindow()
end

local function onLink(argument)
    if type(argument) ~= "string" then return end
    local kind, content, param = argument:match("^([^&]*)&([^&]*)&(.*)$")
    if kind == OTHER_NAME and content ~= "" then return writeTo(content) end
    if not kind or not kind:match(ITEM_LINK) then return end
    -- The id comes from the message: it is only ever looked up, never run.
    local id = tonumber(param)
    if not id then return end
    IView.SetUIData(ITEM_VIEW, id)
    GUIManager.Instance():CreateView(ITEM_VIEW)
    _G.ChatLastItemLink = { kind = kind, name = content, id = id }
end

-- The server's system lines (the welcome) show in the box among the chat; a passing one (the words of a dusk or a
-- dawn) shows over the screen for a few seconds and stays nowhere, so that no word of the sky outlasts it.
local PASSING = 2
local function onSystemInfo(list)
    local text = list:GetString(1)
    if type(text) ~= "string" or text == "" then return end
    if list:GetInt(0) == PASSING then
        return ClientEventManager.Instance():DispatchEvent(ClientEventDefine.TipsPanel_ShowTip, text)
    end
    local message = VarList.GetVarList()
    message:AddInt(6)
    message:AddInt(CHAT_IN)
    message:AddInt(SYSTEM)
    message:AddInt(SYSTEM)
    message:AddString(SYSTEM_NAME)
    message:AddString("")
    message:AddString(text)
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.ChatShowObtain, message)
    -- The box has copied what it keeps; a list left to the collector would hold its memory until a collection that
    -- a flood of lines outruns.
    message:Collect()
end

-- The hint of the empty box goes with its first line; a private line never shows there.
local function onLine(item)
    if not item or item.channel == WHISPER then return end
    local hint = self:GetChildGameObject(BOX .. "/Hint")
    if hint then hint:SetActive(false) end
end

-- The box keeps the newest line at its bottom, so a line of two rows among the others leaves the oldest in view cut
-- by the box's top edge. Such a line is left out, and the box shows whole lines only, with room over them.
local function hideCutLines()
    local viewport, rows = self:GetChildGameObject(VIEWPORT), self:GetChildGameObject(ROWS)
    if not viewport or not rows then return end
    local top = viewport.Transform.Position.y
    local scale = viewport.Transform.WorldScale.y
    local grid = rows.Transform
    for index = 0, grid.ChildCount - 1 do
        local row = grid:GetChild(index)
        local text = row.ChildCount > 0 and row:GetChild(0) or nil
        if text then
            local cut = row.Position.y > top + WHOLE_SLACK * scale
            local scaleNow = text.LocalScale.x
            if cut and scaleNow ~= 0 then
                text.LocalScale = Vector3(0, 0, 0)
            elseif not cut and scaleNow == 0 then
                text.LocalScale = Vector3(1, 1, 1)
            end
        end
    end
end

-- The panel is told of each frame once it has shown.
function onshow() end

function update() hideCutLines() end

function start()
    local events = ClientEventManager.Instance()
    events:AddEventListener(ClientEventDefine.MSG_TextHrefClick, onLink)
    events:AddEventListener(ClientEventDefine.ReadPrivateChatMessage, keepPrivate)
    events:AddEventListener(ClientEventDefine.MSG_SERVER_MAIN_CHAT, onLine)
    CustomSystem.RegistCustomCallback(CHAT_IN, onChat)
    MutualSystem.RegistSystemInfoCallback(onSystemInfo)
    local box = self:GetChildGameObject(BOX)
    if box then GUIEventListener.Get(box).onClick = openWindow end
end

function ondestroy()
    local events = ClientEventManager.Instance()
    events:RemoveEventListener(ClientEventDefine.MSG_TextHrefClick, onLink)
    events:RemoveEventListener(ClientEventDefine.ReadPrivateChatMessage, keepPrivate)
    events:RemoveEventListener(ClientEventDefine.MSG_SERVER_MAIN_CHAT, onLine)
    CustomSystem.UnRegistCustomCallback(CHAT_IN, onChat)
    MutualSystem.UnRegistSystemInfoCallback(onSystemInfo)
end
