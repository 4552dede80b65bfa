-- The meadow's boars: a low four-legged body over a skeleton of its own, its motions and its unit model. Metres, with
-- the hooves on y = 0 and the snout towards +z; "L" is the boar's own left, towards -x. The bones carry the names that
-- the client's model points look up: the front legs are the "arms" and the hind legs the "legs" of that naming, so
-- hand and foot points fall on the hooves and the head point on the head.
local mesh = require "ninja_mesh"
local motion = require "ninja_motion"
local shadowless = require "shadowless"

local boar = {}

-- Parent first. `at` is the place relative to the parent; every bone rests unrotated.
local BONES = {
    { name = "Bone001", at = { 0, 0, 0 } },
    { name = "Dummy001", parent = "Bone001", at = { 0, 0, 0 } },
    { name = "Bip001", parent = "Dummy001", at = { 0, 0.52, 0 } },
    { name = "Bip001 Pelvis", parent = "Bip001", at = { 0, 0, -0.22 } },
    { name = "Bip001 Tail", parent = "Bip001 Pelvis", at = { 0, 0.08, -0.2 } },
    { name = "Bip001 Spine", parent = "Bip001 Pelvis", at = { 0, 0.02, 0.22 } },
    { name = "Bip001 Spine1", parent = "Bip001 Spine", at = { 0, 0.02, 0.2 } },
    { name = "Bip001 Neck", parent = "Bip001 Spine1", at = { 0, 0.02, 0.14 } },
    { name = "Bip001 Head", parent = "Bip001 Neck", at = { 0, -0.02, 0.1 } },
}
for _, side in ipairs { { "L", -1 }, { "R", 1 } } do
    local s, x = side[1], side[2]
    local function add(name, parent, at) BONES[#BONES + 1] = { name = "Bip001 " .. s .. " " .. name, parent = parent, at = at } end
    add("UpperArm", "Bip001 Spine1", { 0.13 * x, -0.08, 0 })
    add("Forearm", "Bip001 " .. s .. " UpperArm", { 0, -0.22, 0 })
    add("Hand", "Bip001 " .. s .. " Forearm", { 0, -0.23, 0 })
    add("Thigh", "Bip001 Pelvis", { 0.13 * x, -0.04, 0.02 })
    add("Calf", "Bip001 " .. s .. " Thigh", { 0, -0.23, 0 })
    add("Foot", "Bip001 " .. s .. " Calf", { 0, -0.22, 0 })
end

local index, path, position = {}, {}, {}
for i, bone in ipairs(BONES) do
    index[bone.name] = i - 1
    local parent = bone.parent and position[bone.parent] or { 0, 0, 0 }
    position[bone.name] = { parent[1] + bone.at[1], parent[2] + bone.at[2], parent[3] + bone.at[3] }
    path[bone.name] = bone.parent and path[bone.parent] .. "/" .. bone.name or bone.name
end
local REST_HEIGHT = position["Bip001"][2]

local function skeleton()
    local made = {}
    for _, bone in ipairs(BONES) do
        made[bone.name] = Object(bone.name) { position = bone.at }
        if bone.parent then table.insert(made[bone.parent].children, made[bone.name]) end
    end
    return made["Bone001"]
end

-- ---- The body: faceted boxes, a hide, a bristled ridge, a pale snout, dark hooves and ivory tusks.

local HIDE, BRISTLE, SNOUT, DARK, TUSK = mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.DARK, mesh.METAL

-- `dog` gives the treasure dog's body on the same bones: leaner, with no tusks or bristled ridge, upright ears, a
-- pale muzzle and chest, and a longer tail; its second material is the ears', its last the pale coat's.
function boar.mesh(dog)
    local b = mesh.builder(index)
    local lean = dog and 0.72 or 1
    b:box(HIDE, { 0, 0.55, -0.25 }, { 0.4 * lean, 0.4 * lean, 0.34 }, "Bip001 Pelvis")
    b:box(HIDE, { 0, 0.57, 0 }, { 0.44 * lean, 0.44 * lean, 0.3 }, { "Bip001 Pelvis", "Bip001 Spine", 0.5 })
    b:box(HIDE, { 0, 0.6, 0.2 }, { 0.46 * lean, 0.5 * lean, 0.28 }, "Bip001 Spine1")
    if dog then
        b:box(TUSK, { 0, 0.5, 0.3 }, { 0.2, 0.22, 0.06 }, "Bip001 Spine1")
        b:box(HIDE, { 0, 0.7, 0.38 }, { 0.22, 0.26, 0.16 }, "Bip001 Neck", 0, -20)
        b:box(HIDE, { 0, 0.78, 0.48 }, { 0.24, 0.22, 0.22 }, "Bip001 Head")
        b:box(TUSK, { 0, 0.73, 0.64 }, { 0.13, 0.11, 0.14 }, "Bip001 Head")
        b:box(DARK, { 0, 0.76, 0.715 }, { 0.06, 0.05, 0.03 }, "Bip001 Head")
    else
        b:box(BRISTLE, { 0, 0.86, 0.1 }, { 0.12, 0.08, 0.52 }, { "Bip001 Spine", "Bip001 Spine1", 0.5 })
        b:box(BRISTLE, { 0, 0.8, -0.24 }, { 0.1, 0.05, 0.3 }, "Bip001 Pelvis")
        b:box(HIDE, { 0, 0.6, 0.36 }, { 0.36, 0.38, 0.14 }, "Bip001 Neck")
        b:box(HIDE, { 0, 0.55, 0.48 }, { 0.3, 0.3, 0.22 }, "Bip001 Head", 0, 15)
        b:box(SNOUT, { 0, 0.48, 0.63 }, { 0.18, 0.16, 0.16 }, "Bip001 Head", 0, 15)
        b:box(DARK, { 0, 0.455, 0.715 }, { 0.12, 0.08, 0.02 }, "Bip001 Head", 0, 15)
    end
    for _, x in ipairs { -1, 1 } do
        if dog then
            b:box(DARK, { 0.09 * x, 0.83, 0.56 }, { 0.03, 0.03, 0.04 }, "Bip001 Head")
            b:box(BRISTLE, { 0.08 * x, 0.95, 0.44 }, { 0.07, 0.14, 0.04 }, "Bip001 Head", 10 * x)
        else
            b:box(TUSK, { 0.085 * x, 0.5, 0.68 }, { 0.03, 0.13, 0.03 }, "Bip001 Head", -20 * x, 25)
            b:box(DARK, { 0.13 * x, 0.6, 0.54 }, { 0.03, 0.04, 0.05 }, "Bip001 Head")
            b:box(BRISTLE, { 0.11 * x, 0.73, 0.42 }, { 0.08, 0.13, 0.04 }, "Bip001 Head", -25 * x)
        end
        local s = x < 0 and "L" or "R"
        local function bone(name) return "Bip001 " .. s .. " " .. name end
        b:box(HIDE, { 0.13 * x, 0.38, 0.2 }, { 0.13, 0.22, 0.14 }, bone("UpperArm"))
        b:box(HIDE, { 0.13 * x, 0.16, 0.2 }, { 0.09, 0.22, 0.1 }, bone("Forearm"))
        b:box(DARK, { 0.13 * x, 0.035, 0.21 }, { 0.1, 0.07, 0.12 }, bone("Hand"))
        b:box(HIDE, { 0.13 * x, 0.37, -0.2 }, { 0.15, 0.24, 0.18 }, bone("Thigh"))
        b:box(HIDE, { 0.13 * x, 0.15, -0.21 }, { 0.09, 0.22, 0.1 }, bone("Calf"))
        b:box(DARK, { 0.13 * x, 0.035, -0.2 }, { 0.1, 0.07, 0.12 }, bone("Foot"))
    end
    if dog then
        b:box(HIDE, { 0, 0.7, -0.5 }, { 0.05, 0.05, 0.3 }, "Bip001 Tail", 0, 35)
    else
        b:box(BRISTLE, { 0, 0.58, -0.45 }, { 0.04, 0.16, 0.04 }, "Bip001 Tail", 0, -20)
    end

    local bindPoses = {}
    for i, bone in ipairs(BONES) do
        local p = position[bone.name]
        bindPoses[i] = { m = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p[1], -p[2], -p[3], 1 } }
    end
    local subMeshes = {}
    for i, indices in ipairs(b.parts) do subMeshes[i] = { indices = indices } end
    return { vertices = b.vertices, normals = b.normals, boneWeights = b.boneWeights, bindPoses = bindPoses,
             subMeshes = subMeshes }
