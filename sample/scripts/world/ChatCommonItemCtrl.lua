-- A bubble of the chat window: the sender's name, and the text in a bubble of the cell's measure.
local bound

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
    name.Text = bound.textitem and bound.textitem.name or ""
    text.Text = bound:GetTextContentValue()
    bubble.Rectangle.SizeDelta = Vector2(math.max(bound.textbgwidth, 60), math.max(bound.textbgheight, 40))
    text.Rectangle.SizeDelta = Vector2(math.max(bound.textwidth, 40), math.max(bound.textheight, 24))
    self.Rect.SizeDelta = Vector2(self.Rect.SizeDelta.x, bound:GetItemRealHight())
end

function start()
    local text = self:GetChild("Bg/Text", "InlineText")
    if not text then return end
    text:AddHrefClickEvent(function(kind, content, param)
        if bound then bound:onClickLink(kind, content, param) end
    end)
end
