-- The ninjas and villagers: a skinned body over the skeleton of ninja_rig, for the role screen's stage and for the
-- units in the world. Positions are in metres, standing on y = 0 and facing +z.
local rig = require "ninja_rig"

local ninja = {}

local MESHES = {
    ninja = "Prefab/Character/Mesh/Ninja.mesh", villager = "Prefab/Character/Mesh/Villager.mesh",
    elder = "Prefab/Character/Mesh/Elder.mesh",
}

-- `look` gives the body ("ninja", "villager" or "elder") and the materials below assets/ of its cloth, its accents (scarf,
-- sash, headband, hat) and, optionally, of its skin, its dark parts and its metal.
local function skin(look)
    return Object "Body" {
        SkinnedMeshRenderer {
            mesh = MESHES[look.body or "ninja"],
            sharedMaterials = { look.cloth, look.accent, look.skin or "Mat/Skin.mat", look.dark or "Mat/Dark.mat",
                                look.metal or "Mat/Steel.mat" },
            bones = rig.rendererBones(), rootBone = "../" .. rig.path["Bip001"], quality = "TwoBones",
        },
    }
end

-- A ninja that stands at ease, for a stage.
function ninja.body(name, look)
    return Object(name) {
        rig.objects(),
        skin(look),
        ClipPlayer { clip = (require "ninja_motion").stand },
        Object "Headpoint" { position = { 0, 2.05, 0 } },
    }
end

-- The weapon points of a ninja's right hand: a blade held point down along the forearm, hidden until a clip shows it.
local function weaponPoints()
    return {
        ["Bip001 R Hand"] = {
            Object "WQ" {
                Object "R_WQ_1" {
                    active = false,
                    Object "Blade" {
                        position = { 0, -0.3, 0.04 }, scale = { 0.035, 0.6, 0.012 },
                        MeshRenderer { mesh = "Cube", sharedMaterials = { "Mat/Steel.mat" } },
                    },
                    Object "Grip" {
                        position = { 0, 0.02, 0.04 }, scale = { 0.03, 0.12, 0.03 },
                        MeshRenderer { mesh = "Cube", sharedMaterials = { "Mat/Dark.mat" } },
                    },
                },
            },
        },
    }
end

-- A unit's model: the body and its animator, its round shadow, the ring shown under a target, and the sphere that
-- clicks hit. The head-up display hangs from "Headpoint", effects from "Hitpoint" and the bones; a ninja's weapon from
-- its right hand's "WQ/R_WQ_1", and its enchant effect from "WQ_2" at the root. An NPC's model (`look.npc`) is also
-- tapped: a tap picks the unit whose model root holds the collider that it hits, tagged "NPC", so the root carries
-- one of its own, from the feet to the top of the head, where a finger lands as often as on the body, and as wide as
-- the sphere that hits strike: a tap on a walking NPC lands a little behind him on a slow frame.
function ninja.unit(name, look)
    local ninjaBody = (look.body or "ninja") == "ninja"
    local unit = Object(name) {
        layer = "Player",
        tag = look.npc and "NPC" or nil,
        look.npc and CapsuleCollider { center = { 0, 1.05, 0 }, radius = 0.6, height = 2.3 } or false,
        Animator { controller = not ninjaBody and (require "ninja_motion").villagerController
                                   or (require "ninja_motion").controller },
        rig.objects(ninjaBody and weaponPoints() or nil),
        skin(look),
        Object "Headpoint" { position = { 0, 2.05, 0 } },
        Object "Hitpoint" { position = { 0, 1.1, 0 } },
        Object "CircleShadow" {
            position = { 0, 0.02, 0 }, scale = { 0.8, 0.01, 0.8 },
            MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/Shadow.mat" }, castShadows = false },
        },
        Object "target" { active = false, position = { 0, 0.03, 0 }, scale = { 1.2, 0.01, 1.2 },
            MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/LeafScarf.mat" }, castShadows = false } },
        Object "CollisionSphere" { position = { 0, 1, 0 }, SphereCollider { radius = 0.6 } },
        -- The arc of a cut before the chest, slanting down from the right; the cuts' clips grow it for a moment at
        -- their hits.
        Object "Slash" {
            position = { 0, 1.1, 0.1 }, rotation = { 0, 0, -20 }, scale = { 0, 0, 0 },
            Object "Arc" {
                rotation = { 75, 0, 0 },
                MeshRenderer { mesh = "Quad", sharedMaterials = { "Mat/Effect/Slash.mat" }, castShadows = false },
                -- Its other side, for a camera below it.
                Object "Back" {
                    rotation = { 0, 180, 0 },
                    MeshRenderer { mesh = "Quad", sharedMaterials = { "Mat/Effect/Slash.mat" }, castShadows = false },
                },
            },
        },
    }
    if ninjaBody then
        -- Where a weapon's enchant effect hangs: along the blade of the right hand held at rest.
        table.insert(unit.children, Object "WQ" { position = { 0.21, 0.62, 0.05 } })
        table.insert(unit.children, Object "WQ_2" { position = { 0.21, 0.62, 0.05 } })
    end
    return unit
end

return ninja
