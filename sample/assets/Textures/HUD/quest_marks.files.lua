-- The quest markers over NPCs, in one atlas whose sprites the quest flag table names (tables/quest_showflag.xml): a
-- gold sign with "!" for a quest on offer, a grey sign with "?" for one under way, and a gold sign with "?" for one
-- ready to hand in. Each is a rounded sign with a dark rim, its mark drawn from a 5 by 7 pixel font.
local W, H = 40, 46
local SCALE = 4

local MARKS = {
    ["!"] = { "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  " },
    ["?"] = { " ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  " },
}
local GOLD, GREY = { 0.95, 0.76, 0.31 }, { 0.62, 0.64, 0.66 }
local INK, RIM = { 0.16, 0.13, 0.09 }, { 0.1, 0.07, 0.05 }
local SIGNS = {
    { name = "quest_accept", mark = "!", colour = GOLD },
    { name = "quest_doing", mark = "?", colour = GREY },
    { name = "quest_submit", mark = "?", colour = GOLD },
}

local function clamp(v) return math.max(0, math.min(1, v)) end
-- How much of pixel (x, y) of a sign lies inside a rounded rectangle inset by `inset` pixels.
local function inside(x, y, inset)
    local r = 9 - inset
    local left, right, bottom, top = inset + r, W - inset - r, inset + r, H - inset - r
    local dx = math.max(left - x, 0, x - right)
    local dy = math.max(bottom - y, 0, y - top)
    return clamp(r - math.sqrt(dx * dx + dy * dy) + 0.5)
end
-- Whether pixel (x, y), from the lower left, is ink of the mark.
local function inked(mark, x, y)
    local gx = math.floor((x - (W - 5 * SCALE) / 2) / SCALE)
    local gy = math.floor(((H - 7 * SCALE) / 2 + 7 * SCALE - 1 - y) / SCALE)
    if gx < 0 or gx > 4 or gy < 0 or gy > 6 then return false end
    return MARKS[mark][gy + 1]:sub(gx + 1, gx + 1) == "#"
end

local picture = png(W * #SIGNS, H, function(px, py)
    local sign = SIGNS[math.floor(px / W) + 1]
    local x, y = px % W + 0.5, py + 0.5
    local outer = inside(x, y, 0.5)
    if outer == 0 then return 0, 0, 0, 0 end
    if inked(sign.mark, px % W, py) then return INK[1], INK[2], INK[3], 1 end
    local face = inside(x, y, 2.5)
    -- Lighter towards the top, as if lit from above.
    local light = 0.85 + 0.25 * (y / H)
    local c = sign.colour
    local r, g, b = clamp(c[1] * light), clamp(c[2] * light), clamp(c[3] * light)
    return RIM[1] + (r - RIM[1]) * face, RIM[2] + (g - RIM[2]) * face, RIM[3] + (b - RIM[3]) * face, outer
end)

return (require "row_atlas")("QuestMarks", picture, SIGNS, W, H)
