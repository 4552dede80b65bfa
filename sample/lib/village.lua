-- The pieces of the village, placed by hand in metres: houses with roofs, trees, steps and a well. Everything stands
-- within the +-327 m that the wire's coordinates reach.
local shadowless = require "shadowless"

local village = {}

-- A box of the material; what follows the rotation goes on the block too.
local function block(name, material, position, scale, rotation, ...)
    return Object(name) {
        position = position, scale = scale, rotation = rotation,
        MeshRenderer { mesh = "Cube", sharedMaterials = { material } },
        ...
    }
end
village.block = block

-- A window in a wall, which its material lights by night: a pane in a wooden frame, crossed by two bars, so that lit
-- it reads as a window of the house and not as a slab before the wall. Sizes are those of the pane, whose thickness
-- lies along its own z.
local function window(name, position, turn, width, height)
    return Object(name) {
        position = position, rotation = { 0, turn, 0 }, scale = { width, height, 0.05 },
        MeshRenderer { mesh = "Cube", sharedMaterials = { "Mat/Window.mat" } },
        block("Frame", "Mat/Wood.mat", { 0, 0, -0.3 }, { 1 + 0.16 / width, 1 + 0.16 / height, 0.8 }),
        block("Upright", "Mat/Wood.mat", { 0, 0, 0.6 }, { 0.05 / width, 1, 0.4 }),
        block("Crossbar", "Mat/Wood.mat", { 0, 0, 0.6 }, { 1, 0.05 / height, 0.4 }),
    }
end

function village.house(name, x, z, turn, wall, roof)
    return Object(name) {
        position = { x, 0, z }, rotation = { 0, turn, 0 },
        block("Walls", wall, { 0, 1.4, 0 }, { 4, 2.8, 3.2 }),
        block("Door", "Mat/Wood.mat", { 0, 0.9, 1.61 }, { 0.9, 1.8, 0.05 }),
        window("Window left", { -1.3, 1.55, 1.61 }, 0, 0.7, 0.55),
        window("Window right", { 1.3, 1.55, 1.61 }, 0, 0.7, 0.55),
        window("Window side", { 2.01, 1.55, 0 }, 90, 0.9, 0.55),
        -- The lamp hangs out from the wall as far as a player stands from it with his back to it: above his head,
        -- so that he walks under it rather than through it. It fades while it stands between the camera and him.
        block("Lamp bracket", "Mat/Wood.mat", { 0.75, 2.62, 1.75 }, { 0.06, 0.06, 0.3 }, nil, FadeInSight {}),
        block("Lamp", "Mat/Lantern.mat", { 0.75, 2.42, 1.88 }, { 0.22, 0.32, 0.22 }, nil, FadeInSight {}),
        block("Roof left", roof, { -1.05, 3.25, 0 }, { 2.6, 0.18, 3.8 }, { 0, 0, 35 }),
        block("Roof right", roof, { 1.05, 3.25, 0 }, { 2.6, 0.18, 3.8 }, { 0, 0, -35 }),
    }
end

-- A tree may have a low branch toward -z at the height given, long enough to hang from. It fades while it stands
-- between the camera and the player.
function village.tree(name, x, z, height, branch)
    return Object(name) {
        position = { x, 0, z },
        FadeInSight {},
        block("Trunk", "Mat/Wood.mat", { 0, height / 2, 0 }, { 0.35, height, 0.35 }),
        branch and block("Branch", "Mat/Wood.mat", { 0, branch, -0.75 }, { 0.14, 0.14, 1.5 }) or false,
        Object "Crown" {
            position = { 0, height + 0.6, 0 }, scale = { 2.2, 1.8, 2.2 },
            MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/Leaves.mat" } },
        },
    }
end

function village.steps(name, x, z, count)
    local steps = {}
    for index = 1, count do
        steps[index] = block("Step" .. index, "Mat/Stone.mat", { 0, 0.1 + (index - 1) * 0.2, -(index - 1) * 0.45 },
                             { 3, 0.2 + (index - 1) * 0.4, 0.45 })
    end
    return Object(name) { position = { x, 0, z }, steps }
