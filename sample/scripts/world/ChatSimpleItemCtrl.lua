-- A line of the chat window's battle and system channels.
local bound

function onsetdata(row)
    local cell = row and row.AppendData
    bound = type(cell) == "userdata" and cell or nil
    local text = self:GetChild("Text", "InlineText")
    if not text then return end
    text.Text = bound and (bound:GetTextContentValue():gsub("%[2#channel%d+%]", "")) or ""
end

function start()
    local text = self:GetChild("Text", "InlineText")
    if not text then return end
    text:AddHrefClickEvent(function(kind, content, param)
        if bound then bound:onClickLink(kind, content, param) end
    end)
end
