-- The film that opens the game: night over the hills gives way to a red dawn, and a shuriken spins in from the dark
-- and settles before the sun. As large as the screens the client opens at, so that it stays sharp: `pack` draws the
-- flat parts from a coarse grid and only the edges pixel by pixel.
local W, H, FPS, SECONDS = 1920, 1080, 12, 2.4
local FRAMES = math.floor(FPS * SECONDS)

local function mix(a, b, t)
    t = math.max(0, math.min(1, t))
    return a + (b - a) * t
end

local function smooth(t)
    t = math.max(0, math.min(1, t))
    return t * t * (3 - 2 * t)
end

-- Heights of the two ridges at x, in pixels from the bottom.
local function far(x) return 46 + 10 * math.sin(x * 0.031 + 1.2) + 5 * math.sin(x * 0.083) end
local function near(x) return 26 + 12 * math.sin(x * 0.021 + 4.0) + 4 * math.sin(x * 0.11 + 0.5) end

-- A four-pointed star that turns by `angle`: inside when the distance fits under the blade at that bearing.
local function shuriken(dx, dy, size, angle)
    local r = math.sqrt(dx * dx + dy * dy)
    if r < size * 0.12 then return false end
    local bearing = math.atan(dy, dx) - angle
    local blade = math.abs(math.cos(2 * bearing))
    return r < size * (0.28 + 0.72 * blade ^ 6)
end

return film(W, H, FPS, FRAMES, function(px, py, frame)
    -- Drawn on a 256 by 144 grid, whatever the film's size.
    local x, y = px * 256 / W, py * 256 / W
    local t = frame / (FRAMES - 1)
    local dawn = smooth(t * 1.6)
    -- The sky, from night blue at the top to dawn red at the horizon.
    local h = y / 144
    local r = mix(mix(0.05, 0.55, dawn), mix(0.02, 0.18, dawn), h)
    local g = mix(mix(0.05, 0.16, dawn), mix(0.03, 0.10, dawn), h)
    local b = mix(mix(0.14, 0.20, dawn), mix(0.10, 0.24, dawn), h)
    -- The sun rises behind the hills.
    local sunX, sunY = 128, mix(20, 64, smooth(t * 1.3))
    local d = math.sqrt((x - sunX) ^ 2 + (y - sunY) ^ 2)
    if d < 26 then
        r, g, b = mix(0.95, 0.85, d / 26), mix(0.35, 0.22, d / 26), 0.16
    elseif d < 46 then
        local glow = (1 - (d - 26) / 20) * 0.35 * dawn
        r, g, b = r + glow, g + glow * 0.4, b + glow * 0.1
    end
    if y < far(x) then r, g, b = mix(0.10, 0.22, dawn), mix(0.08, 0.12, dawn), mix(0.16, 0.18, dawn) end
    if y < near(x) then r, g, b = 0.05, 0.04, 0.07 end
    -- The shuriken flies in from the left, turning, and comes to rest over the sun.
    local arrive = smooth((t - 0.35) / 0.45)
    local cx, cy = mix(-30, sunX, arrive), mix(110, sunY + 4, arrive)
    if shuriken(x - cx, y - cy, 16, (1 - arrive) * 9 + 0.4) then r, g, b = 0.08, 0.07, 0.09 end
    -- Fades in from black and out to black.
    local fade = math.min(smooth(t / 0.15), smooth((1 - t) / 0.12))
    return r * fade, g * fade, b * fade
end)
