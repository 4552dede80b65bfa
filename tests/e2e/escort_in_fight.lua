-- Elder Haru's quest fought with J held down, as a player keeps striking the boars, and held on past the third kill:
-- the escort's step starts while he strikes, and Sen comes with it, in the same frame, and shows. While he strikes,
-- the follow leaves him where he stands; she walks off towards home until he is out of her reach, which for a player
-- who came from the village is back towards the lens. There she stays in the picture, drawn faded as any body so
-- near the lens is, the elder set down at the same spot as well, never left out. Logs when the step starts, when she
-- is made and when she shows, on the real clock.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local AWHILE = steps.AWHILE
local QUEST, ESCORT, SEN, ELDER = 2001, 200102, 20202, 20001
local EDGE = Vector3(19, 0, 4)
-- How far before the lens, in metres, a body is set down: well within where a body fades as the player's does.
local BEFORE_LENS = 1.5
-- Tenths of a second of the game's clock for which a body set down there is watched.
local CHECKS = 5

local units = UnitObjectManager.Instance()
steps.IntoTheVillage("Sora")
local role = steps.OnTheEldersQuestToTheMeadow(EDGE)
local function held() return QuestData.GetOneServerData(QUEST) end
local function step() return held() and held().subTaskId or 0 end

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
steps.FightTheBoarsUntil(role, function() return shownAt end, "the escort's step and Sen", 600, watch)
assert(madeAt - stepAt < 0.5 and shownAt - madeAt < 0.5, "Sen came late to her step")

-- Set down before the lens, J still held: the elder and Sen are drawn there, faded, each with a plate.
local function beforeTheLens(unit, what)
    local lens = Camera.Main.Object.Transform
    local ahead = lens.Forward
    local flat = Vector3(ahead.x, 0, ahead.z).Normalized * BEFORE_LENS
    local spot = lens.Position + flat
    unit.Transform.Position = Vector3(spot.x, role.Transform.Position.y, spot.z)
    print(("%s is set down %.1f m before the lens"):format(what, BEFORE_LENS))
end
-- Watches the unit for CHECKS tenths of a second: drawn in every frame, and faded by the end, its plate kept.
local function fadedBeforeTheLens(unit, what)
    for _ = 1, CHECKS do
        local checked = Time.Now
        while Time.Now - checked < 0.1 do
            Run.WaitFrames(1)
            watch()
            assert(shows(unit), what .. " is hidden before the lens")
        end
    end
    local fade = CameraManager.Instance():UnitFade(unit)
    assert(fade < 0.5, ("%s 1.5 m before the lens is drawn at %.2f"):format(what, fade))
    -- Its plate is kept for it; whether it shows is the plates' own rule, by where the head stands in the picture.
    assert(unit.HudComponent and unit.HudComponent.Object.ActiveInHierarchy, what .. "'s plate is put away")
    print(("%s is drawn before the lens at %.2f, with a plate (%s)"):format(what, fade,
        unit.HudComponent.mShow and "shown" or "out of the picture"))
end
local elder = units:FindUnitObjectByConfigId(ELDER)
local home = elder.Transform.Position
beforeTheLens(elder, "the elder")
fadedBeforeTheLens(elder, "the elder")
elder.Transform.Position = home

local sen = units:FindUnitObjectByConfigId(SEN)
beforeTheLens(sen, "Sen")
fadedBeforeTheLens(sen, "Sen")
print("Sen shows before the lens")
Run.KeyUp(Key.J)
Run.Quit(0)
