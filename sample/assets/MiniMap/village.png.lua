-- The mini map's picture of the village and the meadow east of it, drawn from the village's plan: the village's
-- ground and its fence, the paths, the four houses, the trees, the shrine, the meadow and the fields beyond the fence.
-- One pixel is half a metre; the picture's centre is the world point (20, 0), and its lower edge lies to the south (z
-- falls).
local W, H = 256, 144
local CENTRE_X, SPAN_X, SPAN_Z = 20, 128, 72
local WALK = (require "village").walk
-- The fence along the walk's edge, a pixel wide, in the brown of the houses' wood.
local FENCE = 0.5
-- Metres east of the square where the meadow begins, a few steps past the end of the village's cross path.
local MEADOW_WEST = 18

local function inside(x, z, cx, cz, w, d) return math.abs(x - cx) <= w / 2 and math.abs(z - cz) <= d / 2 end

local houses = { { -7, 10 }, { 7, 10 }, { -8, -4 }, { 8, -4 } }
local trees = { { -3, 16 }, { 4, 17 }, { -13, 3 }, { 13, 2 }, { -12, -10 }, { 12, -11 } }

return png(W, H, function(px, py)
    local x = CENTRE_X + (px / W - 0.5) * SPAN_X
    local z = (py / H - 0.5) * SPAN_Z
    for _, house in ipairs(houses) do
        if inside(x, z, house[1], house[2], 6, 5) then return 0.55, 0.33, 0.24, 1 end
    end
    for _, tree in ipairs(trees) do
        if (x - tree[1]) ^ 2 + (z - tree[2]) ^ 2 < 2.5 then return 0.16, 0.38, 0.2, 1 end
    end
    if inside(x, z, 0, -19.5, 3, 2) then return 0.72, 0.2, 0.16, 1 end
    if inside(x, z, 0, 0, 3, 40) or inside(x, z, 0, 4, 30, 2.5) then return 0.82, 0.72, 0.52, 1 end
    -- The ground that a player walks, to the air walls round the village and the meadow (colliders of its scene),
    -- and the fence just outside it.
    local within = x >= WALK.west and x <= WALK.east and z >= WALK.south and z <= WALK.north
    -- The meadow, where the boars are fought, east of the village's path: a lighter green with tufts.
    if within and x >= MEADOW_WEST then
        local tuft = (math.floor(x) * 7 + math.floor(z) * 13) % 11 == 0
        if tuft then return 0.46, 0.66, 0.34, 1 end
        return 0.56, 0.74, 0.42, 1
    end
    if within then return 0.52, 0.64, 0.4, 1 end
    if x >= WALK.west - FENCE and x <= WALK.east + FENCE and z >= WALK.south - FENCE and z <= WALK.north + FENCE then
        return 0.4, 0.27, 0.16, 1
    end
    return 0.42, 0.56, 0.34, 1
end)
