-- Elder Haru's quest fought with J held down, as a player keeps striking the boars, and held on past the third kill:
-- the escort's step starts while he strikes, and Sen comes with it, in the same frame, and shows. While he strikes,
-- the follow leaves him where he stands; she walks off towards home until he is out of her reach, which for a player
-- who came from the village is back towards the lens. There she stays in the picture: the camera's pick hides a
-- passer-by who stands before the lens, as the elder set down at the same spot is, but not the one whom the tracker
-- names. Logs when the step starts, when she is made and when she shows, on the real clock.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local AWHILE = steps.AWHILE
local QUEST, ESCORT, SEN, ELDER = 2001, 200102, 20202, 20001
local EDGE = Vector3(19, 0, 4)
-- How far before the lens, in metres, a body is set down: well within where the pick hides one.
local BEFORE_LENS = 1.5
-- The pick looks every tenth of a second of the game's clock: a body is watched for as many checks as this.
local CHECKS = 5

local units = UnitObjectManager.Instance()
steps.IntoTheVillage("Sora")
steps.TakeUpTheEldersQuest()
local function held() return QuestData.GetOneServerData(QUEST) end
local function step() return held() and held().subTaskId or 0 end

local role = steps.Role()
FindPathManager.Instance():FindPathByLua(5, 0, EDGE, 0, nil, nil, "", false, ObjID(), true)
steps.Approach(function() return steps.Flat(role.Transform.Position, EDGE) end,
    function() return not role.IsFindingPath end, "the walk to the meadow")

local function shows(unit) return unit.SelfVisible and unit.ModelObject and unit.ModelObject.Layer == unit.Layer end
local started = Time.RealNow
local function now() return Time.RealNow - started end
local stepAt, madeAt, shownAt
local function watch()
    if not stepAt and step() == ESCORT then
        stepAt = now()
        print(("the escort's step starts at %.2f s"):format(stepAt))
    end
    local sen = units:FindUnitObjectByConfigId(SEN)
    if sen and not madeAt then
        madeAt = now()
        local at = sen.Transform.Position
        print(("Sen is made at %.2f s, at (%.2f, %.2f), %.1f m from the player"):format(madeAt, at.x, at.z,
            steps.Flat(at, role.Transform.Position)))
    end
    if sen and not shownAt and shows(sen) then
        shownAt = now()
        print(("Sen shows at %.2f s"):format(shownAt))
    end
end

-- The fight, J held throughout, walking up to the nearest boar where none is at hand.
Run.KeyDown(Key.J)
while not shownAt do
    if now() > 600 then error("waited in vain for the escort's step and Sen") end
    watch()
    local boar, distance = steps.NearestBoar(role)
    if boar and distance > 2.5 and not role.IsFindingPath then
        local at = boar.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.2, 0, at.z), 0, nil, nil, "", false, ObjID(),
            true)
    end
    Run.WaitFrames(1)
end
assert(madeAt - stepAt < 0.5 and shownAt - madeAt < 0.5, "Sen came late to her step")

-- Set down before the lens, J still held: the elder hides there, Sen does not.
local function beforeTheLens(unit, what)
    local lens = Camera.Main.Object.Transform
    local ahead = lens.Forward
    local flat = Vector3(ahead.x, 0, ahead.z).Normalized * BEFORE_LENS
    local spot = lens.Position + flat
    unit.Transform.Position = Vector3(spot.x, role.Transform.Position.y, spot.z)
    print(("%s is set down %.1f m before the lens"):format(what, BEFORE_LENS))
end
-- Waits, for CHECKS of the pick's looks at most, until the unit is hidden.
local function untilHidden(unit, what)
    for _ = 1, CHECKS do
        local checked = Time.Now
        while Time.Now - checked < 0.1 do
            Run.WaitFrames(1)
            watch()
        end
        if not shows(unit) then return end
    end
    error(what .. " still shows before the lens")
end
local elder = units:FindUnitObjectByConfigId(ELDER)
local home = elder.Transform.Position
beforeTheLens(elder, "the elder")
untilHidden(elder, "the elder")
elder.Transform.Position = home
print("the elder is hidden before the lens")

local sen = units:FindUnitObjectByConfigId(SEN)
beforeTheLens(sen, "Sen")
for _ = 1, CHECKS do
    local checked = Time.Now
    while Time.Now - checked < 0.1 do
        Run.WaitFrames(1)
        assert(shows(sen), "Sen is hidden before the lens")
    end
end
print("Sen shows before the lens")
Run.KeyUp(Key.J)
Run.Quit(0)
