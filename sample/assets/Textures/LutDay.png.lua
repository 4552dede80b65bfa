-- The village's colour grade by day, a strip of 32 slices of 32 x 32 (red across a slice, green up it, blue from slice
-- to slice): a touch warmer, with a little more contrast in the middle tones.
local function grade(r, g, b)
    local function curve(v) return v + (v - 0.5) * v * (1 - v) * 0.35 end
    return math.min(1, curve(r) * 1.03), curve(g), curve(b) * 0.97
end
return png(1024, 32, function(x, y)
    local r, g, b = grade((x % 32) / 31, y / 31, (x // 32) / 31)
    return r, g, b, 1
end)
