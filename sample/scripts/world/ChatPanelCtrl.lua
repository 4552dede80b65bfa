-- The chat box's script: the compiled panel receives and shows chat; this sends it, and answers the links that a line
-- carries. A link is another player's text, so it may only open the view of an item, and nothing else.
local CHAT = CustomHeader.CLIENT_CUSTOMMSG_CHAT
local ITEM_LINK = "^PropEquipType%d+$"
local ITEM_VIEW = "ItemPromptPanel"

-- Sends a line of text; a private line names its recipient. Global, for the chat window and the tests to call.
_G.ChatSend = function(channel, text, recipient)
    GameCommand.SendCustom(CHAT, { channel, "001" .. text, recipient or "" })
end

-- Keeps each private line in the history of its partner, on the device.
local function keepPrivate(item)
    if not item then return end
    local mine = item.name == ChatDataprovider.mRoleName
    local partner = mine and item.recName or item.name
    local entry = ChatItemContent()
    entry.sender, entry.reciver, entry.type = item.name, item.recName, item.type
    entry.content, entry.time, entry.SceneName = item.text, tostring(item.time), item.SceneName
    local history = ChatLocalDataManager.Instance
    history:LoadChatDatabyPlayer(partner)
    history:AddChatDataByPlayer(partner, entry)
    history:SaveChatDataByPlayer(partner)
end

local function onLink(argument)
    if type(argument) ~= "string" then return end
    local kind, content, param = argument:match("^([^&]*)&([^&]*)&(.*)$")
    if not kind or not kind:match(ITEM_LINK) then return end
    -- The id comes from the message: it is only ever looked up, never run.
    local id = tonumber(param)
    if not id then return end
    IView.SetUIData(ITEM_VIEW, id)
    GUIManager.Instance():CreateView(ITEM_VIEW)
    _G.ChatLastItemLink = { kind = kind, name = content, id = id }
end

function start()
    local events = ClientEventManager.Instance()
    events:AddEventListener(ClientEventDefine.MSG_TextHrefClick, onLink)
    events:AddEventListener(ClientEventDefine.ReadPrivateChatMessage, keepPrivate)
end

function ondestroy()
    local events = ClientEventManager.Instance()
    events:RemoveEventListener(ClientEventDefine.MSG_TextHrefClick, onLink)
    events:RemoveEventListener(ClientEventDefine.ReadPrivateChatMessage, keepPrivate)
end
