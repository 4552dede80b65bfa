-- The ninjas' and villagers' skinned meshes, built of faceted rings and boxes over the skeleton of ninja_rig. Each
-- facet has its own corners, so the light falls on it flat, which is the low-poly look. Metres, as in the rig.
local rig = require "ninja_rig"

local mesh = {}

-- Sub-meshes, in the order of a model's materials.
mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.DARK, mesh.METAL = 1, 2, 3, 4, 5

local function sub(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end
local function cross(a, b) return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] } end
local function dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
local function same(a, b) return dot(sub(a, b), sub(a, b)) < 1e-12 end

-- A weight is a bone's name, or { one, other, share } for a corner that `other` moves by `share`; `index` numbers the
-- bones of the skeleton.
local function boneWeight(weight, index)
    if type(weight) == "string" then return { bones = { index[weight], 0, 0, 0 }, weights = { 1, 0, 0, 0 } } end
    local one, other, share = weight[1], weight[2], weight[3]
    if share > 0.5 then one, other, share = other, one, 1 - share end
    return { bones = { index[one], index[other], 0, 0 }, weights = { 1 - share, share, 0, 0 } }
end

local Builder = {}
Builder.__index = Builder

-- A mesh in the making over a skeleton whose bones `index` numbers (ninja_rig's by default).
local function builder(index)
    local b = setmetatable({ vertices = {}, normals = {}, boneWeights = {}, parts = {}, index = index or rig.index },
                           Builder)
    for index = 1, mesh.METAL do b.parts[index] = {} end
    return b
end

-- A flat convex polygon that faces away from `inside`. `corners` are { point, weight }. A builder of one costume
-- piece keeps only the facets of that piece.
function Builder:facet(part, corners, inside)
    if self.only and self.piece ~= self.only then return end
    local kept = {}
    for _, corner in ipairs(corners) do
        if #kept == 0 or not same(kept[#kept][1], corner[1]) then kept[#kept + 1] = corner end
    end
    if #kept > 1 and same(kept[1][1], kept[#kept][1]) then kept[#kept] = nil end
    if #kept < 3 then return end
    local normal = cross(sub(kept[2][1], kept[1][1]), sub(kept[3][1], kept[1][1]))
    local centre = { 0, 0, 0 }
    for _, corner in ipairs(kept) do
        for axis = 1, 3 do centre[axis] = centre[axis] + corner[1][axis] / #kept end
    end
    -- Front faces run clockwise, and so have the normal (b - a) x (c - a).
    if dot(normal, sub(centre, inside)) < 0 then
        local reversed = {}
        for index = #kept, 1, -1 do reversed[#reversed + 1] = kept[index] end
        kept = reversed
        normal = { -normal[1], -normal[2], -normal[3] }
    end
    local length = math.sqrt(dot(normal, normal))
    if length < 1e-12 then return end
    normal = { normal[1] / length, normal[2] / length, normal[3] / length }
    local first = #self.vertices
    for _, corner in ipairs(kept) do
        self.vertices[#self.vertices + 1] = corner[1]
        self.normals[#self.normals + 1] = normal
        self.boneWeights[#self.boneWeights + 1] = boneWeight(corner[2], self.index)
    end
    local indices = self.parts[part]
    for index = 2, #kept - 1 do
        indices[#indices + 1] = first
        indices[#indices + 1] = first + index - 1
        indices[#indices + 1] = first + index
    end
end

-- Rings stacked along y, each { y, radius x, radius z, weight }, about the upright line through `at` (x, z). Ends of
-- radius 0 close to a point; others get a flat cap. With `keep`, only the sides whose middle angle (radians, 0 towards
-- +x, pi / 2 towards +z) it accepts are made, and no caps.
function Builder:tube(part, at, sides, rings, turn, keep)
    turn = turn or 0
    local function corner(ring, index)
        local angle = (index + turn) * 2 * math.pi / sides
        return { { at[1] + ring[2] * math.cos(angle), ring[1], at[2] + ring[3] * math.sin(angle) }, ring[4] }
    end
    for r = 1, #rings - 1 do
        local low, high = rings[r], rings[r + 1]
        local inside = { at[1], (low[1] + high[1]) / 2, at[2] }
        for index = 0, sides - 1 do
            if not keep or keep((index + turn + 0.5) * 2 * math.pi / sides) then
                self:facet(part,
                           { corner(low, index), corner(low, index + 1), corner(high, index + 1), corner(high, index) },
                           inside)
            end
        end
    end
    if keep then return end
    for _, cap in ipairs { { rings[1], 1 }, { rings[#rings], -1 } } do
        local ring, toward = cap[1], cap[2]
        if ring[2] > 0 then
            local corners = {}
            for index = 0, sides - 1 do corners[#corners + 1] = corner(ring, index) end
            self:facet(part, corners, { at[1], ring[1] + 0.01 * toward, at[2] })
        end
    end
end

-- A box of `size` about `centre`, turned by `tilt` degrees about z and then `lean` about x; its face toward -y in the
-- part `under` where given.
function Builder:box(part, centre, size, weight, tilt, lean, under)
    local t, l = math.rad(tilt or 0), math.rad(lean or 0)
    local function place(x, y, z)
        x, y = x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)
        y, z = y * math.cos(l) - z * math.sin(l), y * math.sin(l) + z * math.cos(l)
        return { { centre[1] + x, centre[2] + y, centre[3] + z }, weight }
    end
    local hx, hy, hz = size[1] / 2, size[2] / 2, size[3] / 2
    local c = {}
    for index, s in ipairs { { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, -1 },
                             { -1, -1, 1 }, { 1, -1, 1 }, { 1, 1, 1 }, { -1, 1, 1 } } do
        c[index] = place(s[1] * hx, s[2] * hy, s[3] * hz)
    end
    for index, f in ipairs { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 1, 2, 6, 5 }, { 4, 3, 7, 8 }, { 1, 4, 8, 5 },
                             { 2, 3, 7, 6 } } do
        self:facet(index == 3 and under or part, { c[f[1]], c[f[2]], c[f[3]], c[f[4]] }, centre)
    end
end

-- The rings of an upright ellipsoid of radii `r` about height `y`, from `from` to `to` of its height (-1 to 1).
local function dome(y, r, from, to, stacks, weight)
    local rings = {}
    for index = 0, stacks do
        local s = from + (to - from) * index / stacks
        local k = math.sqrt(math.max(0, 1 - s * s))
        rings[#rings + 1] = { y + s * r[2], r[1] * k, r[3] * k, weight }
    end
    return rings
end

local function limbs(b, options)
    for _, side in ipairs { { "L", -1 }, { "R", 1 } } do
        local s, x = side[1], side[2]
        local thigh, calf, foot = "Bip001 " .. s .. " Thigh", "Bip001 " .. s .. " Calf", "Bip001 " .. s .. " Foot"
        local upper, fore, hand = "Bip001 " .. s .. " UpperArm", "Bip001 " .. s .. " Forearm", "Bip001 " .. s .. " Hand"
        local lx = 0.1 * x
        b.piece = "Body"
        b:tube(mesh.CLOTH, { lx, 0 }, 6, {
            { 0.45, 0.07, 0.075, { thigh, calf, 0.5 } }, { 0.55, 0.08, 0.085, thigh },
            { 0.8, 0.095, 0.1, thigh }, { 0.96, 0.1, 0.1, { thigh, "Bip001 Pelvis", 0.5 } },
        })
        b:tube(options.legWraps and mesh.DARK or mesh.CLOTH, { lx, 0.005 }, 6, {
            { 0.1, 0.05, 0.055, calf }, { 0.3, 0.062, 0.068, calf }, { 0.49, 0.074, 0.08, { thigh, calf, 0.5 } },
        })
        b.piece = "Feet"
        -- The boot on a sole a little wider and longer than it, with a toe lower than the instep, so that the boot
        -- ends in a foot on the ground rather than flat, as a box cut off by the grass. The sole is light at its edge
        -- and dark beneath: a running foot kicked back shows its underside to the camera behind, where a light one
        -- stood between the legs as a pale bar the length of the foot.
        b:box(mesh.METAL, { lx, 0.014, 0.055 }, { 0.116, 0.028, 0.29 }, foot, nil, nil, mesh.DARK)
        b:box(mesh.DARK, { lx, 0.061, 0.0 }, { 0.1, 0.066, 0.16 }, foot)
        b:box(mesh.DARK, { lx, 0.046, 0.125 }, { 0.094, 0.036, 0.09 }, foot)
        b:box(mesh.DARK, { lx, 0.1, 0.0 }, { 0.095, 0.08, 0.12 }, { calf, foot, 0.5 })

        local ax = 0.21 * x
        b.piece = "Body"
        b:tube(mesh.CLOTH, { ax, 0 }, 6, {
            { 1.13, 0.05, 0.05, { upper, fore, 0.5 } }, { 1.3, 0.058, 0.06, upper }, { 1.45, 0.068, 0.07, upper },
            { 1.49, 0.04, 0.045, upper },
        })
        b:tube(options.armWraps and mesh.DARK or mesh.CLOTH, { ax, 0 }, 6, {
            { 0.92, 0.038, 0.042, fore }, { 1.05, 0.046, 0.05, fore }, { 1.16, 0.052, 0.054, { upper, fore, 0.5 } },
        })
        b.piece = "Hands"
        b:box(mesh.SKIN, { ax, 0.85, 0.005 }, { 0.07, 0.12, 0.085 }, hand)
    end
end

local function body(b, options)
    b.piece = "Body"
    -- Hips, the sash and the chest, bending along the spine.
    b:tube(mesh.CLOTH, { 0, 0 }, 8, {
        { 0.8, 0.17, 0.12, "Bip001 Pelvis" }, { 0.93, 0.16, 0.115, "Bip001 Pelvis" }, { 1.0, 0.15, 0.11, "Bip001 Spine" },
    })
    b:tube(mesh.ACCENT, { 0, 0 }, 8, {
        { 0.96, 0.165, 0.125, "Bip001 Pelvis" }, { 1.06, 0.158, 0.12, "Bip001 Spine" },
    })
    b:tube(mesh.CLOTH, { 0, 0 }, 8, {
        { 1.04, 0.145, 0.105, "Bip001 Spine" }, { 1.18, 0.165, 0.115, "Bip001 Spine1" },
        { 1.31, 0.195, 0.125, { "Bip001 Spine2", "Bip001 Spine3", 0.5 } }, { 1.43, 0.18, 0.115, "Bip001 Spine3" },
        { 1.48, 0.08, 0.07, "Bip001 Neck" },
    })
    if options.tunic then
        b:tube(mesh.CLOTH, { 0, 0 }, 8, {
            { 0.62, 0.21, 0.16, "Bip001 Pelvis" }, { 0.85, 0.18, 0.13, "Bip001 Pelvis" }, { 1.0, 0.152, 0.112, "Bip001 Spine" },
        })
    end
    if options.kimono then
        -- A kimono's skirt, down to above the ankles, flaring a little at the hem.
        b:tube(mesh.CLOTH, { 0, 0 }, 10, {
            { 0.14, 0.2, 0.17, "Bip001 Pelvis" }, { 0.45, 0.19, 0.155, "Bip001 Pelvis" },
            { 0.8, 0.18, 0.13, "Bip001 Pelvis" }, { 1.0, 0.152, 0.112, "Bip001 Spine" },
        })
    end
    -- The scarf, with its end blowing down the back.
    b:tube(mesh.ACCENT, { 0, 0.005 }, 8, {
        { 1.41, 0.13, 0.115, "Bip001 Spine3" }, { 1.47, 0.12, 0.11, "Bip001 Neck" }, { 1.53, 0.095, 0.09, "Bip001 Neck" },
    })
    if options.scarfTail then
        b:box(mesh.ACCENT, { 0.06, 1.3, -0.15 }, { 0.09, 0.3, 0.025 }, "Bip001 Spine3", 12, -15)
    end
end

-- What a ninja wears under his costume: a plain dark suit over the trunk and the limbs, on the same rings as the
-- "Body" piece and the same bones, but narrower, so that it stays hidden inside that piece however the body bends,
-- and shows when the piece is cut away. It is no piece of a costume, so nothing cuts it.
local UNDER_SHARE = 0.85

local function under(b)
    b.piece = "Under"
    local function tube(at, sides, rings)
        local narrow = {}
        for index, ring in ipairs(rings) do
            narrow[index] = { ring[1], ring[2] * UNDER_SHARE, ring[3] * UNDER_SHARE, ring[4] }
        end
        b:tube(mesh.DARK, at, sides, narrow)
    end
    tube({ 0, 0 }, 8, {
        { 0.8, 0.17, 0.12, "Bip001 Pelvis" }, { 0.93, 0.16, 0.115, "Bip001 Pelvis" }, { 1.0, 0.15, 0.11, "Bip001 Spine" },
        { 1.18, 0.165, 0.115, "Bip001 Spine1" }, { 1.31, 0.195, 0.125, { "Bip001 Spine2", "Bip001 Spine3", 0.5 } },
        { 1.43, 0.18, 0.115, "Bip001 Spine3" }, { 1.48, 0.08, 0.07, "Bip001 Neck" },
    })
    for _, side in ipairs { { "L", -1 }, { "R", 1 } } do
        local s, x = side[1], side[2]
        local thigh, calf = "Bip001 " .. s .. " Thigh", "Bip001 " .. s .. " Calf"
        local upper, fore = "Bip001 " .. s .. " UpperArm", "Bip001 " .. s .. " Forearm"
        tube({ 0.1 * x, 0 }, 6, {
            { 0.1, 0.05, 0.055, calf }, { 0.3, 0.062, 0.068, calf }, { 0.49, 0.074, 0.08, { thigh, calf, 0.5 } },
            { 0.55, 0.08, 0.085, thigh }, { 0.8, 0.095, 0.1, thigh }, { 0.96, 0.1, 0.1, { thigh, "Bip001 Pelvis", 0.5 } },
        })
        tube({ 0.21 * x, 0 }, 6, {
            { 0.92, 0.038, 0.042, fore }, { 1.05, 0.046, 0.05, fore }, { 1.16, 0.052, 0.054, { upper, fore, 0.5 } },
            { 1.3, 0.058, 0.06, upper }, { 1.45, 0.068, 0.07, upper }, { 1.49, 0.04, 0.045, upper },
        })
    end
end

local function head(b, options)
    local centre, r = 1.665, { 0.13, 0.14, 0.13 }
    b.piece = "Head"
    b:tube(mesh.SKIN, { 0, 0.01 }, 8, dome(centre, r, -1, 1, 6, "Bip001 Head"), 0.5)
    local band = { r[1] + 0.014, 0, r[3] + 0.014 }
    if options.hood and options.hair then
        -- The hair under the hood, which shows when the hood is cut away.
        b:tube(mesh.DARK, { 0, 0.0 }, 8, dome(centre, { r[1] + 0.006, r[2] + 0.006, r[3] + 0.006 }, 0.35, 1, 3,
                                                 "Bip001 Head"), 0.5)
    end
    if options.hood then
        b.piece = "Hood"
        -- Over the crown, and a mask over the mouth, which leave the eyes bare.
        b:tube(mesh.CLOTH, { 0, 0.01 }, 8, dome(centre, { r[1] + 0.012, r[2] + 0.012, r[3] + 0.012 }, 0.28, 1, 4,
                                                   "Bip001 Head"), 0.5)
        b:tube(mesh.CLOTH, { 0, 0.012 }, 8, {
            { 1.525, 0.1, 0.1, "Bip001 Neck" }, { 1.575, 0.136, 0.138, "Bip001 Head" },
            { 1.645, 0.144, 0.146, "Bip001 Head" },
        }, 0.5)
        -- The hood closes behind the eyes.
        b:tube(mesh.CLOTH, { 0, 0.01 }, 8, dome(centre, { r[1] + 0.012, r[2] + 0.012, r[3] + 0.012 }, -0.16, 0.32, 2,
                                                   "Bip001 Head"), 0.5, function(angle) return math.sin(angle) < 0.3 end)
    else
        b:tube(mesh.DARK, { 0, 0.0 }, 8, dome(centre, { r[1] + 0.01, r[2] + 0.01, r[3] + 0.01 }, 0.35, 1, 3,
                                                 "Bip001 Head"), 0.5)
    end
    b.piece = "Head"
    for _, x in ipairs { -0.047, 0.047 } do
        b:box(mesh.DARK, { x, 1.672, 0.132 }, { 0.042, 0.022, 0.012 }, "Bip001 Head", x < 0 and 8 or -8)
    end
    if options.headband then
        b.piece = "Hood"
        b:tube(mesh.ACCENT, { 0, 0.01 }, 8, {
            { 1.71, band[1], band[3], "Bip001 Head" }, { 1.75, band[1] - 0.006, band[3] - 0.006, "Bip001 Head" },
        }, 0.5)
        b:box(mesh.METAL, { 0, 1.73, 0.152 }, { 0.1, 0.042, 0.014 }, "Bip001 Head")
        b:box(mesh.ACCENT, { -0.035, 1.63, -0.17 }, { 0.035, 0.2, 0.012 }, "Bip001 Head", -12, -25)
        b:box(mesh.ACCENT, { 0.035, 1.63, -0.17 }, { 0.035, 0.2, 0.012 }, "Bip001 Head", 14, -25)
    end
    if options.bun then
        -- Hair gathered in a knot at the back of the head, held by a pin.
        b:box(mesh.DARK, { 0, 1.74, -0.15 }, { 0.13, 0.12, 0.1 }, "Bip001 Head", 0, 20)
        b:box(mesh.ACCENT, { 0, 1.76, -0.17 }, { 0.22, 0.022, 0.022 }, "Bip001 Head", 15, 20)
    end
    if options.beard then
        b:box(mesh.METAL, { 0, 1.55, 0.1 }, { 0.17, 0.16, 0.07 }, "Bip001 Head", 0, -12)
        b:box(mesh.METAL, { 0, 1.46, 0.12 }, { 0.1, 0.1, 0.05 }, "Bip001 Head", 0, -18)
    end
    if options.hat then
        b:tube(mesh.ACCENT, { 0, 0.01 }, 10, {
            { 1.76, 0.3, 0.3, "Bip001 Head" }, { 1.79, 0.27, 0.27, "Bip001 Head" }, { 1.92, 0, 0, "Bip001 Head" },
        })
    end
end

-- The short sword across the back, its grip over the right shoulder.
local function sword(b)
    local tilt = 35
    local along = { -math.sin(math.rad(tilt)), math.cos(math.rad(tilt)) }
    local function at(distance) return { along[1] * distance, 1.2 + along[2] * distance, -0.15 } end
    b:box(mesh.DARK, at(-0.06), { 0.055, 0.62, 0.03 }, "Bip001 Spine3", tilt)
    b:box(mesh.METAL, at(0.26), { 0.1, 0.025, 0.05 }, "Bip001 Spine3", tilt)
    b:box(mesh.ACCENT, at(0.36), { 0.034, 0.17, 0.034 }, "Bip001 Spine3", tilt)
    b:box(mesh.METAL, at(0.455), { 0.045, 0.025, 0.045 }, "Bip001 Spine3", tilt)
end

-- The faceted builder, for the other bodies of the sample: `facet`, `tube` and `box` as above.
mesh.builder = builder

-- `options`: hood, hair, headband, scarfTail, sword, legWraps, armWraps for a ninja; hat, tunic, kimono, bun and beard
-- for a villager. With `only`, the mesh holds that costume piece alone (one of mesh.PIECES).
function mesh.build(options, only)
    local b = builder()
    b.only = only
    limbs(b, options)
    body(b, options)
    if options.under then under(b) end
    head(b, options)
    if options.sword then sword(b) end
    local subMeshes = {}
    for index, material in ipairs(only and mesh.ORDER[only] or mesh.ORDER.Body) do
        subMeshes[index] = { indices = b.parts[material] }
    end
    return {
        vertices = b.vertices, normals = b.normals, boneWeights = b.boneWeights, bindPoses = rig.bindPoses(),
        subMeshes = subMeshes,
    }
end

mesh.NINJA = { hood = true, headband = true, scarfTail = true, sword = true, legWraps = true, armWraps = true }
-- A ninja of costume pieces: the sword on the back is a model of its own (lib/ninja's sheath), and under the hood there
-- is hair.
mesh.NINJA_PIECES = { hood = true, hair = true, headband = true, scarfTail = true, legWraps = true, armWraps = true,
                      under = true }
-- The pieces that a costume is made of, each a renderer of its own below the model's root, and "Under", the suit
-- under the "Body" piece, which no costume cuts.
mesh.PIECES = { "Body", "Head", "Hood", "Hands", "Feet" }
mesh.UNDER = "Under"
-- The order of a piece's sub-meshes, and so of its materials: its main material first, which is the one that a
-- costume's colour replaces and that the dressing room's glow lights.
mesh.ORDER = {
    Body = { mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.DARK, mesh.METAL },
    Hood = { mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.DARK, mesh.METAL },
    Head = { mesh.SKIN, mesh.DARK, mesh.CLOTH, mesh.ACCENT, mesh.METAL },
    Hands = { mesh.SKIN, mesh.CLOTH, mesh.ACCENT, mesh.DARK, mesh.METAL },
    Feet = { mesh.DARK, mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.METAL },
    Under = { mesh.DARK, mesh.CLOTH, mesh.ACCENT, mesh.SKIN, mesh.METAL },
}
mesh.VILLAGER = { hat = true, tunic = true, legWraps = true }
mesh.ELDER = { hat = true, tunic = true, legWraps = true, beard = true }
-- A village woman: bareheaded, her hair in a knot, in a kimono to her ankles.
mesh.VILLAGE_WOMAN = { kimono = true, bun = true }

return mesh
