-- What units stand and walk on: the ground, the paths and the shrine's steps, on the layer "Ground"; the houses, the
-- shrine, the trees and the stone lanterns as solids on the layer "Build", which the camera's probe meets and stops
-- before; and the air walls, at the ground's edge and elsewhere, which stop a walk alone.
local function ground(name, position, size)
    return Object(name) { layer = "Ground", position = position, BoxCollider { size = size } }
end

local steps = {}
for index = 1, 5 do
    steps[index] = ground("Step" .. index, { 0, 0.1 + (index - 1) * 0.2, -16 - (index - 1) * 0.45 },
                          { 3, 0.2 + (index - 1) * 0.4, 0.45 })
end

-- The houses stand turned by 90 degrees, so their 4 m by 3.2 m walls lie 3.2 m along x; the block reaches the ridge,
-- and stands out of the walls as far as their windows' frames and their doors do (5 cm), so that a player who stands
-- against a wall is held off what it shows and no frame is drawn across his shoulder.
-- The roof overhangs the walls, 0.3 m at the gables and a little at the eaves, and its ridge stands at 4.1 m, so a
-- second block holds the whole roof: a camera that stopped at the walls alone would stand inside the roof's eaves.
local function building(name, x, z, width, depth, height)
    return Object(name) { layer = "Build", position = { x, height / 2, z }, BoxCollider { size = { width, height, depth } } }
end
local ROOF_BOTTOM, ROOF_TOP = 2.4, 4.15
local FRAMES_OUT = 0.05
local function roof(name, x, z)
    return Object(name) {
        layer = "Build", position = { x, (ROOF_BOTTOM + ROOF_TOP) / 2, z },
        BoxCollider { size = { 3.8, ROOF_TOP - ROOF_BOTTOM, 4.35 } },
    }
