-- A line of the chat box: writes the line that its chat cell composed, with each channel badge that has no sprite as
-- its word, as the cell measured it, sized to the cell's measure, and hands the cell the clicks on its links.
local bound

function onsetdata(row)
    local text = self:GetChild("Text", "InlineText")
    local cell = row and row.AppendData
    bound = type(cell) == "userdata" and cell or nil
    if not text then return end
    text.Text = bound and bound:GetShownText() or ""
    if bound then
        local height = bound:GetItemRealHight()
        self.Rect.SizeDelta = Vector2(self.Rect.SizeDelta.x, height)
        text.Rectangle.SizeDelta = Vector2(text.Rectangle.SizeDelta.x, height)
    end
end

function start()
    local text = self:GetChild("Text", "InlineText")
    if not text then return end
    text:AddHrefClickEvent(function(kind, content, param)
        if bound then bound:onClickLink(kind, content, param) end
    end)
    text:AddBlankClickEvent(function(at)
        if bound then bound:onClickBlankText(at.x, at.y, at.z) end
    end)
end
