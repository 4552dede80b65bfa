-- The village's colour grade by night, laid out as the day's: colours drawn towards a moonlit blue, less saturated.
return png(1024, 32, function(x, y)
    local r, g, b = (x % 32) / 31, y / 31, (x // 32) / 31
    local grey = r * 0.3 + g * 0.59 + b * 0.11
    local function towards(v, tint) return v * 0.55 + grey * 0.3 + tint * 0.15 * grey end
    return towards(r, 0.6), towards(g, 0.8), math.min(1, towards(b, 1.3) + 0.03), 1
end)
