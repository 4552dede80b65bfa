-- A thin bright ring with a soft glow on both sides, for shock waves on the ground.
return png(128, 128, function(x, y)
    local d = math.sqrt((x - 63.5) ^ 2 + (y - 63.5) ^ 2) / 64
    local band = math.exp(-((d - 0.8) / 0.06) ^ 2)
    local glow = math.exp(-((d - 0.8) / 0.2) ^ 2) * 0.35
    return 1, 1, 1, math.min(1, band + glow) * (d < 1 and 1 or 0)
end)
