-- Blood on the lens for the blood screen. Red is the splashes, green the drips that run down from them, blue a rim
-- about the edge of the screen.
local size = 256
local splashes = {}
for i = 1, 7 do
    local side = i % 4
    local along = math.random()
    local x = side == 0 and 0.05 or side == 1 and 0.95 or along
    local y = side == 2 and 0.95 or side == 3 and 0.08 or along
    splashes[i] = { x = x + (math.random() - 0.5) * 0.1, y = y + (math.random() - 0.5) * 0.1,
                    r = 0.08 + math.random() * 0.12, seed = math.random() * 10 }
end
local drips = {}
for i = 1, 14 do
    local from = splashes[(i % #splashes) + 1]
    drips[i] = { x = from.x + (math.random() - 0.5) * from.r * 1.4, top = from.y,
                 length = 0.1 + math.random() * 0.3, width = 0.006 + math.random() * 0.01 }
end

local function smooth(edge0, edge1, value)
    local t = math.max(0, math.min(1, (value - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)
end

return png(size, size, function(x, y)
    local u, v = x / size, y / size
    local splash = 0
    for _, s in ipairs(splashes) do
        local dx, dy = u - s.x, v - s.y
        local angle = math.atan(dy, dx)
        local ragged = s.r * (1 + 0.25 * math.sin(angle * 5 + s.seed) + 0.12 * math.sin(angle * 13 + s.seed * 2))
        splash = math.max(splash, 1 - smooth(ragged * 0.75, ragged, math.sqrt(dx * dx + dy * dy)))
    end
    local drip = 0
    for _, d in ipairs(drips) do
        local below = d.top - v
        if below > 0 and below < d.length then
            local thin = d.width * (1 - below / d.length * 0.6)
            drip = math.max(drip, 1 - smooth(thin * 0.5, thin, math.abs(u - d.x)))
        end
    end
    local edge = math.min(u, v, 1 - u, 1 - v)
    local rim = 1 - smooth(0.0, 0.12, edge)
    return splash, drip, rim, 1
end)
