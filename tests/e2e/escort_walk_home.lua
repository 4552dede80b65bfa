-- Elder Haru's quest fought with J held until Sen comes, then let go: from there the quest's follow walks the player
-- home beside her with no input of his, round the pond's north rim to her door, while the other player
-- (escort_meadow_fight.lua), told that Sen came, fights the meadow's boars. The follow must hold the whole way: he
-- reaches her door with her, and end with her step. Logs his nearest approach to the pond's water and, should the
-- follow end on the way, where.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ESCORT, SEN = 2001, 200102, 20202
local READY = 2
local EDGE = Vector3(19, 0, 4)
local HOME = Vector3(5.6, 0, -4)
-- The pond's water, as the village's weather places it.
local WEST, EAST, SOUTH, NORTH = 3, 8, -1.55, 1.95

local units = UnitObjectManager.Instance()
steps.IntoTheVillageWith("Mio", "Sora")
local role = steps.OnTheEldersQuestToTheMeadow(EDGE)
local function held() return QuestData.GetOneServerData(QUEST) end
local function step() return held() and held().subTaskId or 0 end

steps.FightTheBoarsUntil(role, function() return units:FindUnitObjectByConfigId(SEN) end,
    "the escort's step and Sen", 600)
Run.KeyUp(Key.J)
assert(step() == ESCORT, "Sen came before her step")
print("Sen is made; J is let go")
steps.Tell("Sora", "Sen is with me")

-- How far outside the pond's water a point lies on the ground (less inside it).
local function offWater(at)
    local outX, outZ = math.max(WEST - at.x, at.x - EAST), math.max(SOUTH - at.z, at.z - NORTH)
    if outX > 0 and outZ > 0 then return math.sqrt(outX * outX + outZ * outZ) end
    return math.max(outX, outZ)
end
local nearest, nearestAt = math.huge, nil
local sen = units:FindUnitObjectByConfigId(SEN)
local started = Time.RealNow
while sen and steps.Flat(sen.Transform.Position, HOME) > 2.5 do
    if Time.RealNow - started > 300 then error("waited in vain for Sen at her door") end
    local at = role.Transform.Position
    local off = offWater(at)
    if off < nearest then nearest, nearestAt = off, at end
    if not role.mIsFlowQuestNpc then
        local her = sen.Transform.Position
        error(("the follow ended at (%.2f, %.2f), Sen at (%.2f, %.2f), %.2f m off the water"):format(at.x, at.z,
            her.x, her.z, off))
    end
    Run.WaitFrames(1)
    sen = units:FindUnitObjectByConfigId(SEN)
end
print(("Sen is at her door; the player came %.2f m to the pond's water, at (%.2f, %.2f)"):format(nearest,
    nearestAt and nearestAt.x or 0, nearestAt and nearestAt.z or 0))
-- Her step ends with her words at her door, and the follow with it: a walk key tapped once the server has counted her
-- in ends no follow of hers.
Run.WaitUntil(function() return held() and held().taskState == READY end, steps.AWHILE, "Sen counted in")
assert(not role.mIsFlowQuestNpc, "the follow outlives Sen's step")
Run.KeyDown(Key.W)
Run.WaitFrames(3)
Run.KeyUp(Key.W)
print("Sen is counted in; a walk key is tapped")
steps.Tell("Sora", "home")
steps.WaitToBeTold("Sora", "bye", "the other player's leave")
Run.Quit(0)
