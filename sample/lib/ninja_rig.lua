-- The ninjas' skeleton: the bone names and chain that the client's model points look up ("Bip001 L Hand" and the
-- rest), their places in the rest pose, and the paths by which meshes, clips and templates name them. Metres, with the
-- feet on y = 0 and the face towards +z; "L" is the ninja's own left, towards -x. Every bone rests unrotated, so a bind
-- pose is the bone's place in reverse.
local rig = {}

-- Parent first. `at` is the place relative to the parent.
rig.bones = {
    { name = "Bone001", at = { 0, 0, 0 } },
    { name = "Dummy001", parent = "Bone001", at = { 0, 0, 0 } },
    { name = "Bip001", parent = "Dummy001", at = { 0, 0.93, 0 } },
    { name = "Bip001 Pelvis", parent = "Bip001", at = { 0, 0, 0 } },
    { name = "Bip001 Spine", parent = "Bip001 Pelvis", at = { 0, 0.08, 0 } },
    { name = "Bip001 Spine1", parent = "Bip001 Spine", at = { 0, 0.11, 0 } },
    { name = "Bip001 Spine2", parent = "Bip001 Spine1", at = { 0, 0.11, 0 } },
    { name = "Bip001 Spine3", parent = "Bip001 Spine2", at = { 0, 0.1, 0 } },
    { name = "Bip001 Neck", parent = "Bip001 Spine3", at = { 0, 0.13, 0 } },
    { name = "Bip001 Head", parent = "Bip001 Neck", at = { 0, 0.08, 0 } },
}

for _, side in ipairs { { "L", -1 }, { "R", 1 } } do
    local s, x = side[1], side[2]
    local bones = rig.bones
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Clavicle", parent = "Bip001 Spine3", at = { 0.06 * x, 0.08, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " UpperArm", parent = "Bip001 " .. s .. " Clavicle",
                          at = { 0.15 * x, 0, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Forearm", parent = "Bip001 " .. s .. " UpperArm",
                          at = { 0, -0.27, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Hand", parent = "Bip001 " .. s .. " Forearm", at = { 0, -0.24, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Thigh", parent = "Bip001 Pelvis", at = { 0.1 * x, -0.04, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Calf", parent = "Bip001 " .. s .. " Thigh", at = { 0, -0.42, 0 } }
    bones[#bones + 1] = { name = "Bip001 " .. s .. " Foot", parent = "Bip001 " .. s .. " Calf", at = { 0, -0.39, 0 } }
end

rig.index, rig.path, rig.position = {}, {}, {}
for index, bone in ipairs(rig.bones) do
    rig.index[bone.name] = index - 1
    local parent = bone.parent and rig.position[bone.parent] or { 0, 0, 0 }
    rig.position[bone.name] = { parent[1] + bone.at[1], parent[2] + bone.at[2], parent[3] + bone.at[3] }
    rig.path[bone.name] = bone.parent and rig.path[bone.parent] .. "/" .. bone.name or bone.name
end

-- The skeleton as objects, to stand below a model's root. `extras`, if given, maps a bone's name to a list of objects
-- to hang below it.
function rig.objects(extras)
    local made = {}
    for _, bone in ipairs(rig.bones) do
        made[bone.name] = Object(bone.name) { position = bone.at }
        if bone.parent then table.insert(made[bone.parent].children, made[bone.name]) end
        for _, extra in ipairs(extras and extras[bone.name] or {}) do table.insert(made[bone.name].children, extra) end
    end
    -- Where a carried crate hangs: before the chest, between the two hands and on their palms, as the carry's pose
    -- holds them up and forward (the point lies below the hand then).
    table.insert(made["Bip001 R Hand"].children, Object "CarryPoint" { position = { -0.2, 0.01, -0.24 } })
    return made["Bip001 R Hand"] and made["Bone001"]
end

-- What a SkinnedMeshRenderer on a direct child of the model's root names its bones by.
function rig.rendererBones()
    local list = {}
    for index, bone in ipairs(rig.bones) do list[index] = "../" .. rig.path[bone.name] end
    return list
end

function rig.bindPoses()
    local list = {}
    for index, bone in ipairs(rig.bones) do
        local p = rig.position[bone.name]
        list[index] = { m = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p[1], -p[2], -p[3], 1 } }
    end
    return list
end

return rig
