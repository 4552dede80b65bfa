-- A soft white disc, tinted by the images that use it: the stick, its thumb, round buttons.
return png(64, 64, function(x, y)
    local d = math.sqrt((x - 31.5) ^ 2 + (y - 31.5) ^ 2)
    return 1, 1, 1, math.max(0, math.min(1, 31 - d))
end)
