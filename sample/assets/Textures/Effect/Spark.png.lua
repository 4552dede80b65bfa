-- A four-pointed twinkle with a soft core, white so that particles tint it: the sparks of interface effects.
return png(64, 64, function(x, y)
    local dx, dy = math.abs(x - 31.5) / 31.5, math.abs(y - 31.5) / 31.5
    local core = math.max(0, 1 - math.sqrt(dx * dx + dy * dy) * 2.2)
    local rays = math.max(0, 1 - dx * 9) * math.max(0, 1 - dy) + math.max(0, 1 - dy * 9) * math.max(0, 1 - dx)
    local a = math.min(1, core + rays * 0.9)
    return 1, 1, 1, a
end)
