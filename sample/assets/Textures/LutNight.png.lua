-- The village's colour grade by night, laid out as the day's: colours drawn towards a moonlit blue, less saturated.
-- What is bright of itself, a lit window or a lantern, keeps most of its own warm colour, so that it reads as a light
-- in the night and not as a pale slab.
return png(1024, 32, function(x, y)
    local r, g, b = (x % 32) / 31, y / 31, (x // 32) / 31
    local grey = r * 0.3 + g * 0.59 + b * 0.11
    local function towards(v, tint) return v * 0.55 + grey * 0.3 + tint * 0.15 * grey end
    local brightest = math.max(r, g, b)
    local own = math.min(1, math.max(0, (brightest - 0.6) / 0.35)) ^ 2 * 0.8
    local function graded(v, tint) return towards(v, tint) * (1 - own) + v * own end
    return graded(r, 0.6), graded(g, 0.8), math.min(1, graded(b, 1.3) + 0.03 * (1 - own)), 1
end)