end
local buildings = {}
for index, house in ipairs { { -7, 10 }, { 7, 10 }, { -8, -4 }, { 8, -4 } } do
    local width, depth = 3.2 + 2 * FRAMES_OUT, 4 + 2 * FRAMES_OUT
    buildings[#buildings + 1] = building("House" .. index, house[1], house[2], width, depth, 3.9)
    buildings[#buildings + 1] = roof("Roof" .. index, house[1], house[2])
end
buildings[#buildings + 1] = building("Shrine", 0, -19.5, 3, 2, 3.2)

-- The trees and the stone lanterns are thin things that a walk passes, tagged "ThinProp": the camera's probe passes
-- them, as it does not pass a house, and lib/village.lua draws them faded while they stand between the lens and the
-- player. Met as walls, a trunk on the walk home pulled the lens from 8 m into the player's back and then stood whole
-- across the picture a metre before the lens.
local THIN_PROP = "ThinProp"

-- The trees, placed and sized as lib/village.lua grows them: x, z and the trunk's height. The trunk is a block of its
-- own size, and the crown, a ball 2.2 m wide and 1.8 m high over the trunk's top, is the largest ball within it.
local CROWN_ABOVE, CROWN_RADIUS = 0.6, 0.9
local trees = {}
for index, tree in ipairs { { -3, 16, 3.5 }, { 4, 17, 3 }, { -13, 3, 2.6 }, { 13, 2, 3.2 }, { -12, -10, 2.8 },
                            { 12, -11, 3 } } do
    local x, z, height = tree[1], tree[2], tree[3]
    trees[#trees + 1] = Object("Trunk" .. index) {
        tag = THIN_PROP, layer = "Build", position = { x, height / 2, z },
        BoxCollider { size = { 0.35, height, 0.35 } },
    }
    trees[#trees + 1] = Object("Crown" .. index) {
        tag = THIN_PROP, layer = "Build", position = { x, height + CROWN_ABOVE, z },
        SphereCollider { radius = CROWN_RADIUS },
    }
end

-- The stone lanterns beside the paths, placed as lib/village.lua places them: one block from the foot to the cap, as
-- the cap is, 0.5 m square and turned by 45 degrees, which holds the post and the light within it. A square block
-- as wide as the cap's corners reach stood out past what is drawn at its own corners.
local LANTERN_HEIGHT, LANTERN_CAP = 1.12, 0.5
local lanterns = {}
for index, lantern in ipairs((require "village").lanterns) do
    lanterns[index] = Object("Lantern" .. index) {
        tag = THIN_PROP, layer = "Build", position = { lantern[1], LANTERN_HEIGHT / 2, lantern[2] },
        rotation = { 0, 45, 0 },
        BoxCollider { size = { LANTERN_CAP, LANTERN_HEIGHT, LANTERN_CAP } },
    }
end

-- The village stands in the middle of an 80 m ground, and the fields that lib/village.lua lays around it are only to
-- be seen. A player walks the village and the meadow east of it, and no farther: past the pines, the maple and the
-- shrine lay a bare plain that the mini map does not show, and off the ground he would fall under the world, where no
-- walk leads back. So four walls, higher than any jump, stand round the village's walkable ground, outside it, as air
-- walls that stop a walk: to the north, west and south just past the farthest of the development server's bots'
-- circles, 26 m from the square, and at the ground's east edge beyond the meadow. The navigation mesh ends at them too.
-- Only the village's fence along their inner faces is drawn, and the ground goes on past them, so they stop neither
-- the camera's probe nor the plates' view: as solids of "Build" they held the camera a couple of metres off a player
-- who stood near the edge with his back to it, close and steep over him, before open ground.
local WALK = (require "village").walk
local EDGE_THICKNESS, EDGE_HEIGHT = 1, 12
local ACROSS_X, ACROSS_Z = WALK.east - WALK.west + 2 * EDGE_THICKNESS, WALK.north - WALK.south + 2 * EDGE_THICKNESS
local MID_X, MID_Z = (WALK.west + WALK.east) / 2, (WALK.south + WALK.north) / 2
local edges = {
    { "Edge1", { WALK.east + EDGE_THICKNESS / 2, MID_Z }, { EDGE_THICKNESS, ACROSS_Z } },
    { "Edge2", { WALK.west - EDGE_THICKNESS / 2, MID_Z }, { EDGE_THICKNESS, ACROSS_Z } },
    { "Edge3", { MID_X, WALK.north + EDGE_THICKNESS / 2 }, { ACROSS_X, EDGE_THICKNESS } },
    { "Edge4", { MID_X, WALK.south - EDGE_THICKNESS / 2 }, { ACROSS_X, EDGE_THICKNESS } },
}
for index, edge in ipairs(edges) do
    local name, at, size = edge[1], edge[2], edge[3]
    edges[index] = Object(name) {
        layer = "AirWall", position = { at[1], EDGE_HEIGHT / 2, at[2] },
        BoxCollider { size = { size[1], EDGE_HEIGHT, size[2] } }, NavAreaMarker {},
    }
end

-- An invisible barrier across the east end of the cross path, which stops a player that a route carries into it.
local airWall = Object "AirWall" {
    layer = "AirWall", position = { 9, 1, 4 }, BoxCollider { size = { 0.3, 2, 3 } }, AirWallCollision {},
}

-- The pond's water is no ground: an air wall as wide as the pond's place and higher than any jump stands on it (the
-- water is drawn a rim's width inside it, lib/weather.lua), so that a walk stops on the rim and the navigation mesh
-- has a hole there, round which routes go. The mesh's bake sees only faces, and under the wall's it would find the
-- ground, walled in but walkable; so the wall, and a slab whose top is the ground's there, are marked as no ground
-- (where faces meet, the mark wins), and the edges' tops likewise. Being an air wall, it stops neither the camera's
-- probe nor the ground's rays.
local POND = (require "weather").POND
local pondWall = Object "PondWall" {
    layer = "AirWall", position = { POND.x, EDGE_HEIGHT / 2, POND.z },
    BoxCollider { size = { POND.width, EDGE_HEIGHT, POND.depth } }, NavAreaMarker {},
}
local POND_FLOOR = 0.05
local pondFloor = Object "PondFloor" {
    layer = "AirWall", position = { POND.x, -POND_FLOOR / 2, POND.z },
    BoxCollider { size = { POND.width, POND_FLOOR, POND.depth } }, NavAreaMarker {},
}

return Object {
    ground("Ground", { 0, -0.05, 0 }, { 80, 0.1, 80 }),
    steps,
    buildings,
    trees,
    lanterns,
    edges,
    airWall,
    pondWall,
    pondFloor,
}
