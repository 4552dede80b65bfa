-- A frame that glows along the screen's edges and fades to nothing well before the middle, stretched over the whole
-- screen and tinted by the image that uses it: the red of low health, which must leave the player and his foes clear.
return png(128, 128, function(x, y)
    local u, v = math.abs(x - 63.5) / 64, math.abs(y - 63.5) / 64
    -- A rounded rectangle, so that the glow runs along the edges and is deepest in the corners.
    local d = (u ^ 4 + v ^ 4) ^ 0.25
    local t = math.max(0, math.min(1, (d - 0.66) / 0.46))
    return 1, 1, 1, (t * t * (3 - 2 * t)) ^ 1.4
end)
