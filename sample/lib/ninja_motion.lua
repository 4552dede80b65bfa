-- The ninjas' motions, as turns of the bones of ninja_rig, and the animator controller that plays them. Times are
-- seconds, angles degrees (z, x, y as the engine applies them) and heights metres. A bone turned by +x swings what
-- hangs below it backwards; so a thigh at -40 lifts the knee to the front, a calf at +60 folds the foot back.
local rig = require "ninja_rig"

local motion = {}

local SHORT = {
    Hips = "Bip001", Pelvis = "Bip001 Pelvis", Spine = "Bip001 Spine", Spine1 = "Bip001 Spine1",
    Spine2 = "Bip001 Spine2", Chest = "Bip001 Spine3", Neck = "Bip001 Neck", Head = "Bip001 Head",
}
for _, s in ipairs { "L", "R" } do
    for _, part in ipairs { "Clavicle", "UpperArm", "Forearm", "Hand", "Thigh", "Calf", "Foot" } do
        SHORT[s .. part] = "Bip001 " .. s .. " " .. part
    end
end

local REST_HEIGHT = rig.position["Bip001"][2]
-- The round shadow's scale as the models (lib/ninja) give it.
local SHADOW_SCALE = { 0.8, 0.01, 0.8 }
-- The keys of a pose that are not bones.
local POSE_KEYS = { lift = true, forward = true, slash = true, shadow = true }

-- Where a ninja's weapon glows: the middle of the blade sheathed on his back, whose sheath hangs from the upper spine
-- (lib/ninja's sheath, 35 degrees from upright, 0.15 m behind). The client hangs the enchant effect from the points
-- "WQ" and "WQ_2" at the model's root, so every clip keys them where the spine carries the blade, at its keys and
-- between them, as the bones turn there: a turn of the hips over half a circle passes through the body otherwise.
motion.BLADE = { math.sin(math.rad(35)) * 0.06, 1.2 - math.cos(math.rad(35)) * 0.06, -0.15 }
local BLADE_POINTS = { "WQ", "WQ_2" }
local BLADE_SAMPLES = 4
local CARRIED_BY = { "Chest", "Spine2", "Spine1", "Spine", "Pelvis", "Hips" }

-- `v` turned by `turn`, { x, y, z } degrees applied z, then x, then y.
local function turned(v, turn)
    local x, y, z = v[1], v[2], v[3]
    local a = math.rad(turn[3] or 0)
    x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
    a = math.rad(turn[1] or 0)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    a = math.rad(turn[2] or 0)
    x, z = x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)
    return { x, y, z }
end

-- Where the blade stands on the model in `pose`.
local function bladeIn(pose)
    local chest = rig.position[SHORT.Chest]
    local at = { motion.BLADE[1] - chest[1], motion.BLADE[2] - chest[2], motion.BLADE[3] - chest[3] }
    for _, bone in ipairs(CARRIED_BY) do
        at = turned(at, pose[bone] or { 0, 0, 0 })
        local offset = bone == "Hips" and { 0, REST_HEIGHT + (pose.lift or 0), pose.forward or 0 }
                       or rig.bones[rig.index[SHORT[bone]] + 1].at
        at = { at[1] + offset[1], at[2] + offset[2], at[3] + offset[3] }
    end
    return at
end

-- The pose a share `f` of the way from `a` to `b`, as the clip's tracks run between two keys.
local function between(a, b, f)
    local pose = { lift = (a.lift or 0) + ((b.lift or 0) - (a.lift or 0)) * f,
                   forward = (a.forward or 0) + ((b.forward or 0) - (a.forward or 0)) * f }
    for _, bone in ipairs(CARRIED_BY) do
        local from, to = a[bone] or { 0, 0, 0 }, b[bone] or { 0, 0, 0 }
        pose[bone] = {}
        for axis = 1, 3 do pose[bone][axis] = (from[axis] or 0) + ((to[axis] or 0) - (from[axis] or 0)) * f end
    end
    return pose
end

