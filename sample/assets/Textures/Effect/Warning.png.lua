-- A warning disc: a solid rim, a faint fill and a thin inner ring, tinted red by its material.
return png(128, 128, function(x, y)
    local d = math.sqrt((x - 63.5) ^ 2 + (y - 63.5) ^ 2) / 64
    if d > 1 then return 1, 1, 1, 0 end
    local rim = math.max(0, 1 - math.abs(d - 0.94) / 0.05)
    local inner = math.max(0, 1 - math.abs(d - 0.6) / 0.02) * 0.6
    return 1, 1, 1, math.min(1, 0.28 + rim + inner)
end)
