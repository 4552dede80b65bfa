-- A low-poly ninja of primitives, in the colours of its village, for the stage and for the units until the
-- generated skinned models come. Positions are in metres, standing on y = 0.
local ninja = {}

local function part(name, mesh, material, position, scale)
    return Object(name) {
        position = position, scale = scale,
        MeshRenderer { mesh = mesh, sharedMaterials = { material } },
    }
end

-- `cloth` and `scarf` are materials below assets/.
function ninja.body(name, cloth, scarf)
    return Object(name) {
        part("Legs", "Cube", cloth, { 0, 0.45, 0 }, { 0.42, 0.9, 0.3 }),
        part("Torso", "Cube", cloth, { 0, 1.2, 0 }, { 0.55, 0.65, 0.34 }),
        part("Scarf", "Cube", scarf, { 0, 1.5, 0 }, { 0.6, 0.14, 0.4 }),
        part("Head", "Sphere", "Mat/Skin.mat", { 0, 1.78, 0 }, { 0.38, 0.38, 0.38 }),
        part("Band", "Cube", scarf, { 0, 1.86, 0 }, { 0.4, 0.08, 0.4 }),
        Object "Headpoint" { position = { 0, 2.2, 0 } },
    }
end

-- A unit's model: the body, its round shadow, the ring shown under a target and the sphere that clicks hit.
function ninja.unit(name, cloth, scarf)
    return Object(name) {
        layer = "Player",
        Animator { controller = (require "ninja_motion").controller },
        ninja.body("Model", cloth, scarf),
        Object "Headpoint" { position = { 0, 2.2, 0 } },
        Object "CircleShadow" {
            position = { 0, 0.02, 0 }, scale = { 0.9, 0.01, 0.9 },
            MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/Shadow.mat" }, castShadows = false },
        },
        Object "target" { active = false, position = { 0, 0.03, 0 }, scale = { 1.2, 0.01, 1.2 },
            MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/LeafScarf.mat" }, castShadows = false } },
        Object "CollisionSphere" { position = { 0, 1, 0 }, SphereCollider { radius = 0.6 } },
    }
end

return ninja
