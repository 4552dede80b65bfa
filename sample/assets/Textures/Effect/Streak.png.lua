-- A ribbon's cross-section: bright along its middle, soft at its edges; u runs along the ribbon.
return png(64, 16, function(x, y)
    local across = math.abs(y - 7.5) / 8
    local a = math.max(0, 1 - across) ^ 2
    return 1, 1, 1, a
end)