end

-- ---- The motions. Poses turn bones by short names ({ x, y, z } degrees; +x swings what hangs below a bone
-- backwards and tips what points forward down); `Body` turns the whole body and `lift` raises it from rest.

local SHORT = { Body = "Bip001", Pelvis = "Bip001 Pelvis", Tail = "Bip001 Tail", Spine = "Bip001 Spine",
                Chest = "Bip001 Spine1", Neck = "Bip001 Neck", Head = "Bip001 Head" }
for _, s in ipairs { "L", "R" } do
    SHORT[s .. "Front"], SHORT[s .. "FrontLow"] = "Bip001 " .. s .. " UpperArm", "Bip001 " .. s .. " Forearm"
    SHORT[s .. "Hind"], SHORT[s .. "HindLow"] = "Bip001 " .. s .. " Thigh", "Bip001 " .. s .. " Calf"
end

local function clip(name, length, loop, keys)
    local bones, seen = {}, {}
    for _, key in ipairs(keys) do
        for bone in pairs(key[2]) do
            if bone ~= "lift" and not seen[bone] then
                assert(SHORT[bone], "no bone " .. bone)
                seen[bone] = true
                bones[#bones + 1] = bone
            end
        end
    end
    table.sort(bones)
    local times, heights = {}, {}
    for i, key in ipairs(keys) do
        times[i] = key[1]
        for _, value in ipairs { 0, REST_HEIGHT + (key[2].lift or 0), 0 } do heights[#heights + 1] = value end
    end
    local tracks = {}
    for _, bone in ipairs(bones) do
        local values = {}
        for _, key in ipairs(keys) do
            local turn = key[2][bone] or { 0, 0, 0 }
            for axis = 1, 3 do values[#values + 1] = turn[axis] or 0 end
        end
        tracks[#tracks + 1] = { path = path[SHORT[bone]], property = "EulerAngles", times = times, values = values }
    end
    tracks[#tracks + 1] = { path = path["Bip001"], property = "Position", times = times, values = heights }
    return { name = name, length = length, loop = loop, tracks = tracks }
end

local function cycle(name, length, samples, at) return motion.sampledLoop(clip, name, length, samples, at) end
local merged = motion.merged

local TAU = 2 * math.pi

-- Standing: breathing, the snout nodding at the grass, the tail swishing.
local function stand(phase)
    local breath = math.sin(phase * TAU)
    return { lift = 0.006 * breath, Neck = { 4 + 3 * breath, 0, 0 }, Head = { 2 * breath, 6 * math.sin(phase * 2 * TAU), 0 },
             Tail = { -10, 25 * math.sin(phase * 3 * TAU), 0 } }
end

-- A trot: the left fore and right hind swing together, then the other pair; the body bobs and the tail stands up.
local function trot(phase)
    local swing = math.cos(phase * TAU)
    local function fold(offset) return { 45 * math.max(0, math.sin((phase + offset) * TAU)), 0, 0 } end
    return {
        lift = 0.035 * math.abs(math.sin(phase * TAU)), Spine = { 2 * swing, 0, 0 },
        Neck = { -4 + 4 * math.sin(phase * 2 * TAU), 0, 0 }, Tail = { -50, 10 * swing, 0 },
        LFront = { -32 * swing, 0, 0 }, RFront = { 32 * swing, 0, 0 },
        LHind = { 32 * swing, 0, 0 }, RHind = { -32 * swing, 0, 0 },
        LFrontLow = fold(0), RFrontLow = fold(0.5), LHindLow = fold(0.5), RHindLow = fold(0),
    }
end

-- Reared back before a charge, the charge with the head low, and the tusks thrown up.
local REAR = { lift = 0.06, Body = { -12, 0, 0 }, Neck = { -22, 0, 0 }, Head = { -6, 0, 0 }, Tail = { -60, 0, 0 },
               LFront = { -25, 0, 0 }, RFront = { -25, 0, 0 }, LHind = { 18, 0, 0 }, RHind = { 18, 0, 0 },
               LHindLow = { 20, 0, 0 }, RHindLow = { 20, 0, 0 } }
local GORE = { lift = -0.03, Body = { 10, 0, 0 }, Neck = { 28, 0, 0 }, Head = { 12, 0, 0 }, Tail = { -60, 0, 0 },
               LFront = { 20, 0, 0 }, RFront = { 20, 0, 0 }, LHind = { -22, 0, 0 }, RHind = { -22, 0, 0 } }
local TOSS = { lift = 0.02, Body = { -4, 0, 0 }, Neck = { -26, 0, 0 }, Head = { -16, 0, 0 }, Tail = { -60, 0, 0 },
               LFront = { 8, 0, 0 }, RFront = { 8, 0, 0 }, LHind = { -10, 0, 0 }, RHind = { -10, 0, 0 } }
-- Jolted by a blow: the front thrown up, the head back.
local JOLT = { lift = 0.03, Body = { -9, 0, 4 }, Neck = { -18, 0, 0 }, Head = { -10, 0, 0 }, Tail = { -70, 0, 0 },
               LFront = { -12, 0, 0 }, RFront = { -6, 0, 0 }, LHind = { 10, 0, 0 }, RHind = { 10, 0, 0 } }
-- Fallen on its right side, the legs stiff.
local FALLEN = { lift = -0.28, Body = { 0, 0, 88 }, Neck = { -10, 0, 0 }, Head = { -8, 0, 0 }, Tail = { 0, 0, 0 },
                 LFront = { -12, 0, 0 }, RFront = { -4, 0, 0 }, LHind = { 14, 0, 0 }, RHind = { 6, 0, 0 } }

-- The treasure dog's nose to the ground: standing, and on a slow walk.
local function sniff(phase)
    return { lift = -0.01, Neck = { 30, 0, 0 }, Head = { 14 + 8 * math.sin(phase * 4 * TAU), 0, 0 },
             Tail = { -20, 20 * math.sin(phase * 3 * TAU), 0 } }
end
local function sniffingTrot(phase) return merged(trot(phase), { Neck = { 26, 0, 0 }, Head = { 10, 0, 0 } }) end

local function settle(name, from)
    return clip(name, 0.3, false, { { 0, from }, { 0.3, stand(0) } })
end

boar.clips = {
    Idle = cycle("Idle", 2.8, 12, stand),
    NormalIdle = cycle("NormalIdle", 2.8, 12, stand),
    Run = cycle("Run", 0.42, 8, trot),
    FightRun = cycle("FightRun", 0.36, 8, trot),
    RunStop = settle("RunStop", trot(0.5)),
    FightRunStop = settle("FightRunStop", trot(0.5)),
    Find = cycle("Find", 1.2, 12, sniff),
    Search = cycle("Search", 0.7, 8, sniffingTrot),
    Attack_1 = clip("Attack_1", 0.8, false, {
        { 0, stand(0) }, { 0.25, REAR }, { 0.42, GORE }, { 0.52, TOSS }, { 0.8, stand(0) },
    }),
    GetHitForward = clip("GetHitForward", 0.4, false, { { 0, stand(0) }, { 0.08, JOLT }, { 0.4, stand(0) } }),
    GetHitDead = clip("GetHitDead", 1.0, false, {
        { 0, JOLT }, { 0.3, merged(JOLT, { lift = -0.02, Body = { -6, 0, 24 } }) },
        { 0.7, merged(FALLEN, { lift = -0.26 }) }, { 1.0, FALLEN },
    }),
}

boar.controller = motion.controllerFor("boar", boar.clips)

-- A boar unit's model, laid out as the sample's other unit models are: the body and its animator, its round shadow,
-- the ring shown under a target, and the sphere that clicks hit. Its plate hangs from "Headpoint", a little over the
-- bristles, and effects from "Hitpoint".
function boar.unit(name, look)
    return Object(name) {
        layer = "Player",
        Animator { controller = boar.controller },
        skeleton(),
        Object "Body" {
            SkinnedMeshRenderer {
                mesh = look.mesh or "Prefab/Character/Mesh/Boar.mesh",
                sharedMaterials = { look.hide, look.ears or "Mat/BoarBristle.mat", "Mat/BoarSnout.mat", "Mat/Dark.mat",
                                    look.pale or "Mat/Tusk.mat" },
                bones = (function()
                    local list = {}
                    for i, bone in ipairs(BONES) do list[i] = "../" .. path[bone.name] end
                    return list
                end)(),
                rootBone = "../" .. path["Bip001"], quality = "TwoBones",
            },
        },
        Object "Headpoint" { position = { 0, 1.1, 0.1 } },
        Object "Hitpoint" { position = { 0, 0.55, 0.1 } },
        Object "CircleShadow" {
            position = { 0, 0.02, 0 }, scale = { 0.7, 0.01, 1.15 },
            shadowless("Sphere", "Mat/Shadow.mat"),
        },
        Object "target" { active = false, position = { 0, 0.03, 0 }, scale = { 1.3, 0.01, 1.5 },
            shadowless("Sphere", "Mat/LeafScarf.mat") },
        Object "CollisionSphere" { position = { 0, 0.55, 0.05 }, SphereCollider { radius = 0.6 } },
    }
end

return boar
