-- The ninjas and villagers: a skinned body over the skeleton of ninja_rig, for the role screen's stage and for the
-- units in the world. Positions are in metres, standing on y = 0 and facing +z.
local rig = require "ninja_rig"
local pieces = (require "ninja_mesh").PIECES
local order = (require "ninja_mesh").ORDER
local under = (require "ninja_mesh").UNDER
local shadowless = require "shadowless"

local ninja = {}

local MESHES = {
    villager = "Prefab/Character/Mesh/Villager.mesh",
    elder = "Prefab/Character/Mesh/Elder.mesh",
    woman = "Prefab/Character/Mesh/VillageWoman.mesh",
}

-- In the order of the sub-meshes of a body, or of the costume piece `piece`.
local function materials(look, piece)
    local all = { look.cloth, look.accent, look.skin or "Mat/Skin.mat", look.dark or "Mat/Dark.mat",
                  look.metal or "Mat/Steel.mat" }
    local ordered = {}
    for index, material in ipairs(order[piece or "Body"]) do ordered[index] = all[material] end
    return ordered
end

local function renderer(mesh, look, piece)
    return SkinnedMeshRenderer {
        mesh = mesh, sharedMaterials = materials(look, piece),
        bones = rig.rendererBones(), rootBone = "../" .. rig.path["Bip001"], quality = "TwoBones",
    }
end

-- `look` gives the body ("ninja", "villager", "woman" or "elder") and the materials below assets/ of its cloth, its accents (scarf,
-- sash, headband, hat) and, optionally, of its skin, its dark parts and its metal. A ninja is dressed in costume
-- pieces, each an object of its own that a costume shows, hides or colours by its name (tables/fashion_part), over
-- the plain suit "Under" that shows where the "Body" piece is cut away. The suit starts inactive, as the client
-- wants it under a whole body piece, and the client shows it when the piece is cut; a villager is one body.
local function skin(look)
    if (look.body or "ninja") ~= "ninja" then return { Object "Body" { renderer(MESHES[look.body], look) } } end
    local made = {}
    for _, piece in ipairs { under, table.unpack(pieces) } do
        made[#made + 1] = Object(piece) {
            active = piece ~= under, renderer("Prefab/Character/Mesh/Ninja" .. piece .. ".mesh", look, piece),
        }
    end
    return made
end

-- The short sword in its sheath across the back, its grip over the right shoulder, placed from the point "BackPoint"
-- on the upper spine. Worn in the world as an attachment (Prefab/Character/Attach/Sheath), and part of the stage's
-- and the dressing room's models.
function ninja.sheath(look)
    local tilt = 35
    local spine = rig.position["Bip001 Spine3"]
    local along = { -math.sin(math.rad(tilt)), math.cos(math.rad(tilt)) }
    local function piece(name, distance, size, material)
        return Object(name) {
            position = { along[1] * distance - spine[1], 1.2 + along[2] * distance - spine[2], -0.15 - spine[3] },
            rotation = { 0, 0, tilt }, scale = size,
            MeshRenderer { mesh = "Cube", sharedMaterials = { material } },
        }
    end
    return Object "Sheath" {
        piece("Scabbard", -0.06, { 0.055, 0.62, 0.03 }, look.dark or "Mat/Dark.mat"),
        piece("Guard", 0.26, { 0.1, 0.025, 0.05 }, look.metal or "Mat/Steel.mat"),
        piece("Grip", 0.36, { 0.034, 0.17, 0.034 }, look.accent),
        piece("Pommel", 0.455, { 0.045, 0.025, 0.045 }, look.metal or "Mat/Steel.mat"),
    }
end

-- The points that a ninja's attachments and jewelry hang from: "BackPoint" on the upper spine (the sheath) and
-- "CharmPoint" at the sash's left front (a charm). `withSheath` hangs the sheath there itself.
local function hangingPoints(look, withSheath)
    return {
        ["Bip001 Spine3"] = { Object "BackPoint" { withSheath and ninja.sheath(look) or nil } },
        ["Bip001 Pelvis"] = { Object "CharmPoint" { position = { -0.11, 0.07, 0.12 } } },
    }
