-- A thin glowing ring, brightest on its rim: the halo that marks a button.
return png(128, 128, function(x, y)
    local d = math.sqrt((x - 63.5) ^ 2 + (y - 63.5) ^ 2) / 63.5
    local a = math.max(0, 1 - math.abs(d - 0.8) * 7) + math.max(0, 0.25 - math.abs(d - 0.8)) * 1.5
    return 1, 1, 1, math.min(1, a)
end)