local function bladeTrack(keys)
    local times, values = {}, {}
    local function add(time, pose)
        times[#times + 1] = time
        for _, value in ipairs(bladeIn(pose)) do values[#values + 1] = value end
    end
    for index = 1, #keys - 1 do
        local a, b = keys[index], keys[index + 1]
        for step = 0, BLADE_SAMPLES - 1 do
            local f = step / BLADE_SAMPLES
            add(a[1] + (b[1] - a[1]) * f, between(a[2], b[2], f))
        end
    end
    add(keys[#keys][1], keys[#keys][2])
    return times, values
end

-- A pose names bones by their short names with { x, y, z } turns, `lift`, how far the hips rise from rest,
-- `forward`, how far they move ahead of the feet's place, and `shadow`, the size of the round shadow at the feet (1 as
-- it rests, 0 for none).
-- `keys` are { time, pose }. Every bone that any key turns is keyed at every time, unturned where a pose leaves it.
local function clip(name, length, loop, keys)
    local bones, seen = {}, {}
    for _, key in ipairs(keys) do
        for bone in pairs(key[2]) do
            if not POSE_KEYS[bone] and not seen[bone] then
                assert(SHORT[bone], "no bone " .. bone)
                seen[bone] = true
                bones[#bones + 1] = bone
            end
        end
    end
    table.sort(bones)
    local times = {}
    for index, key in ipairs(keys) do times[index] = key[1] end
    local tracks = {}
    for _, bone in ipairs(bones) do
        local values = {}
        for _, key in ipairs(keys) do
            local turn = key[2][bone] or { 0, 0, 0 }
            values[#values + 1] = turn[1]
            values[#values + 1] = turn[2] or 0
            values[#values + 1] = turn[3] or 0
        end
        tracks[#tracks + 1] = { path = rig.path[SHORT[bone]], property = "EulerAngles", times = times, values = values }
    end
    local heights = {}
    for _, key in ipairs(keys) do
        heights[#heights + 1] = 0
        heights[#heights + 1] = REST_HEIGHT + (key[2].lift or 0)
        heights[#heights + 1] = key[2].forward or 0
    end
    tracks[#tracks + 1] = { path = rig.path["Bip001"], property = "Position", times = times, values = heights }
    -- Every clip keys the arc of a cut, so that one cut short leaves none behind; a pose's `slash` is its size.
    local slashes = {}
    for _, key in ipairs(keys) do
        local size = key[2].slash or 0
        slashes[#slashes + 1] = size
        slashes[#slashes + 1] = size
        slashes[#slashes + 1] = size
    end
    tracks[#tracks + 1] = { path = "Slash", property = "Scale", times = times, values = slashes }
    -- Every clip keys the round shadow as well, so that the clips after the hang, whose model the client turns head
    -- down, give back the shadow that the hang's take away.
    local shadows = {}
    for _, key in ipairs(keys) do
        local size = key[2].shadow or 1
        for axis = 1, 3 do shadows[#shadows + 1] = SHADOW_SCALE[axis] * size end
    end
    tracks[#tracks + 1] = { path = "CircleShadow", property = "Scale", times = times, values = shadows }
    local bladeTimes, blades = bladeTrack(keys)
    for _, point in ipairs(BLADE_POINTS) do
        tracks[#tracks + 1] = { path = point, property = "Position", times = bladeTimes, values = blades }
    end
    return { name = name, length = length, loop = loop, tracks = tracks }
end

-- A loop sampled from `at(phase)`, with phase running from 0 to 1 over the cycle, made into a clip by `makeClip`
-- (another body's rig has its own).
function motion.sampledLoop(makeClip, name, length, samples, at)
    local keys = {}
    for index = 0, samples do keys[#keys + 1] = { length * index / samples, at(index / samples % 1) } end
    return makeClip(name, length, true, keys)
end

local function cycle(name, length, samples, at) return motion.sampledLoop(clip, name, length, samples, at) end

-- One pose of the parts' bones, the later parts over the earlier.
function motion.merged(...)
    local pose = {}
    for _, part in ipairs { ... } do
        for bone, value in pairs(part) do pose[bone] = value end
    end
    return pose
end
local merged = motion.merged

local TAU = 2 * math.pi

-- Standing at ease: the weight on both feet, the arms loose.
local EASE = {
    LUpperArm = { 0, 0, -6 }, RUpperArm = { 0, 0, 6 }, LForearm = { -12, 0, 0 }, RForearm = { -12, 0, 0 },
    LThigh = { 0, 0, -3 }, RThigh = { 0, 0, 3 },
}

-- On guard: knees bent, the left hand forward, the right held back by the hip.
local GUARD = {
    lift = -0.06, Pelvis = { 0, 14, 0 }, Spine = { 6, -8, 0 }, Head = { -4, -8, 0 },
    LThigh = { -26, 0, -7 }, LCalf = { 34, 0, 0 }, LFoot = { -8, 0, 0 },
    RThigh = { -6, 0, 8 }, RCalf = { 28, 0, 0 }, RFoot = { -20, 0, 0 },
    LUpperArm = { -38, 0, -16 }, LForearm = { -62, 0, 0 }, RUpperArm = { 12, 0, 14 }, RForearm = { -48, 0, 0 },
}

local function guard(phase)
    local breath = math.sin(phase * TAU)
    return merged(GUARD, {
        lift = GUARD.lift + 0.008 * breath, Spine1 = { 1.5 * breath, 0, 0 },
        LForearm = { -62 - 3 * breath, 0, 0 },
    })
end

local function ease(phase)
    local breath = math.sin(phase * TAU)
    -- Looks about now and then: to the right, back, to the left, back.
    local look = 16 * math.sin(phase * TAU) * math.max(0, math.sin(phase * TAU)) -
                 10 * math.max(0, -math.sin(phase * TAU)) ^ 2
    return merged(EASE, { lift = 0.006 * breath, Spine1 = { 1.8 * breath, 0, 0 }, Head = { -breath, look, 0 },
                          LForearm = { -12 - 2 * breath, 0, 0 }, RForearm = { -12 - 2 * breath, 0, 0 } })
end

-- One stride of each leg. `lean` tilts the body forward; `sweep` holds the arms back as a ninja runs.
local function stride(lean, reach, sweep)
    return function(phase)
        local swing = math.cos(phase * TAU)
        local pose = {
            lift = -0.03 + 0.035 * math.abs(math.sin(phase * TAU)),
            Pelvis = { 0, -7 * swing, 0 }, Spine = { lean, 0, 0 }, Spine1 = { 0, 9 * swing, 0 },
            Head = { -lean * 0.8, -2 * swing, 0 },
            LThigh = { -12 - reach * swing, 0, -2 }, RThigh = { -12 + reach * swing, 0, 2 },
            LCalf = { 55 + 42 * math.cos((phase - 0.7) * TAU), 0, 0 },
            RCalf = { 55 + 42 * math.cos((phase - 0.2) * TAU), 0, 0 },
            LFoot = { -10 * swing, 0, 0 }, RFoot = { 10 * swing, 0, 0 },
        }
        if sweep then
            pose.LUpperArm = { 62 + 6 * swing, 0, -16 }
            pose.RUpperArm = { 62 - 6 * swing, 0, 16 }
            pose.LForearm = { -14, 0, 0 }
            pose.RForearm = { -14, 0, 0 }
            pose.Chest = { 8, 0, 0 }
        else
            pose.LUpperArm = { 38 * swing, 0, -9 }
            pose.RUpperArm = { -38 * swing, 0, 9 }
            pose.LForearm = { -72 - 12 * swing, 0, 0 }
            pose.RForearm = { -72 + 12 * swing, 0, 0 }
        end
        return pose
    end
end

local CROUCH = {
    lift = -0.17, Spine = { 24, 0, 0 }, Head = { -18, 0, 0 },
    LThigh = { -58, 0, -6 }, RThigh = { -58, 0, 6 }, LCalf = { 96, 0, 0 }, RCalf = { 96, 0, 0 },
    LFoot = { -38, 0, 0 }, RFoot = { -38, 0, 0 },
    LUpperArm = { 40, 0, -14 }, RUpperArm = { 40, 0, 14 }, LForearm = { -30, 0, 0 }, RForearm = { -30, 0, 0 },
}

local STRETCH = {
    lift = 0.03, Spine = { -4, 0, 0 }, Head = { 4, 0, 0 },
    LThigh = { -6, 0, -3 }, RThigh = { 4, 0, 3 }, LCalf = { 8, 0, 0 }, RCalf = { 18, 0, 0 },
    LFoot = { 24, 0, 0 }, RFoot = { 24, 0, 0 },
    LUpperArm = { -150, 0, -20 }, RUpperArm = { -150, 0, 20 }, LForearm = { -10, 0, 0 }, RForearm = { -10, 0, 0 },
}

local TUCK = {
    Spine = { 14, 0, 0 }, Head = { -10, 0, 0 },
    LThigh = { -78, 0, -8 }, RThigh = { -50, 0, 8 }, LCalf = { 104, 0, 0 }, RCalf = { 86, 0, 0 },
    LFoot = { -20, 0, 0 }, RFoot = { -20, 0, 0 },
    LUpperArm = { 12, 0, -64 }, RUpperArm = { 24, 0, 68 }, LForearm = { -40, 0, 0 }, RForearm = { -52, 0, 0 },
}

local BALL = {
    lift = 0.12, Spine = { 34, 0, 0 }, Chest = { 12, 0, 0 }, Head = { -8, 0, 0 },
    LThigh = { -115, 0, -6 }, RThigh = { -115, 0, 6 }, LCalf = { 135, 0, 0 }, RCalf = { 135, 0, 0 },
    LFoot = { -20, 0, 0 }, RFoot = { -20, 0, 0 },
    LUpperArm = { -62, 0, -14 }, RUpperArm = { -62, 0, 14 }, LForearm = { -88, 0, 0 }, RForearm = { -88, 0, 0 },
}

local function fall(phase)
    local flutter = math.sin(phase * TAU)
    return {
        Spine = { -4, 0, 0 }, Head = { 8, 0, 0 },
        LThigh = { -28, 0, -8 }, RThigh = { -8, 0, 9 }, LCalf = { 38, 0, 0 }, RCalf = { 22, 0, 0 },
        LFoot = { 12, 0, 0 }, RFoot = { 16, 0, 0 },
        LUpperArm = { -24, 0, -72 - 6 * flutter }, RUpperArm = { -18, 0, 74 + 6 * flutter },
        LForearm = { -20, 0, 0 }, RForearm = { -24, 0, 0 },
    }
end

local run, dash = stride(12, 40, false), stride(30, 46, true)

-- Braking: the leading foot planted and the body thrown back, then standing.
local function brake(settle)
    return clip("Stop", 0.45, false, {
        { 0, run(0.5) },
        { 0.14, { lift = -0.09, Spine = { -10, 0, 0 }, Head = { 6, 0, 0 },
                  LThigh = { 10, 0, -3 }, LCalf = { 52, 0, 0 }, RThigh = { -42, 0, 3 }, RCalf = { 14, 0, 0 },
                  RFoot = { 16, 0, 0 }, LUpperArm = { -30, 0, -18 }, RUpperArm = { -22, 0, 18 },
                  LForearm = { -40, 0, 0 }, RForearm = { -40, 0, 0 } } },
        { 0.45, settle },
    })
end

motion.clips = {
    Idle = cycle("Idle", 2.4, 8, guard),
    NormalIdle = cycle("NormalIdle", 4.0, 16, ease),
    Run = cycle("Run", 0.62, 8, run),
    FightRun = cycle("FightRun", 0.52, 8, dash),
    RunStop = brake(ease(0)),
    FightRunStop = brake(guard(0)),
    JumpStart = clip("JumpStart", 0.22, false, { { 0, guard(0) }, { 0.07, CROUCH }, { 0.16, STRETCH }, { 0.22, STRETCH } }),
    JumpUp = clip("JumpUp", 0.45, false, { { 0, STRETCH }, { 0.3, TUCK }, { 0.45, TUCK } }),
    -- The second jump is a somersault, turned about the hips.
    JumpTwoUp = clip("JumpTwoUp", 0.6, false, {
        { 0, merged(TUCK, { Hips = { 0, 0, 0 } }) },
        { 0.12, merged(BALL, { Hips = { 70, 0, 0 } }) },
        { 0.42, merged(BALL, { Hips = { 290, 0, 0 } }) },
        { 0.6, merged(TUCK, { Hips = { 360, 0, 0 } }) },
    }),
    JumpDown = cycle("JumpDown", 0.8, 4, fall),
    JumpEnd = clip("JumpEnd", 0.4, false, { { 0, fall(0) }, { 0.09, CROUCH }, { 0.4, guard(0) } }),
}


-- ---- Fighting. The right hand holds the blade; a cut swings it across the body with the hips.

local function guardWith(part) return merged(GUARD, part) end

-- A cut from `fromArm` to `toArm` (turns of the right upper arm), the chest turning from `fromTwist` to `toTwist`.
-- Its arc shows from just before the hit until a little after it.
local function cut(name, length, hit, fromArm, toArm, fromTwist, toTwist)
    return clip(name, length, false, {
        { 0, guard(0) },
        { hit * 0.55, guardWith { RUpperArm = fromArm, RForearm = { -40, 0, 0 }, Spine = { 4, fromTwist, 0 },
                                  Pelvis = { 0, fromTwist * 0.5, 0 } } },
        { hit - 0.06, guardWith { RUpperArm = fromArm, RForearm = { -20, 0, 0 }, Spine = { 8, 0, 0 }, slash = 2 } },
        { hit, guardWith { RUpperArm = toArm, RForearm = { -8, 0, 0 }, Spine = { 10, toTwist, 0 },
                           Pelvis = { 0, toTwist * 0.5, 0 }, lift = -0.1, slash = 2.7 } },
        { hit + 0.18, guardWith { RUpperArm = toArm, RForearm = { -14, 0, 0 }, Spine = { 9, toTwist * 0.9, 0 },
                                  lift = -0.1, slash = 3 } },
        { hit + 0.24, guardWith { RUpperArm = toArm, RForearm = { -20, 0, 0 }, Spine = { 8, toTwist * 0.8, 0 },
                                  lift = -0.09 } },
        { length, guard(0) },
    })
end

-- A throw: the arm drawn back over the shoulder, then flung forward at `release`.
local function throw(name, length, release, spin)
    local keys = {
        { 0, guard(0) },
        { release * 0.6, guardWith { RUpperArm = { -165, 0, 20 }, RForearm = { -70, 0, 0 }, Spine = { -6, 20, 0 },
                                     Hips = spin and { 0, 180, 0 } or nil } },
        { release, guardWith { RUpperArm = { -80, 0, 0 }, RForearm = { -4, 0, 0 }, Spine = { 18, -12, 0 },
                               lift = -0.1, Hips = spin and { 0, 360, 0 } or nil } },
        { release + 0.15, guardWith { RUpperArm = { -60, 0, 6 }, RForearm = { -10, 0, 0 }, Spine = { 14, -8, 0 },
                                      Hips = spin and { 0, 360, 0 } or nil } },
        { length, merged(guard(0), spin and { Hips = { 0, 360, 0 } } or {}) },
    }
    if spin then keys[1][2] = merged(guard(0), { Hips = { 0, 0, 0 } }) end
    return clip(name, length, false, keys)
end

local WIDE = {
    lift = 0.08, Spine = { -8, 0, 0 }, Head = { 6, 0, 0 },
    LThigh = { -10, 0, -14 }, RThigh = { -10, 0, 14 }, LCalf = { 12, 0, 0 }, RCalf = { 12, 0, 0 },
    LUpperArm = { -20, 0, -95 }, RUpperArm = { -20, 0, 95 }, LForearm = { -6, 0, 0 }, RForearm = { -6, 0, 0 },
}

local STAGGER = {
    lift = -0.05, Spine = { -20, 0, 0 }, Head = { -14, 0, 0 }, Chest = { -6, 0, 0 },
    LThigh = { -20, 0, -6 }, RThigh = { 6, 0, 6 }, LCalf = { 30, 0, 0 }, RCalf = { 20, 0, 0 },
    LUpperArm = { 30, 0, -40 }, RUpperArm = { 30, 0, 40 }, LForearm = { -30, 0, 0 }, RForearm = { -30, 0, 0 },
}

-- On the back, arms flung out.
local LYING = {
    lift = -0.8, Hips = { -88, 0, 0 }, Head = { 10, 20, 0 },
    LThigh = { -4, 0, -10 }, RThigh = { 6, 0, 12 }, LCalf = { 14, 0, 0 }, RCalf = { 30, 0, 0 },
    LUpperArm = { -40, 0, -80 }, RUpperArm = { -60, 0, 70 }, LForearm = { -20, 0, 0 }, RForearm = { -40, 0, 0 },
}

local fighting = {
    normalAttack_Combo_1 = cut("normalAttack_Combo_1", 0.55, 0.24, { -120, 0, 70 }, { -75, 0, -25 }, 30, -30),
    normalAttack_Combo_2 = cut("normalAttack_Combo_2", 0.55, 0.24, { -95, 0, -30 }, { -85, 0, 75 }, -28, 32),
    normalAttack_Combo_3 = cut("normalAttack_Combo_3", 0.65, 0.3, { 5, 0, 25 }, { -92, 0, 2 }, 10, -4),
    normalAttack_Combo_4 = throw("normalAttack_Combo_4", 0.6, 0.25, false),
    normalAttack_Combo_5 = throw("normalAttack_Combo_5", 0.75, 0.35, true),
    -- The area skill: gather low, spring up with the arms thrown wide, and come down on the ground at 0.45.
    Skill1 = clip("Skill1", 1.1, false, {
        { 0, guard(0) }, { 0.25, merged(CROUCH, { LUpperArm = { -30, 0, -20 }, RUpperArm = { -30, 0, 20 } }) },
        { 0.38, WIDE }, { 0.5, merged(CROUCH, { LUpperArm = { -10, 0, -80 }, RUpperArm = { -10, 0, 80 } }) },
        { 0.8, merged(CROUCH, { LUpperArm = { -10, 0, -70 }, RUpperArm = { -10, 0, 70 } }) }, { 1.1, guard(0) },
    }),
    -- The flying blade: drawn over the shoulder and flung at 0.35.
    Skill2 = throw("Skill2", 0.9, 0.35, false),
    Dash = clip("Dash", 0.45, false, { { 0, dash(0.25) }, { 0.2, merged(dash(0.25), { lift = -0.08 }) },
                                       { 0.45, dash(0.75) } }),
    -- The roll: down into a ball, tumbling low, and up again.
    Roll = clip("Roll", 0.6, false, { { 0, guard(0) }, { 0.12, CROUCH }, { 0.25, merged(BALL, { lift = -0.25 }) },
                                      { 0.4, merged(BALL, { lift = -0.3 }) }, { 0.5, CROUCH }, { 0.6, guard(0) } }),
    GetHitForward = clip("GetHitForward", 0.4, false, { { 0, guard(0) }, { 0.08, STAGGER }, { 0.4, guard(0) } }),
    GetHitDead = clip("GetHitDead", 1.0, false, {
        { 0, STAGGER }, { 0.3, merged(CROUCH, { Spine = { -10, 0, 0 }, Head = { -20, 0, 0 } }) },
        { 0.7, merged(LYING, { lift = -0.7 }) }, { 1.0, LYING },
    }),
    -- A monster's blow: a swing of both arms from above.
    Attack_1 = clip("Attack_1", 0.8, false, {
        { 0, ease(0) }, { 0.3, merged(EASE, { LUpperArm = { -160, 0, -10 }, RUpperArm = { -160, 0, 10 }, Spine = { -10, 0, 0 } }) },
        { 0.45, merged(EASE, { LUpperArm = { -60, 0, -10 }, RUpperArm = { -60, 0, 10 }, Spine = { 24, 0, 0 }, lift = -0.1 }) },
        { 0.8, ease(0) },
    }),
}
for name, made in pairs(fighting) do motion.clips[name] = made end

-- The channel before a transfer: the hands joined in a seal before the chest, the head bowed, breathing slowly.
local SEAL = {
    lift = -0.02, Spine = { 8, 0, 0 }, Head = { 14, 0, 0 },
    LThigh = { -6, 0, -4 }, RThigh = { -6, 0, 4 }, LCalf = { 10, 0, 0 }, RCalf = { 10, 0, 0 },
    LUpperArm = { -34, 0, 22 }, RUpperArm = { -34, 0, -22 }, LForearm = { -104, 0, 0 }, RForearm = { -104, 0, 0 },
}
motion.clips.CS = cycle("CS", 2.4, 8, function(phase)
    local breath = math.sin(phase * TAU)
    return merged(SEAL, { lift = SEAL.lift + 0.01 * breath, Spine1 = { 2 * breath, 0, 0 } })
end)

-- The pose that the role screen's ninjas hold, and that a model shows before its animator runs.
motion.stand = motion.clips.NormalIdle

-- A villager's walk: the leg that steps bends at the knee only as it swings through, the one that stands is nearly
-- straight, and the arms swing loosely. Its feet sweep back 0.68 m in 0.6 of a 0.75 s cycle, the 1.5 m/s at which the
-- village's folk walk, so that they neither slide nor tread on the spot.
local function amble(phase)
    local swing = math.cos(phase * TAU)
    local bend = function(at) return 8 + 38 * math.max(0, math.cos((phase - at) * TAU)) end
    return {
        lift = 0.008 * math.abs(math.sin(phase * TAU)),
        Pelvis = { 0, -4 * swing, 0 }, Spine = { 3, 0, 0 }, Spine1 = { 0, 5 * swing, 0 }, Head = { -2, -swing, 0 },
        LThigh = { -4 - 22 * swing, 0, -2 }, RThigh = { -4 + 22 * swing, 0, 2 },
        LCalf = { bend(0.75), 0, 0 }, RCalf = { bend(0.25), 0, 0 },
        LFoot = { -6 * swing, 0, 0 }, RFoot = { 6 * swing, 0, 0 },
        LUpperArm = { 22 * swing, 0, -8 }, RUpperArm = { -22 * swing, 0, 8 },
        LForearm = { -16 - 6 * swing, 0, 0 }, RForearm = { -16 + 6 * swing, 0, 0 },
    }
end

-- A villager stands at ease where a ninja stands on guard, walks where a ninja runs, and runs upright.
local calm = stride(6, 30, false)
motion.villagerClips = setmetatable({
    Idle = cycle("Idle", 4.0, 16, ease),
    Run = cycle("Run", 0.75, 8, amble),
    FightRun = cycle("FightRun", 0.7, 8, calm),
    FightRunStop = brake(ease(0)),
    JumpEnd = clip("JumpEnd", 0.4, false, { { 0, fall(0) }, { 0.09, CROUCH }, { 0.4, ease(0) } }),
}, { __index = motion.clips })

local clips = motion.clips

local function state(name, clipName, loop, transitions, behaviours)
    return { name = name, clip = clips[clipName], loop = loop, transitions = transitions or {},
             behaviours = behaviours or {} }
end

-- Short blends keep the bones from jumping between poses.
local function when(parameter, to, isTrue)
    return { to = to, duration = 0.12,
             conditions = { { parameter = parameter, test = isTrue == false and "IsFalse" or "IsTrue" } } }
end

local function after(to) return { to = to, exitTime = 1, duration = 0.1 } end

-- The states that a unit's driver names, with the behaviours that keep the unit's logical state in step. Every bool
-- sends its state on, and the state's behaviour clears it again; stops, take-offs and the landing leave by themselves.
-- The mover plays the take-offs, the second jump and the landing by name, and the driver scales runs by "SpeedRatio".
local BOOLS = { "Idle", "NormalIdle", "Run", "FightRun", "RunStop", "FightRunStop", "CS",
                "JumpStart", "JumpStartLocal", "JumpUp", "JumpTwoUp", "JumpDown", "JumpEnd" }

local parameters = { { name = "SpeedRatio", type = "Float", value = 1 }, { name = "Attack", type = "Integer" } }
for _, name in ipairs(BOOLS) do parameters[#parameters + 1] = { name = name, type = "Bool" } end

-- The first cut of the combo starts from standing, running or landing when "Attack" asks for it.
local function attackStarts(transitions)
    transitions[#transitions + 1] = { to = "normalAttack_Combo_1", duration = 0.06,
                                      conditions = { { parameter = "Attack", test = "Equals", value = 1 } } }
    return transitions
end

local function running(name, stop, behaviours)
    local s = state(name, name, true,
                    attackStarts { when(stop, stop), when("NormalIdle", "NormalIdle"), when("Idle", "Idle") }, behaviours)
    s.speedParameter = "SpeedRatio"
    return s
end

-- Each round of an idle ends in `onRound`, by which the driver counts the rounds that lead from the fighting idle to
-- the peaceful one out of a fight, and back in one.
local function idle(name, other, onRound, behaviours)
    local s = state(name, name, true,
                    attackStarts { when("Run", "Run"), when("FightRun", "FightRun"), when(other, other) }, behaviours)
    s.events = { { time = s.clip.length - 0.05, method = onRound } }
    return s
end

local function takeOff(name)
    return state(name, "JumpStart", false, { when("JumpDown", "JumpDown"), after("JumpUp") }, { "JumpEnterController" })
end


-- Each cut tells the server of its combo step as it starts and tests its hit shape at its hit; the throws let their
-- kunai or orb go instead. "Attack" moves the combo on; the third cut goes on to the fourth or the fifth step.
local COMBO_HITS = { 0.24, 0.24, 0.3 }
local function comboStep(step, onward)
    local events = { { time = 0.06, method = "OnSendAttack2Server", integer = step } }
    if COMBO_HITS[step] then
        events[2] = { time = COMBO_HITS[step], method = "OnSkillReleaseStartIndexEvent", text = step .. ",1" }
    else
        events[2] = { time = step == 4 and 0.25 or 0.35, method = "OnRemoteReleaseStartIndexEvent", integer = step }
    end
    local transitions = {}
    for _, next in ipairs(onward) do
        transitions[#transitions + 1] = { to = "normalAttack_Combo_" .. next, duration = 0.05,
                                          conditions = { { parameter = "Attack", test = "Equals", value = next } } }
    end
    transitions[#transitions + 1] = after("Idle")
    local s = state("normalAttack_Combo_" .. step, "normalAttack_Combo_" .. step, false, transitions,
                    { "AttackController" })
    s.events = events
    return s
end

local function fightStates()
    local blade = state("Skill2", "Skill2", false, { after("Idle") }, { "SkillController" })
    -- The blade leaves the hand: the flying step of the skill waits for this.
    blade.events = { { time = 0.35, method = "OnSkillExptendCallBackEvent", text = "Pallumo_Skill2_1" } }
    -- The killing blow's fall, which stays down: lying, the unit waits for its revival, which plays "Idle".
    local fall = state("GetHitGround", "GetHitDead", false, {}, { "HurtController" })
    fall.events = { { time = 0.98, method = "OnGetHitGroundEndEvent" } }
    return {
        comboStep(1, { 2 }), comboStep(2, { 3 }), comboStep(3, { 4, 5 }), comboStep(4, {}), comboStep(5, {}),
        state("Skill1", "Skill1", false, { after("Idle") }, { "SkillController" }),
        blade,
        state("Dash", "Dash", false, { after("Idle") }, { "SkillController" }),
        state("Roll", "Roll", false, { after("Idle") }, { "SkillController" }),
        state("GetHitForward", "GetHitForward", false, { after("Idle") }, { "HurtController" }),
        fall,
        state("GetHitDead", "GetHitDead", false, {}, { "HurtController" }),
        state("Attack_1", "Attack_1", false, { after("Idle") }, { "AttackController" }),
    }
end

local function controller(name)
    local made = {
        name = name,
        parameters = parameters,
        layers = { {
            name = "Base",
            defaultState = "Idle",
            states = {
                idle("Idle", "NormalIdle", "OnIdleEvent", { "IdleController" }),
                idle("NormalIdle", "Idle", "OnNormalIdleEvent", { "NormalIdleController" }),
                running("Run", "RunStop", { "RunController" }),
                running("FightRun", "FightRunStop", { "RunController" }),
                state("RunStop", "RunStop", false, { after("NormalIdle") }, { "ClearStateController" }),
                state("FightRunStop", "FightRunStop", false, { after("Idle") }, { "ClearStateController" }),
                takeOff("JumpStart"),
                takeOff("JumpStartLocal"),
                state("JumpUp", "JumpUp", false, { when("JumpTwoUp", "JumpTwoUp"), when("JumpDown", "JumpDown") },
                      { "JumpExitController" }),
                state("JumpTwoUp", "JumpTwoUp", false, { when("JumpDown", "JumpDown") }, { "JumpTwoUpController" }),
                state("JumpDown", "JumpDown", true, { when("JumpEnd", "JumpEnd") }),
                state("JumpEnd", "JumpEnd", false, attackStarts { after("Idle") }, { "ClearStateController" }),
                state("CS", "CS", true, { when("Run", "Run"), when("FightRun", "FightRun"), when("Idle", "Idle"),
                                         when("NormalIdle", "NormalIdle") }, { "CSController" }),
            },
        } },
    }
    for _, fight in ipairs(fightStates()) do table.insert(made.layers[1].states, fight) end
    return made
end

motion.controller = controller("ninja")

-- The social controller of the leap to a jump point and of the hang in a tree. The driver plays its states by name;
-- the clips' events hand control back to the movers: the crouch before the leap ends in "OnFlyReadyEnd", which takes
-- off, and the climb up, the climb down and each idle of the hang end in theirs. The client turns a hanging model
-- head down, so the hang's poses are drawn upright: knees hooked over the branch above, arms reaching up, which
-- hang toward the ground.
-- Turned head down, the model would hold its round shadow up at the branch: the hang has none.
local HANG = {
    shadow = 0, lift = -0.1, Spine = { -6, 0, 0 }, Head = { 10, 0, 0 },
    LThigh = { -12, 0, -5 }, RThigh = { -12, 0, 5 }, LCalf = { 100, 0, 0 }, RCalf = { 100, 0, 0 },
    LFoot = { -30, 0, 0 }, RFoot = { -30, 0, 0 },
    LUpperArm = { -160, 0, -12 }, RUpperArm = { -160, 0, 12 }, LForearm = { -8, 0, 0 }, RForearm = { -8, 0, 0 },
}
local function hang(phase)
    local sway = math.sin(phase * TAU)
    return merged(HANG, { Spine = { -6 + 4 * sway, 0, 0 }, LUpperArm = { -160 + 6 * sway, 0, -12 },
                          RUpperArm = { -160 + 6 * sway, 0, 12 } })
end
local social = {
    NinjaJumpStart = clip("NinjaJumpStart", 0.35, false, { { 0, guard(0) }, { 0.2, CROUCH }, { 0.35, CROUCH } }),
    NinjaJumpUp = clip("NinjaJumpUp", 0.4, false, { { 0, STRETCH }, { 0.25, BALL }, { 0.4, BALL } }),
    NinjaJumpDown = cycle("NinjaJumpDown", 0.8, 4, fall),
    NinjaJumpEnd = clip("NinjaJumpEnd", 0.45, false, { { 0, fall(0) }, { 0.1, CROUCH }, { 0.45, guard(0) } }),
    Quit = clip("Quit", 0.8, false, { { 0, guard(0) }, { 0.25, CROUCH }, { 0.55, STRETCH }, { 0.8, HANG } }),
    downidle = cycle("downidle", 3.0, 8, hang),
    Born = clip("Born", 0.6, false, { { 0, HANG }, { 0.3, CROUCH }, { 0.6, guard(0) } }),
    Idle = clips.Idle,
}
-- The seat on a bench. The client puts the sitter 0.4 m out from its seat point, facing the bench; the sit turns the
-- body about and sets the hips back onto the plank (0.49 m up), hands on the knees. The stand-up rises still turned,
-- and its end turns the unit itself about and sets it on the ground, so that the idle after it faces the same way.
local SIT = {
    lift = -0.37, forward = 0.45, Hips = { 0, 180, 0 }, Spine = { -4, 0, 0 }, Head = { 4, 0, 0 },
    LThigh = { -88, 0, -4 }, RThigh = { -88, 0, 4 }, LCalf = { 84, 0, 0 }, RCalf = { 84, 0, 0 },
    LUpperArm = { -34, 0, -6 }, RUpperArm = { -34, 0, 6 }, LForearm = { -46, 0, 0 }, RForearm = { -46, 0, 0 },
}
local TURNED = { Hips = { 0, 180, 0 } }
social.SitDown = clip("SitDown", 0.7, false, { { 0, ease(0) }, { 0.3, merged(ease(0), { Hips = { 0, 120, 0 } }) },
                                               { 0.7, SIT } })
social.SitIdle = cycle("SitIdle", 4.0, 8, function(phase)
    return merged(SIT, { Spine = { -4 + 2 * math.sin(phase * TAU), 0, 0 } })
end)
social.StandUp = clip("StandUp", 0.6, false, { { 0, SIT }, { 0.6, TURNED } })

-- Three idles of the hang: a wave of the left arm, of the right, and a swing of the whole body.
for index, part in ipairs { { LUpperArm = { -110, 0, -60 } }, { RUpperArm = { -110, 0, 60 } },
                            { Spine = { 20, 0, 0 }, Head = { -10, 0, 0 } } } do
    local name = "DownIdle" .. index
    social[name] = clip(name, 1.2, false, { { 0, HANG }, { 0.6, merged(HANG, part) }, { 1.2, HANG } })
end

-- The embrace: the holder stoops, lifts the other against its chest and holds it there, standing or walking, and
-- sets it down at the end. The one held, who hangs facing the holder, has its arms about the holder's neck and its
-- legs about its waist.
local HOLD = {
    lift = -0.02, Spine = { -8, 0, 0 }, Head = { 6, 0, 0 },
    LThigh = { -8, 0, -4 }, RThigh = { -8, 0, 4 }, LCalf = { 14, 0, 0 }, RCalf = { 14, 0, 0 },
    LUpperArm = { -72, 0, 14 }, RUpperArm = { -72, 0, -14 }, LForearm = { -48, 0, 0 }, RForearm = { -48, 0, 0 },
}
local STOOP = merged(CROUCH, { Spine = { 34, 0, 0 }, LUpperArm = { -50, 0, 10 }, RUpperArm = { -50, 0, -10 },
                               LForearm = { -20, 0, 0 }, RForearm = { -20, 0, 0 } })
local CLING = {
    Spine = { 10, 0, 0 }, Head = { -12, 0, 0 },
    LThigh = { -72, 0, -30 }, RThigh = { -72, 0, 30 }, LCalf = { 84, 0, 0 }, RCalf = { 84, 0, 0 },
    LUpperArm = { -118, 0, 26 }, RUpperArm = { -118, 0, -26 }, LForearm = { -64, 0, 0 }, RForearm = { -64, 0, 0 },
}
-- A pose of the arms held while standing, breathing, and the same arms over a walk's legs.
local function breathingIn(pose)
    return function(phase)
        local breath = math.sin(phase * TAU)
        return merged(pose, { lift = pose.lift + 0.006 * breath, Spine1 = { 1.5 * breath, 0, 0 } })
    end
end
local function walkingIn(pose)
    return function(phase)
        local legs = stride(-4, 22, false)(phase)
        return merged(legs, { LUpperArm = pose.LUpperArm, RUpperArm = pose.RUpperArm, LForearm = pose.LForearm,
                              RForearm = pose.RForearm, Spine = pose.Spine, Head = pose.Head })
    end
end
local holding, holdingWalk = breathingIn(HOLD), walkingIn(HOLD)
local function clinging(bob)
    return function(phase)
        local sway = math.sin(phase * TAU)
        return merged(CLING, { Spine = { 10 + bob * sway, 0, 0 }, Head = { -12 - bob * sway, 0, 0 },
                               LCalf = { 84 + 2 * bob * sway, 0, 0 }, RCalf = { 84 - 2 * bob * sway, 0, 0 } })
    end
end
for _, pair in ipairs { "MM", "MW" } do
    social["Embrace" .. pair] = clip("Embrace" .. pair, 0.9, false,
                                     { { 0, ease(0) }, { 0.35, STOOP }, { 0.9, holding(0) } })
    social["EmbraceIdle" .. pair] = cycle("EmbraceIdle" .. pair, 3.0, 8, holding)
    social["EmbraceWalk" .. pair] = cycle("EmbraceWalk" .. pair, 0.9, 8, holdingWalk)
end
social.EmbraceEnd = clip("EmbraceEnd", 0.8, false, { { 0, holding(0) }, { 0.4, STOOP }, { 0.8, ease(0) } })
social.BEmbrace = clip("BEmbrace", 0.9, false, { { 0, ease(0) }, { 0.5, CLING }, { 0.9, CLING } })
social.BEmbraceIdle = cycle("BEmbraceIdle", 3.0, 8, clinging(2))
social.BEmbraceMove = cycle("BEmbraceMove", 0.9, 8, clinging(5))

-- Carrying a crate: the carrier stoops to it, lifts it before the chest in both hands and holds it there, standing or
-- walking, and stoops again to set it down. The crate follows the right hand.
local CARRY = {
    lift = -0.01, Spine = { -6, 0, 0 }, Head = { 4, 0, 0 },
    LUpperArm = { -58, 0, -12 }, RUpperArm = { -58, 0, 12 }, LForearm = { -50, 0, 0 }, RForearm = { -50, 0, 0 },
}
local carrying, carryingWalk = breathingIn(CARRY), walkingIn(CARRY)
social.PickUp = clip("PickUp", 0.8, false, { { 0, ease(0) }, { 0.35, STOOP }, { 0.8, carrying(0) } })
social.CarryIdle = cycle("CarryIdle", 3.0, 8, carrying)
social.CarryWalk = cycle("CarryWalk", 0.9, 8, carryingWalk)
social.PutDown = clip("PutDown", 0.8, false, { { 0, carrying(0) }, { 0.4, STOOP }, { 0.8, ease(0) } })

-- A state whose event closes its clip, raised just before the clip's end so that it comes before the state leaves.
local function closing(name, method, transitions)
    local s = { name = name, clip = social[name], loop = false, transitions = transitions or {}, behaviours = {} }
    s.events = { { time = social[name].length - 0.02, method = method } }
    return s
end

function motion.socialController(name)
    local socialParameters = { { name = "SetFlyUp", type = "Bool" }, { name = "SetFlyDown", type = "Bool" } }
    for _, parameter in ipairs(parameters) do socialParameters[#socialParameters + 1] = parameter end
    local hangIdles = {}
    local states = {
        { name = "Idle", clip = social.Idle, loop = true, transitions = {}, behaviours = {} },
        closing("NinjaJumpStart", "OnFlyReadyEnd", { when("SetFlyUp", "NinjaJumpUp") }),
        { name = "NinjaJumpUp", clip = social.NinjaJumpUp, loop = false,
          transitions = { when("SetFlyDown", "NinjaJumpDown") }, behaviours = {} },
        { name = "NinjaJumpDown", clip = social.NinjaJumpDown, loop = true, transitions = {}, behaviours = {} },
        { name = "NinjaJumpEnd", clip = social.NinjaJumpEnd, loop = false, transitions = { after("Idle") },
          behaviours = {} },
        closing("Quit", "OnEndQuitAction"),
        { name = "downidle", clip = social.downidle, loop = true, transitions = hangIdles, behaviours = {} },
        closing("Born", "OnEndBornAction", { after("Idle") }),
        { name = "SitDown", clip = social.SitDown, loop = false, transitions = { after("SitIdle") }, behaviours = {} },
        { name = "SitIdle", clip = social.SitIdle, loop = true, transitions = {}, behaviours = {} },
        { name = "StandUp", clip = social.StandUp, loop = false,
          transitions = { { to = "Idle", exitTime = 1, duration = 0 } }, behaviours = {},
          events = { { time = social.StandUp.length - 0.02, method = "StandUpSetPalyerPosCallback" },
                     { time = social.StandUp.length - 0.02, method = "StandUpTurnPalyerCallback" },
                     { time = social.StandUp.length - 0.01, method = "OnSocialActionEnd" } } },
        closing("EmbraceEnd", "EmbraceEndCallBack", { after("Idle") }),
        -- The crate's link to the hand is made and let go as these start, so that a walk that cuts them short
        -- leaves nothing half done.
        { name = "PickUp", clip = social.PickUp, loop = false, transitions = { after("CarryIdle") }, behaviours = {},
          events = { { time = 0.05, method = "CarryStartCallback" } } },
        { name = "CarryIdle", clip = social.CarryIdle, loop = true, transitions = {}, behaviours = {} },
        { name = "CarryWalk", clip = social.CarryWalk, loop = true, transitions = {}, behaviours = {} },
        -- The put-down ends in the body's own idle, the peaceful stand out of a fight, as a stop after a walk does.
        { name = "PutDown", clip = social.PutDown, loop = false, transitions = { after("Idle") }, behaviours = {},
          events = { { time = 0.05, method = "PutDownObjCallback" },
                     { time = social.PutDown.length - 0.01, method = "PlayerPlayIdle" } } },
        { name = "BEmbrace", clip = social.BEmbrace, loop = false, transitions = { after("BEmbraceIdle") },
          behaviours = {} },
        { name = "BEmbraceIdle", clip = social.BEmbraceIdle, loop = true,
          transitions = { when("EmbraceWalk", "BEmbraceMove") }, behaviours = {} },
        { name = "BEmbraceMove", clip = social.BEmbraceMove, loop = true,
          transitions = { when("EmbraceWalk", "BEmbraceIdle", false) }, behaviours = {} },
    }
    -- The holder's lift lets the one held up onto its chest at once, and the lift runs on into the hold.
    socialParameters[#socialParameters + 1] = { name = "EmbraceWalk", type = "Bool" }
    for _, pair in ipairs { "MM", "MW" } do
        local idle, walk = "EmbraceIdle" .. pair, "EmbraceWalk" .. pair
        local lift = { name = "Embrace" .. pair, clip = social["Embrace" .. pair], loop = false,
                       transitions = { after(idle) }, behaviours = {} }
        lift.events = { { time = 0.05, method = "EmbraceStartCallback" } }
        states[#states + 1] = lift
        states[#states + 1] = { name = idle, clip = social[idle], loop = true,
                                transitions = { when("EmbraceWalk", walk) }, behaviours = {} }
        states[#states + 1] = { name = walk, clip = social[walk], loop = true,
                                transitions = { when("EmbraceWalk", idle, false) }, behaviours = {} }
    end
    for index = 1, 3 do
        local idle = "DownIdle" .. index
        socialParameters[#socialParameters + 1] = { name = idle, type = "Bool" }
        hangIdles[#hangIdles + 1] = when(idle, idle)
        states[#states + 1] = closing(idle, "OnClimbRandomActionEnd", { after("downidle") })
    end
    return { name = name, parameters = socialParameters,
             layers = { { name = "Base", defaultState = "Idle", states = states } } }
end

clips = motion.villagerClips
motion.villagerController = controller("villager")
-- A watchman's walk on his beat, which his patrol plays by name while he walks and leaves for a stand at each rest.
table.insert(motion.villagerController.layers[1].states,
             state("Patrol", "Run", true, { when("Idle", "Idle"), when("NormalIdle", "NormalIdle") }))

-- The same states over the clips of another body, for units of another skeleton; a state whose clip the body lacks
-- plays its "Idle".
function motion.controllerFor(name, bodyClips)
    local was = clips
    clips = setmetatable({}, { __index = function(_, key) return bodyClips[key] or bodyClips.Idle end })
    local made = controller(name)
    clips = was
    return made
end

return motion
