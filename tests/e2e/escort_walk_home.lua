-- Elder Haru's quest fought with J held until Sen comes, then let go: from there the quest's follow walks the player
-- home beside her with no input of his, round the pond's north rim to her door, while the other player
-- (escort_meadow_fight.lua), told that Sen came, fights the meadow's boars. The follow must hold the whole way: he
-- reaches her door with her, and end with her step. Neither walks on the water: each frame, his middle and hers stay
-- off it by more than a foot's reach. Logs his nearest approach to the pond's water and hers and, should the follow
-- end on the way, where.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ESCORT, SEN = 2001, 200102, 20202
local READY = 2
local EDGE = Vector3(19, 0, 4)
local HOME = Vector3(5.6, 0, -4)
-- How near the water a walker's middle may come, in metres: past his feet's reach from it, so that neither foot
-- stands over the water. Where the water was drawn to the pond's walled edge, the follow walked him to 0.09 m of it.
local OFF_WATER = 0.2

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
-- She is made beside him as the lens sees him: a body's room and more from him, about as far from the lens as he
-- stands, not against him nor between the lens and him, where her body fades and her words lie over his head.
do
    local her, at = units:FindUnitObjectByConfigId(SEN).Transform.Position, role.Transform.Position
    local lens = CameraManager.Instance().mCurrentCamera.Transform.Position
    local gap, nearer = steps.Flat(her, at), steps.Flat(at, lens) - steps.Flat(her, lens)
    print(("Sen is made %.2f m from the player, %.2f m nearer the lens than he is"):format(gap, nearer))
    assert(gap >= 0.9, ("Sen is made against the player, %.2f m from him"):format(gap))
    assert(nearer < gap / 2, ("Sen is made between the lens and the player, %.2f m nearer it"):format(nearer))
end
-- The pond's water as the scene draws it: its box's place and size on the ground.
local pond = SceneObject.Find("Pond")
assert(pond, "the scene has no pond")
local middle, size = pond.Transform.Position, pond.Transform.LocalScale
local WEST, EAST = middle.x - size.x / 2, middle.x + size.x / 2
local SOUTH, NORTH = middle.z - size.z / 2, middle.z + size.z / 2
print(("the pond's water runs x %.2f to %.2f, z %.2f to %.2f"):format(WEST, EAST, SOUTH, NORTH))
steps.Tell("Sora", "Sen is with me")

-- How far outside the pond's water a point lies on the ground (less inside it).
local function offWater(at)
    local outX, outZ = math.max(WEST - at.x, at.x - EAST), math.max(SOUTH - at.z, at.z - NORTH)
    if outX > 0 and outZ > 0 then return math.sqrt(outX * outX + outZ * outZ) end
    return math.max(outX, outZ)
end
-- The nearest approach to the water of each walker, read each frame, and where it was.
local nearest = { player = { off = math.huge, at = Vector3(0, 0, 0) }, Sen = { off = math.huge, at = Vector3(0, 0, 0) } }
local function Near(who, at)
    local off = offWater(at)
    if off < nearest[who].off then nearest[who] = { off = off, at = at } end
    if off < OFF_WATER then
        error(("%s walks on the pond's water at (%.2f, %.2f), %.2f m off it"):format(who, at.x, at.z, off))
    end
    return off
end
local sen = units:FindUnitObjectByConfigId(SEN)
local started = Time.RealNow
while sen and steps.Flat(sen.Transform.Position, HOME) > 2.5 do
    if Time.RealNow - started > 300 then error("waited in vain for Sen at her door") end
    local at, her = role.Transform.Position, sen.Transform.Position
    local off = Near("player", at)
    Near("Sen", her)
    if not role.mIsFlowQuestNpc then
        error(("the follow ended at (%.2f, %.2f), Sen at (%.2f, %.2f), %.2f m off the water"):format(at.x, at.z,
            her.x, her.z, off))
    end
    Run.WaitFrames(1)
    sen = units:FindUnitObjectByConfigId(SEN)
end
for _, who in ipairs { "player", "Sen" } do
    local near = nearest[who]
    print(("Sen is at her door; %s came %.2f m to the pond's water, at (%.2f, %.2f)"):format(who, near.off, near.at.x,
        near.at.z))
end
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
