-- The head icons of the two jobs' ninjas (tables/create_role.xml names them by HeadIcon), for the player's own status
-- and the team's member cells: a hooded head on a round badge, the hood in the job's colour, the headband red.
local SIZE = 96

local function clamp(v) return math.max(0, math.min(1, v)) end
local function disc(x, y, cx, cy, r) return clamp((r - math.sqrt((x - cx) ^ 2 + (y - cy) ^ 2)) * SIZE / 2 + 0.5) end
local function box(x, y, left, bottom, right, top)
    return clamp(math.min(x - left, right - x, y - bottom, top - y) * SIZE / 2 + 0.5)
end
local function mix(a, b, t) return { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t } end

-- Each part covers those before it; the badge's rim and back come first, and nothing shows outside it.
local function head(hood, back)
    local parts = {
        { colour = { 0.1, 0.14, 0.12 }, shape = function(x, y) return disc(x, y, 0, 0, 0.98) end },
        { colour = back, shape = function(x, y) return disc(x, y, 0, 0, 0.9) end },
        { colour = hood, shape = function(x, y) return disc(x, y, 0, -1.05, 0.8) end },
        { colour = hood, shape = function(x, y) return disc(x, y, 0, 0.12, 0.56) end },
        { colour = { 0.88, 0.74, 0.6 }, shape = function(x, y) return box(x, y, -0.36, 0.02, 0.36, 0.3) end },
        { colour = { 0.78, 0.22, 0.16 }, shape = function(x, y) return box(x, y, -0.52, 0.32, 0.52, 0.44) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, -0.16, 0.16, 0.065) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, 0.16, 0.16, 0.065) end },
    }
    return png(SIZE, SIZE, function(px, py)
        local x, y = (px + 0.5) / SIZE * 2 - 1, (py + 0.5) / SIZE * 2 - 1
        local colour, alpha = { 0, 0, 0 }, 0
        for _, part in ipairs(parts) do
            local cover = part.shape(x, y)
            if cover > 0 then
                colour = mix(colour, part.colour, alpha > 0 and cover or 1)
                alpha = math.max(alpha, cover)
            end
        end
        return colour[1], colour[2], colour[3], alpha * disc(x, y, 0, 0, 0.98)
    end)
end

return {
    ["LeafHead.png"] = head({ 0.2, 0.42, 0.26 }, { 0.62, 0.78, 0.6 }),
    ["MistHead.png"] = head({ 0.2, 0.3, 0.52 }, { 0.6, 0.7, 0.84 }),
}
