-- The skills' icons on the combat screen's buttons (tables/skill_info.xml names them): a pale mark on a round badge of
-- the skill's colour, drawn as shapes in a square from -1 to 1, with a dark rim.
local SIZE = 96

local function clamp(v) return math.max(0, math.min(1, v)) end
-- Ink of a shape at a signed distance (negative inside), softened over a pixel.
local function ink(distance) return clamp(0.5 - distance * SIZE / 2) end

local function segment(x, y, ax, ay, bx, by)
    local dx, dy = bx - ax, by - ay
    local t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
    return math.sqrt((x - ax - t * dx) ^ 2 + (y - ay - t * dy) ^ 2)
end

-- An arc of a ring of radius r from angle a to b (radians, counter-clockwise from +x).
local function arc(x, y, r, a, b)
    local angle = math.atan(y, x)
    while angle < a do angle = angle + 2 * math.pi end
    if angle <= b then return math.abs(math.sqrt(x * x + y * y) - r) end
    local ends = math.min(math.sqrt((x - r * math.cos(a)) ^ 2 + (y - r * math.sin(a)) ^ 2),
                          math.sqrt((x - r * math.cos(b)) ^ 2 + (y - r * math.sin(b)) ^ 2))
    return ends
end

local MARKS = {
    -- A single slash from the upper right to the lower left.
    Cut = function(x, y) return segment(x, y, 0.45, 0.5, -0.45, -0.5) - 0.1 end,
    -- A spiral of three turns of shrinking radius.
    Whirl = function(x, y)
        local best = 9
        for turn = 0, 2 do
            local r = 0.55 - turn * 0.17
            best = math.min(best, arc(x, y, r, turn * 1.2, turn * 1.2 + 4.2))
        end
        return best - 0.07
    end,
    -- A kunai: a long blade to the upper right, a ring at its handle.
    Blade = function(x, y)
        local blade = segment(x, y, -0.2, -0.2, 0.5, 0.5) - 0.12 * clamp(1 - (x + y + 0.4) / 1.4) - 0.02
        local ring = math.abs(math.sqrt((x + 0.38) ^ 2 + (y + 0.38) ^ 2) - 0.13) - 0.05
        return math.min(blade, ring)
    end,
    -- A ring that turns back on itself, with the head of an arrow at its end.
    Roll = function(x, y)
        local ring = arc(x, y, 0.45, 0.6, 5.6) - 0.08
        local tipX, tipY = 0.45 * math.cos(0.6), 0.45 * math.sin(0.6)
        local head = math.min(segment(x, y, tipX, tipY, tipX - 0.32, tipY + 0.05),
                              segment(x, y, tipX, tipY, tipX + 0.02, tipY - 0.32)) - 0.08
        return math.min(ring, head)
    end,
    -- Three arcs about the middle, each turned from the last.
    Cyclone = function(x, y)
        local best = 9
        for index = 0, 2 do
            best = math.min(best, arc(x, y, 0.25 + index * 0.16, index * 2.1, index * 2.1 + 3.4))
        end
        return best - 0.06
    end,
    -- A crack through the ground: a zigzag over a line.
    Quake = function(x, y)
        local zig = math.min(segment(x, y, -0.15, 0.6, 0.12, 0.15), segment(x, y, 0.12, 0.15, -0.12, -0.1),
                             segment(x, y, -0.12, -0.1, 0.1, -0.4))
        local ground = segment(x, y, -0.6, -0.5, 0.6, -0.5)
        return math.min(zig, ground) - 0.07
    end,
    -- Five petals about a dot.
    Bloom = function(x, y)
        local best = math.sqrt(x * x + y * y) - 0.12
        for petal = 0, 4 do
            local a = petal * 2 * math.pi / 5 + math.pi / 2
            local cx, cy = 0.36 * math.cos(a), 0.36 * math.sin(a)
            best = math.min(best, math.sqrt((x - cx) ^ 2 + (y - cy) ^ 2) - 0.17)
        end
        return best
    end,
}

local COLOURS = {
    Cut = { 0.66, 0.2, 0.16 }, Whirl = { 0.18, 0.48, 0.35 }, Blade = { 0.18, 0.35, 0.54 },
    Roll = { 0.55, 0.45, 0.2 }, Cyclone = { 0.3, 0.52, 0.55 }, Quake = { 0.48, 0.3, 0.18 },
    Bloom = { 0.55, 0.28, 0.5 },
}

local files = {}
for name, mark in pairs(MARKS) do
    local colour = COLOURS[name]
    files[name .. ".png"] = png(SIZE, SIZE, function(px, py)
        local x, y = (px + 0.5) / SIZE * 2 - 1, (py + 0.5) / SIZE * 2 - 1
        local radius = math.sqrt(x * x + y * y)
        local badge = ink(radius - 0.96)
        if badge <= 0 then return 0, 0, 0, 0 end
        local rim = clamp((radius - 0.86) * 12)
        local shade = 0.75 + 0.25 * (y + 1) / 2
        local r, g, b = colour[1] * shade, colour[2] * shade, colour[3] * shade
        r, g, b = r * (1 - rim) + 0.08 * rim, g * (1 - rim) + 0.06 * rim, b * (1 - rim) + 0.05 * rim
        local m = ink(mark(x, y))
        return r + (0.97 - r) * m, g + (0.93 - g) * m, b + (0.84 - b) * m, badge
    end)
end
return files
