-- The ninjas' motions, as keyed transforms of the parts of ninja.body ("Model/Torso" and so on), and the animator
-- controller that plays them. Times are seconds; positions metres; angles degrees.
local motion = {}

local function track(path, property, times, values)
    return { path = path, property = property, times = times, values = values }
end

-- Keys of one part's position, each an offset from where ninja.body puts it.
local function bob(path, base, offsets, times)
    local values = {}
    for _, offset in ipairs(offsets) do
        values[#values + 1] = base[1] + offset[1]
        values[#values + 1] = base[2] + offset[2]
        values[#values + 1] = base[3] + offset[3]
    end
    return track(path, "Position", times, values)
end

local TORSO, HEAD, SCARF, BAND = { 0, 1.2, 0 }, { 0, 1.78, 0 }, { 0, 1.5, 0 }, { 0, 1.86, 0 }

-- The upper body rises and falls by `height` over `length` seconds, with the legs leaning by `lean` degrees.
local function clip(name, length, height, lean, loop)
    local times = { 0, length / 2, length }
    local up = { { 0, 0, 0 }, { 0, height, 0 }, { 0, 0, 0 } }
    return {
        name = name, length = length, loop = loop,
        tracks = {
            bob("Model/Torso", TORSO, up, times), bob("Model/Head", HEAD, up, times),
            bob("Model/Scarf", SCARF, up, times), bob("Model/Band", BAND, up, times),
            track("Model/Legs", "EulerAngles", times, { lean, 0, 0, -lean, 0, 0, lean, 0, 0 }),
        },
    }
end

motion.clips = {
    Idle = clip("Idle", 2.0, 0.03, 0, true),
    Run = clip("Run", 0.5, 0.09, 12, true),
    Stop = clip("Stop", 0.3, -0.06, 0, false),
    JumpUp = clip("JumpUp", 0.4, 0.12, -20, false),
    JumpDown = clip("JumpDown", 0.4, -0.05, 10, false),
}

local function state(name, clipName, loop, transitions, behaviours)
    return { name = name, clip = motion.clips[clipName], loop = loop, transitions = transitions or {},
             behaviours = behaviours or {} }
end

local function when(parameter, to, isTrue)
    return { to = to, conditions = { { parameter = parameter, test = isTrue == false and "IsFalse" or "IsTrue" } } }
end

local function after(to) return { to = to, exitTime = 1 } end

-- The states that a unit's driver names, with the behaviours that keep the unit's logical state in step. Every bool
-- sends its state on, and the state's behaviour clears it again; stops, take-offs and the landing leave by themselves.
-- The mover plays the take-offs, the second jump and the landing by name, and the driver scales runs by "SpeedRatio".
local BOOLS = { "Idle", "NormalIdle", "Run", "FightRun", "RunStop", "FightRunStop", "CS",
                "JumpStart", "JumpStartLocal", "JumpUp", "JumpTwoUp", "JumpDown", "JumpEnd" }

local parameters = { { name = "SpeedRatio", type = "Float", value = 1 } }
for _, name in ipairs(BOOLS) do parameters[#parameters + 1] = { name = name, type = "Bool" } end

local function run(name, stop, behaviours)
    local s = state(name, "Run", true, { when(stop, stop), when("NormalIdle", "NormalIdle"), when("Idle", "Idle") },
                    behaviours)
    s.speedParameter = "SpeedRatio"
    return s
end

local function idle(name, other, behaviours)
    return state(name, "Idle", true, { when("Run", "Run"), when("FightRun", "FightRun"), when(other, other) }, behaviours)
end

local function takeOff(name)
    return state(name, "JumpUp", false, { when("JumpDown", "JumpDown"), after("JumpUp") }, { "JumpEnterController" })
end

motion.controller = {
    name = "ninja",
    parameters = parameters,
    layers = { {
        name = "Base",
        defaultState = "Idle",
        states = {
            idle("Idle", "NormalIdle", { "IdleController" }),
            idle("NormalIdle", "Idle", { "NormalIdleController" }),
            run("Run", "RunStop", { "RunController" }),
            run("FightRun", "FightRunStop", { "RunController" }),
            state("RunStop", "Stop", false, { after("NormalIdle") }, { "ClearStateController" }),
            state("FightRunStop", "Stop", false, { after("Idle") }, { "ClearStateController" }),
            takeOff("JumpStart"),
            takeOff("JumpStartLocal"),
            state("JumpUp", "JumpUp", false, { when("JumpTwoUp", "JumpTwoUp"), when("JumpDown", "JumpDown") },
                  { "JumpExitController" }),
            state("JumpTwoUp", "JumpUp", false, { when("JumpDown", "JumpDown") }, { "JumpTwoUpController" }),
            state("JumpDown", "JumpDown", true, { when("JumpEnd", "JumpEnd") }),
            state("JumpEnd", "Stop", false, { after("Idle") }, { "ClearStateController" }),
        },
    } },
}

return motion
