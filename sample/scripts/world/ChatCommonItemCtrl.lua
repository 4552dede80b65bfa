-- A bubble of the chat window: the sender's name, and the text in a bubble of the cell's measure. A notice of the
-- system on a conversation tab (the team's "You join Taro's team.") names no sender, as in the chat box, and reads on
-- a duller ground than a player's words. A tap on another player's name opens the private tab addressed to him.
-- The template's cream for words, a grey green for notices.
local SAYING, NOTICE = { 0.957, 0.918, 0.835, 1 }, { 0.78, 0.82, 0.76, 1 }
local bound

-- Whether the cell's item is the system's own text rather than a player's words.
local function isNotice(item)
    return item.type == ChatEnum.ChatSystem and item.name == TextData.GetTextByLua("system")
end

function onsetdata(row)
    local cell = row and row.AppendData
    bound = type(cell) == "userdata" and cell or nil
    local name, bubble = self:GetChild("Name", "TextLabel"), self:GetChild("Bg", "Image")
    local text = self:GetChild("Bg/Text", "InlineText")
    if not name or not bubble or not text then return end
    if not bound then
        name.Text, text.Text = "", ""
        return
    end
    local item = bound.textitem
    local notice = item ~= nil and isNotice(item)
    name.Text = (item and not notice) and item.name or ""
    bubble.Color = notice and NOTICE or SAYING
    text.Text = bound:GetTextContentValue()
    bubble.Rectangle.SizeDelta = Vector2(math.max(bound.textbgwidth, 60), math.max(bound.textbgheight, 40))
    text.Rectangle.SizeDelta = Vector2(math.max(bound.textwidth, 40), math.max(bound.textheight, 24))
    self.Rect.SizeDelta = Vector2(self.Rect.SizeDelta.x, bound:GetItemRealHight())
end

local function writeToSender()
    local item = bound and bound.textitem
    if not item or isNotice(item) or item.name == "" or item.name == ChatDataprovider.mRoleName then return end
    if _G.ChatWriteTo then _G.ChatWriteTo(item.name) end
end

function start()
    local name = self:GetChild("Name", "TextLabel")
    if name then GUIEventListener.Get(name.Object).onClick = writeToSender end
    local text = self:GetChild("Bg/Text", "InlineText")
    if not text then return end
    text:AddHrefClickEvent(function(kind, content, param)
        if bound then bound:onClickLink(kind, content, param) end
    end)
end
