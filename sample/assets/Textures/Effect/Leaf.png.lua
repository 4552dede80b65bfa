-- A leaf seen from above: a pointed oval with a pale middle rib, darker towards its edge.
return png(32, 32, function(x, y)
    local u, v = (x - 15.5) / 16, (y - 15.5) / 16
    local half = 0.42 * (1 - v * v) ^ 0.8
    if math.abs(v) >= 1 or math.abs(u) >= half then return 0, 0, 0, 0 end
    local across = math.abs(u) / half
    local rib = math.max(0, 1 - math.abs(u) * 40)
    local shade = 0.75 + 0.25 * (1 - across) + 0.3 * rib
    return 0.55 * shade, 0.95 * shade, 0.4 * shade, 1 - across ^ 6
end)
