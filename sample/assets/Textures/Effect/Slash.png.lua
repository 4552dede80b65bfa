-- The arc that a cut leaves in the air, seen from above: the forward half of a ring, brightest at its edge and in its
-- middle, thinning to nothing at both ends.
return png(128, 128, function(x, y)
    local dx, dy = (x - 63.5) / 64, (y - 63.5) / 64
    if dy <= 0 then return 0, 0, 0, 0 end
    local d = math.sqrt(dx * dx + dy * dy)
    local across = math.exp(-((d - 0.8) / 0.1) ^ 2) + 0.5 * math.exp(-((d - 0.66) / 0.16) ^ 2)
    local along = math.sin(math.atan(dy, dx)) ^ 0.8
    return 1, 1, 1, math.min(1, across * along)
end)