end

local function merge(...)
    local all = {}
    for _, extras in ipairs { ... } do
        for bone, list in pairs(extras) do
            all[bone] = all[bone] or {}
            for _, object in ipairs(list) do table.insert(all[bone], object) end
        end
    end
    return all
end

-- A ninja that stands at ease, for a stage, its sheath on its back. `animated` gives it an animator for the role
-- screen's driver to play, in place of the one clip that it stands by.
function ninja.body(name, look, animated)
    return Object(name) {
        rig.objects(hangingPoints(look, true)),
        skin(look),
        animated and Animator { controller = (require "ninja_motion").controller }
            or ClipPlayer { clip = (require "ninja_motion").stand },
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
-- its right hand's "WQ/R_WQ_1", and its enchant effect from "WQ_2" at the root, which the clips keep on the sheathed
-- blade. A ninja's sheath comes as an attachment, unless `look.sheath` puts it on the model itself. An NPC's model
-- (`look.npc`) is also tapped: a tap picks the unit whose model root holds the collider that it hits, tagged "NPC", so
-- the root carries one of its own, from the feet to the top of the head, where a finger lands as often as on the body,
-- and as wide as the sphere that hits strike: a tap on a walking NPC lands a little behind him on a slow frame.
function ninja.unit(name, look)
    local ninjaBody = (look.body or "ninja") == "ninja"
    local unit = Object(name) {
        layer = "Player",
        tag = look.npc and "NPC" or nil,
        look.npc and CapsuleCollider { center = { 0, 1.05, 0 }, radius = 0.6, height = 2.3 } or false,
        Animator { controller = not ninjaBody and (require "ninja_motion").villagerController
                                   or (require "ninja_motion").controller },
        rig.objects(ninjaBody and merge(weaponPoints(), hangingPoints(look, look.sheath)) or nil),
        skin(look),
        Object "Headpoint" { position = { 0, 2.05, 0 } },
        Object "Hitpoint" { position = { 0, 1.1, 0 } },
        Object "CircleShadow" {
            position = { 0, 0.02, 0 }, scale = { 0.8, 0.01, 0.8 },
            shadowless("Sphere", "Mat/Shadow.mat"),
        },
        Object "target" { active = false, position = { 0, 0.03, 0 }, scale = { 1.2, 0.01, 1.2 },
            shadowless("Sphere", "Mat/LeafScarf.mat") },
        Object "CollisionSphere" { position = { 0, 1, 0 }, SphereCollider { radius = 0.6 } },
        -- The arc of a cut before the chest, slanting down from the right; the cuts' clips grow it for a moment at
        -- their hits.
        Object "Slash" {
            position = { 0, 1.1, 0.1 }, rotation = { 0, 0, -20 }, scale = { 0, 0, 0 },
            Object "Arc" {
                rotation = { 75, 0, 0 },
                shadowless("Quad", "Mat/Effect/Slash.mat"),
                -- Its other side, for a camera below it.
                Object "Back" {
                    rotation = { 0, 180, 0 },
                    shadowless("Quad", "Mat/Effect/Slash.mat"),
                },
            },
        },
    }
    if ninjaBody then
        -- Where a weapon's enchant effect hangs: along the blade sheathed on the back, where the clips carry it.
        table.insert(unit.children, Object "WQ" { position = (require "ninja_motion").BLADE })
        table.insert(unit.children, Object "WQ_2" { position = (require "ninja_motion").BLADE })
    end
    return unit
end

-- The dressing room's ninja: the body with its weapon points and sheath, animated like a unit, and the point that the
-- camera looks at.
function ninja.dressing(name, look)
    return Object(name) {
        Animator { controller = (require "ninja_motion").controller },
        rig.objects(merge(weaponPoints(), hangingPoints(look, true))),
        skin(look),
        Object "LookAtPoint" { position = { 0, 1.1, 0 } },
        Object "WQ" { position = (require "ninja_motion").BLADE },
    }
end

return ninja