end

-- Paths of beaten earth `height` metres over the ground, whose top is the union of the rectangles given, each
-- { west x, south z, east x, north z }. They are one mesh with a single top at one height: of two slabs that cross,
-- the higher shows its edge over the lower as a broken line a few millimetres high, and two tops at one height fight
-- for depth. They cast no shadow: theirs would be narrower than a texel of the sun's shadow map, which breaks it into
-- a row of dots along the grass. The top is cut into the cells between the rectangles' edges, which meet each other
-- edge to edge, so that no corner of one lies along a side of another.
function village.paths(name, material, rectangles, height)
    local xs, zs = {}, {}
    local function add(list, value)
        for _, known in ipairs(list) do
            if known == value then return end
        end
        list[#list + 1] = value
    end
    for _, r in ipairs(rectangles) do
        add(xs, r[1]); add(xs, r[3]); add(zs, r[2]); add(zs, r[4])
    end
    table.sort(xs)
    table.sort(zs)
    local function inside(x, z)
        for _, r in ipairs(rectangles) do
            if x > r[1] and x < r[3] and z > r[2] and z < r[4] then return true end
        end
        return false
    end

    local vertices, normals, uv, indices = {}, {}, {}, {}
    -- A face of four corners, turned so that it faces `outward`: front faces run clockwise, with the normal
    -- (b - a) x (c - a). Its uv is its place in metres, across the top and along the sides.
    local function face(corners, outward)
        local a, b, c = corners[1], corners[2], corners[3]
        local u, v = { b[1] - a[1], b[2] - a[2], b[3] - a[3] }, { c[1] - a[1], c[2] - a[2], c[3] - a[3] }
        local normal = { u[2] * v[3] - u[3] * v[2], u[3] * v[1] - u[1] * v[3], u[1] * v[2] - u[2] * v[1] }
        if normal[1] * outward[1] + normal[2] * outward[2] + normal[3] * outward[3] < 0 then
            corners = { corners[4], corners[3], corners[2], corners[1] }
        end
        local first = #vertices
        for _, corner in ipairs(corners) do
            vertices[#vertices + 1] = corner
            normals[#normals + 1] = outward
            uv[#uv + 1] = outward[2] ~= 0 and { corner[1], corner[3] } or { corner[1] + corner[3], corner[2] }
        end
        for _, offset in ipairs({ 0, 1, 2, 2, 3, 0 }) do indices[#indices + 1] = first + offset end
    end

    for i = 1, #xs - 1 do
        for j = 1, #zs - 1 do
            local x0, x1, z0, z1 = xs[i], xs[i + 1], zs[j], zs[j + 1]
            local x, z = (x0 + x1) / 2, (z0 + z1) / 2
            if inside(x, z) then
                face({ { x0, height, z0 }, { x0, height, z1 }, { x1, height, z1 }, { x1, height, z0 } }, { 0, 1, 0 })
                -- A side wherever the neighbouring cell is not path.
                if not inside(x0 - 0.01, z) then
                    face({ { x0, 0, z0 }, { x0, height, z0 }, { x0, height, z1 }, { x0, 0, z1 } }, { -1, 0, 0 })
                end
                if not inside(x1 + 0.01, z) then
                    face({ { x1, 0, z0 }, { x1, height, z0 }, { x1, height, z1 }, { x1, 0, z1 } }, { 1, 0, 0 })
                end
                if not inside(x, z0 - 0.01) then
                    face({ { x0, 0, z0 }, { x0, height, z0 }, { x1, height, z0 }, { x1, 0, z0 } }, { 0, 0, -1 })
                end
                if not inside(x, z1 + 0.01) then
                    face({ { x0, 0, z1 }, { x0, height, z1 }, { x1, height, z1 }, { x1, 0, z1 } }, { 0, 0, 1 })
                end
            end
        end
    end
    return Object(name) {
        MeshRenderer {
            mesh = { vertices = vertices, normals = normals, uv = uv, subMeshes = { { indices = indices } } },
            sharedMaterials = { material }, castShadows = false,
        },
    }
end

-- Where the stone lanterns stand, x and z: against the house fronts beside their doors, and beside the shrine's steps,
-- where no camera stands. On a lane that players walk and look along, a player's camera stands over a lantern a few
-- metres before its lens, and the lantern fills the lower part of the picture. Those of the shrine stand off the
-- steps' sides (1.5 m from the middle) by more than a body's width, so that a player walks on between the steps and
-- them: nearer, two of them and the steps' side made a nook that he walked into and could not walk on out of. The
-- colliders, the NPCs' walls and the night glows take their places from here.
village.lanterns = { { -4.7, 11.5 }, { 4.7, 11.5 }, { -2.6, -16.2 }, { 2.6, -16.2 }, { -2.6, -18.2 }, { 2.6, -18.2 } }

-- A stone lantern beside a path, which glows by night. It fades while it stands between the camera and the player.
function village.lantern(name, x, z)
    return Object(name) {
        position = { x, 0, z },
        FadeInSight {},
        block("Foot", "Mat/Stone.mat", { 0, 0.35, 0 }, { 0.22, 0.7, 0.22 }),
        block("Light", "Mat/Lantern.mat", { 0, 0.85, 0 }, { 0.34, 0.3, 0.34 }),
        block("Cap", "Mat/Stone.mat", { 0, 1.06, 0 }, { 0.5, 0.12, 0.5 }, { 0, 45, 0 }),
    }
end

-- The waystone on the grass west of the square, x and z, where scripts/world/TransferStone.lua has it: a player who
-- stops on it channels, and the channel sends him back to the square.
village.waystonePlace = { -4, 0 }

-- Eight corners about (0, 0) on a circle of the radius, at the height: a side faces each way along x and z.
local function octagon(radius, height)
    local corners = {}
    for index = 0, 7 do
        local angle = index * math.pi / 4 + math.pi / 8
        corners[index + 1] = { radius * math.cos(angle), height, radius * math.sin(angle) }
    end
    return corners
end

-- Adds a triangle or a quad to the lists, turned so that it faces `outward` as the paths' faces are, with its uv in
-- metres: across the top, and along the sides.
local function addFace(lists, corners, outward)
    local a, b, c = corners[1], corners[2], corners[3]
    local p, q = { b[1] - a[1], b[2] - a[2], b[3] - a[3] }, { c[1] - a[1], c[2] - a[2], c[3] - a[3] }
    local normal = { p[2] * q[3] - p[3] * q[2], p[3] * q[1] - p[1] * q[3], p[1] * q[2] - p[2] * q[1] }
    if normal[1] * outward[1] + normal[2] * outward[2] + normal[3] * outward[3] < 0 then
        local reversed = {}
        for index = #corners, 1, -1 do reversed[#reversed + 1] = corners[index] end
        corners = reversed
    end
    local first = #lists.vertices
    for _, at in ipairs(corners) do
        lists.vertices[#lists.vertices + 1] = at
        lists.normals[#lists.normals + 1] = outward
        lists.uv[#lists.uv + 1] = outward[2] ~= 0 and { at[1], at[3] } or { at[1] + at[3], at[2] }
    end
    local order = #corners == 3 and { 0, 1, 2 } or { 0, 1, 2, 2, 3, 0 }
    for _, offset in ipairs(order) do lists.indices[#lists.indices + 1] = first + offset end
end

local function meshOf(lists)
    return { vertices = lists.vertices, normals = lists.normals, uv = lists.uv,
             subMeshes = { { indices = lists.indices } } }
end

-- The waystone's slab: eight-sided, as wide as the reach within which a player channels, and as low as a step that no
-- foot has to climb. Its rune, a band of light inlaid round it and a mark at its middle, stands a hair above it.
local WAYSTONE_RADIUS, WAYSTONE_TOP, RUNE_ABOVE = 1, 0.05, 0.01
local RUNE_BAND, RUNE_MARK = { 0.68, 0.8 }, 0.2
-- The ring of low stones round it, each its angle round the slab in degrees, its size and its own turn: ankle-high, so
-- that a foot that passes through one is hardly seen to.
local KERB_RADIUS = 1.22
local KERBS = {
    { 0, { 0.3, 0.14, 0.22 }, 8 }, { 47, { 0.24, 0.17, 0.2 }, -20 }, { 88, { 0.32, 0.12, 0.2 }, 3 },
    { 136, { 0.26, 0.16, 0.22 }, 30 }, { 178, { 0.3, 0.15, 0.2 }, -6 }, { 226, { 0.22, 0.13, 0.24 }, 18 },
    { 270, { 0.3, 0.16, 0.2 }, -12 }, { 313, { 0.26, 0.12, 0.22 }, 25 },
}

local function slab()
    local lists = { vertices = {}, normals = {}, uv = {}, indices = {} }
    local top, bottom = octagon(WAYSTONE_RADIUS, WAYSTONE_TOP), octagon(WAYSTONE_RADIUS, 0)
    for index = 1, 8 do
        local following = index % 8 + 1
        addFace(lists, { { 0, WAYSTONE_TOP, 0 }, top[index], top[following] }, { 0, 1, 0 })
        local middle = (index - 0.5) * math.pi / 4 + math.pi / 8
        addFace(lists, { bottom[index], top[index], top[following], bottom[following] },
                { math.cos(middle), 0, math.sin(middle) })
    end
    return meshOf(lists)
end

local function rune()
    local lists = { vertices = {}, normals = {}, uv = {}, indices = {} }
    local height = WAYSTONE_TOP + RUNE_ABOVE
    local inner, outer, mark = octagon(RUNE_BAND[1], height), octagon(RUNE_BAND[2], height), octagon(RUNE_MARK, height)
    for index = 1, 8 do
        local following = index % 8 + 1
        addFace(lists, { inner[index], outer[index], outer[following], inner[following] }, { 0, 1, 0 })
        addFace(lists, { { 0, height, 0 }, mark[index], mark[following] }, { 0, 1, 0 })
    end
    return meshOf(lists)
end

-- The waystone: the slab with its rune, which glows by day and brighter by night, and the ring of low stones round it,
-- so that from across the square it reads as a place to step on. The slab casts no shadow, which would be a broken
-- line at its foot, and nothing of it has a collider: it changes no walk and no camera.
function village.waystone(name, x, z)
    local kerbs = {}
    for index, kerb in ipairs(KERBS) do
        local angle = math.rad(kerb[1])
        kerbs[index] = block("Kerb" .. index, "Mat/Stone.mat",
                             { KERB_RADIUS * math.cos(angle), kerb[2][2] / 2, KERB_RADIUS * math.sin(angle) }, kerb[2],
                             { 0, kerb[3] - kerb[1], 0 })
    end
    return Object(name) {
        position = { x, 0, z },
        Object "Slab" { MeshRenderer { mesh = slab(), sharedMaterials = { "Mat/Stone.mat" }, castShadows = false } },
        Object "Rune" { MeshRenderer { mesh = rune(), sharedMaterials = { "Mat/Rune.mat" }, castShadows = false } },
        kerbs,
    }
end

-- A few motes that rise off the waystone's rune, for as long as the scene lasts.
function village.waystoneMotes(name, x, z)
    -- A circle emits in its own plane, z = 0, which this turns onto the ground.
    return Object(name) {
        position = { x, WAYSTONE_TOP + 0.05, z }, rotation = { 90, 0, 0 },
        ParticleSystem {
            main = { duration = 2, loop = true, prewarm = true, startLifetime = { 1.8, 0.3 }, startSpeed = { 0.05 },
                     startSize = { 0.12, 0.4 }, startColor = "#b0ecff", space = "World" },
            emission = { rateOverTime = { 5 } },
            shape = { kind = "Circle", radius = (RUNE_BAND[1] + RUNE_BAND[2]) / 2, thickness = 0.1 },
            overLifetime = { color = { keys = { { time = 0, color = "#ffffff00" }, { time = 0.2, color = "#ffffffff" },
                                                { time = 1, color = "#ffffff00" } } },
                             velocity = { 0, 0.45, 0 } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    }
end

-- The ground that a player walks, in metres from the square: to the north, west and south just past the farthest of
-- the development server's bots' circles, and to the ground's east edge beyond the meadow. The air walls of the
-- scene's colliders stand outside it, the fence along it, and the mini map paints it.
village.walk = { west = -27, east = 40, south = -27, north = 27 }

-- A post-and-rail fence of split wood along the edge of the walkable ground, so that a player sees where the air wall
-- will stop him: it stands just outside the line, where his body comes to rest against the wall. Each side is one
-- mesh, so that the whole fence costs four draws, and fades while it stands between the camera and the player, as a
-- camera that backs out over the edge looks in at him across it. It has no collider of its own: the air walls stop a
-- walk there already, and neither the camera's probe nor the navigation mesh is to change for it.
local FENCE_OUT, FENCE_POST_APART = 0.1, 2.5
local FENCE_POST, FENCE_HEIGHT = { 0.13, 1.05, 0.13 }, 1.05
local FENCE_RAILS, FENCE_RAIL = { 0.45, 0.85 }, { 0.07, 0.1 }

-- Adds a box to the lists, its faces turned outward as the paths' are, and their uv in metres, so that the wood's grain
-- keeps its size.
local function addBox(lists, centre, size)
    for axis = 1, 3 do
        for _, side in ipairs { -1, 1 } do
            local u, v = axis % 3 + 1, (axis + 1) % 3 + 1
            local outward = { 0, 0, 0 }
            outward[axis] = side
            local corners = {}
            for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, 1 }, { 1, -1 } } do
                local at = { centre[1], centre[2], centre[3] }
                at[axis] = at[axis] + side * size[axis] / 2
                at[u] = at[u] + corner[1] * size[u] / 2
                at[v] = at[v] + corner[2] * size[v] / 2
                corners[#corners + 1] = at
            end
            local a, b, c = corners[1], corners[2], corners[3]
            local p, q = { b[1] - a[1], b[2] - a[2], b[3] - a[3] }, { c[1] - a[1], c[2] - a[2], c[3] - a[3] }
            local normal = { p[2] * q[3] - p[3] * q[2], p[3] * q[1] - p[1] * q[3], p[1] * q[2] - p[2] * q[1] }
            if normal[axis] * side < 0 then corners = { corners[4], corners[3], corners[2], corners[1] } end
            local first = #lists.vertices
            for _, at in ipairs(corners) do
                lists.vertices[#lists.vertices + 1] = at
                lists.normals[#lists.normals + 1] = outward
                lists.uv[#lists.uv + 1] = { at[u] + at[axis], at[v] }
            end
            for _, offset in ipairs { 0, 1, 2, 2, 3, 0 } do lists.indices[#lists.indices + 1] = first + offset end
        end
    end
end

-- One side of the fence from (x0, z0) to (x1, z1), along x or along z.
local function fenceSide(name, x0, z0, x1, z1)
    local lists = { vertices = {}, normals = {}, uv = {}, indices = {} }
    local length = math.max(math.abs(x1 - x0), math.abs(z1 - z0))
    local posts = math.ceil(length / FENCE_POST_APART)
    for index = 0, posts do
        local share = index / posts
        addBox(lists, { x0 + (x1 - x0) * share, FENCE_HEIGHT / 2, z0 + (z1 - z0) * share }, FENCE_POST)
    end
    local alongX = math.abs(x1 - x0) > math.abs(z1 - z0)
    for _, height in ipairs(FENCE_RAILS) do
        local size = alongX and { length, FENCE_RAIL[2], FENCE_RAIL[1] } or { FENCE_RAIL[1], FENCE_RAIL[2], length }
        addBox(lists, { (x0 + x1) / 2, height, (z0 + z1) / 2 }, size)
    end
    return Object(name) {
        FadeInSight {},
        MeshRenderer {
            mesh = { vertices = lists.vertices, normals = lists.normals, uv = lists.uv,
                     subMeshes = { { indices = lists.indices } } },
            sharedMaterials = { "Mat/Wood.mat" },
        },
    }
end

function village.fence(name)
    local walk = village.walk
    local west, east = walk.west - FENCE_OUT, walk.east + FENCE_OUT
    local south, north = walk.south - FENCE_OUT, walk.north + FENCE_OUT
    return Object(name) {
        fenceSide("North", west, north, east, north),
        fenceSide("South", west, south, east, south),
        fenceSide("West", west, south, west, north),
        fenceSide("East", east, south, east, north),
    }
end

-- A slab of grass at the bottom of the world, which casts no shadow: the sun shines on it from above, so its shadow
-- falls only inside it and under it, where nothing is seen, and the shadow map's bias keeps its own top lit as it
-- keeps everything that stands on it (a look-up off a surface goes under the top by less than that bias). Drawn into
-- the sun's shadow maps it would change no pixel, and it covers most of what they draw. Its material's queue (2020)
-- draws it after every other opaque draw, and the paths' (2010) just before it, so that the renderer's depth test
-- spares them the pixels that houses, trees and bodies cover, which it would otherwise shade and then have drawn
-- over; the picture is the same, since each pixel keeps the nearest surface whatever the order.
local function ground(name, position, scale)
    return Object(name) { position = position, scale = scale, shadowless("Cube", "Mat/Ground.mat") }
end

-- Everything that the village shows by day and by night alike.
function village.scenery()
    return Object "Village" {
        ground("Fields", { 0, -0.06, 0 }, { 400, 0.1, 400 }),
        ground("Ground", { 0, -0.05, 0 }, { 80, 0.1, 80 }),
        village.paths("Paths", "Mat/Path.mat", { { -1.5, -20, 1.5, 20 }, { -15, 2.75, 15, 5.25 } }, 0.02),
        village.house("House of the elder", -7, 10, 90, "Mat/Plaster.mat", "Mat/RoofRed.mat"),
        village.house("Smithy", 7, 10, -90, "Mat/Plaster.mat", "Mat/RoofSlate.mat"),
        village.house("Tea house", -8, -4, 90, "Mat/Plaster.mat", "Mat/RoofSlate.mat"),
        village.house("Store", 8, -4, -90, "Mat/Plaster.mat", "Mat/RoofRed.mat"),
        village.tree("Old pine", -3, 16, 3.5, 2.7), village.tree("Pine", 4, 17, 3), village.tree("Maple", -13, 3, 2.6),
        village.tree("Cedar", 13, 2, 3.2), village.tree("Willow", -12, -10, 2.8), village.tree("Birch", 12, -11, 3),
        village.steps("Shrine steps", 0, -16, 5),
        village.fence("Fence"),
        village.waystone("Waystone", table.unpack(village.waystonePlace)),
        block("Shrine", "Mat/RoofRed.mat", { 0, 2.4, -19.5 }, { 3, 1.6, 2 }),
        village.lantern("Lantern by the elder", table.unpack(village.lanterns[1])),
        village.lantern("Lantern by the smithy", table.unpack(village.lanterns[2])),
        village.lantern("Lantern of the shrine steps left", table.unpack(village.lanterns[3])),
        village.lantern("Lantern of the shrine steps right", table.unpack(village.lanterns[4])),
        village.lantern("Lantern of the shrine left", table.unpack(village.lanterns[5])),
        village.lantern("Lantern of the shrine right", table.unpack(village.lanterns[6])),
    }
end

return village
