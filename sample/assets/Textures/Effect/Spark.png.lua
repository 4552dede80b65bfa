-- A hot spark: a bright core with four rays, fading to nothing at the edge.
return png(64, 64, function(x, y)
    local dx, dy = (x - 31.5) / 32, (y - 31.5) / 32
    local d = math.sqrt(dx * dx + dy * dy)
    local core = math.max(0, 1 - d * 2.2) ^ 1.5
    local rays = math.max(0, 1 - math.abs(dx) * 14) * math.max(0, 1 - math.abs(dy)) +
        math.max(0, 1 - math.abs(dy) * 14) * math.max(0, 1 - math.abs(dx))
    local a = math.min(1, core + rays * 0.8)
    return 1, 0.95 - 0.3 * d, 0.7 - 0.6 * d, a
end)
