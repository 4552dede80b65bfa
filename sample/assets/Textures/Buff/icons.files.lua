-- The buffs' icons on the combat screen's bar and the own status panel (tables/buff.xml names them by Icon): a mark
-- on a rounded square of the buff's colour.
local SIZE = 64

local function clamp(v) return math.max(0, math.min(1, v)) end

-- Focus: a gold eye of calm inside a ring, on deep blue.
local function focus(x, y)
    local r = math.sqrt(x * x + y * y)
    local corner = math.max(math.abs(x), math.abs(y))
    local inside = clamp((0.96 - corner) * SIZE / 2 + 0.5)
    local ring = clamp(1 - math.abs(r - 0.62) * SIZE / 5)
    local pupil = clamp((0.22 - r) * SIZE / 2 + 0.5)
    local gold = math.max(ring, pupil)
    return 0.16 + 0.79 * gold, 0.24 + 0.52 * gold, 0.46 - 0.18 * gold, inside
end

local function icon(mark)
    return png(SIZE, SIZE, function(px, py)
        return mark((px + 0.5) / SIZE * 2 - 1, (py + 0.5) / SIZE * 2 - 1)
    end)
end

return { ["Focus.png"] = icon(focus) }
