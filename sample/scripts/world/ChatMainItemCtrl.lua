-- A line of the chat box: writes the line that its chat cell composed, and hands the cell the clicks on its links.
local function cellOf(row)
    local cell = row and row.AppendData
    if type(cell) == "userdata" then return cell end
    return nil
end

local bound

function onsetdata(row)
    local text = self:GetChild("Text", "InlineText")
    bound = cellOf(row)
    if not text then return end
    text.Text = bound and bound:GetTextContentValue() or ""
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
