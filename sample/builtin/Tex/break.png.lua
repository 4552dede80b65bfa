-- Cracked glass for the broken screen: rays from a point of impact and rings about it. Red and green bend the view
-- through each shard (0.5 bends nothing), blue is the crack lines.
local size = 512
-- Crack widths are in 256ths of the screen, whatever the size of the image.
local width = 256
local cx, cy = 0.58, 0.55
local rays, rings = {}, { 0.07, 0.16, 0.3, 0.5 }
for i = 1, 15 do
    rays[i] = (i - 1 + math.random() * 0.7) / 15 * 2 * math.pi
end

local function nearest(value, list, period)
    local best, index = math.huge, 1
    for i, point in ipairs(list) do
        local d = math.abs(value - point)
        if period then d = math.min(d, period - d) end
        if d < best then best, index = d, i end
    end
    return best, index
end

return png(size, size, function(x, y)
    local u, v = x / size - cx, y / size - cy
    local r = math.sqrt(u * u + v * v)
    local angle = math.atan(v, u) % (2 * math.pi)
    -- Each ray wanders a little as it goes out, and thins with distance.
    local wobble = math.sin(r * 40 + angle * 3) * 0.015
    local across, ray = nearest(angle + wobble, rays, 2 * math.pi)
    local rayLine = math.max(0, 1 - across * r * width / (1.6 - r))
    local ringDistance, ring = nearest(r + math.sin(angle * 7) * 0.01, rings)
    local ringLine = math.max(0, 1 - ringDistance * width / 1.2) * (r < 0.55 and 1 or 0)
    local centre = math.max(0, 1 - r / 0.04)
    local line = math.min(1, math.max(rayLine, ringLine * 0.8, centre))
    -- A shard is a cell between two rays and two rings: it leans its own way.
    local shard = ray * 7 + ring * 3
    local lean = r < 0.6 and 0.5 or 0.15
    local bendX = 0.5 + math.sin(shard * 1.7) * lean * (1 - r)
    local bendY = 0.5 + math.cos(shard * 2.3) * lean * (1 - r)
    return bendX, bendY, line, 1
end)
