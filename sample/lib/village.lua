-- The pieces of the village, placed by hand in metres: houses with roofs, trees, steps and a well. Everything stands
-- within the +-327 m that the wire's coordinates reach.
local village = {}

local function block(name, material, position, scale, rotation)
    return Object(name) {
        position = position, scale = scale, rotation = rotation,
        MeshRenderer { mesh = "Cube", sharedMaterials = { material } },
    }
end
village.block = block

function village.house(name, x, z, turn, wall, roof)
    return Object(name) {
        position = { x, 0, z }, rotation = { 0, turn, 0 },
        block("Walls", wall, { 0, 1.4, 0 }, { 4, 2.8, 3.2 }),
        block("Door", "Mat/Wood.mat", { 0, 0.9, 1.61 }, { 0.9, 1.8, 0.05 }),
        block("Roof left", roof, { -1.05, 3.25, 0 }, { 2.6, 0.18, 3.8 }, { 0, 0, 35 }),
        block("Roof right", roof, { 1.05, 3.25, 0 }, { 2.6, 0.18, 3.8 }, { 0, 0, -35 }),
    }
end

function village.tree(name, x, z, height)
    return Object(name) {
        position = { x, 0, z },
        block("Trunk", "Mat/Wood.mat", { 0, height / 2, 0 }, { 0.35, height, 0.35 }),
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

return village
