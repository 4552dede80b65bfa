-- The treasure hunt with a treasure dog (an NPC of the script "MapNpc"). A player who walks up to the dog and stands
-- beside it sets it off to the treasure that its kind leads to: the player's behaviour becomes the search for it, so
-- the dog waits for a player who is busy with something else (auto-battle, following, a walk) rather than end it.
-- The dog runs ahead, waits for a player who falls behind, fetches one who stays away, sniffs on the way and stays at
-- the spot once it is there. A dog sets off once.
local events = ClientEventManager.Instance()
local timers = TimerManager.Instance()

-- Where each kind of dog leads, by its ConfigID: the birch south-east of the square.
local TREASURES = { [20303] = Vector3(10.5, 0, -13) }
-- Metres from the dog at which a standing player sets it off, and seconds between looks.
local BESIDE, LOOK = 1.8, 0.25
local TIMER = "TreasureDogBeside"
-- What a player may be doing and still set a dog off: nothing, or a quest.
local FREE = { [ActionBehaviour.NONE] = true, [ActionBehaviour.TASK] = true }

local waiting = {}

local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local function look()
    local role = UnitObjectManager.Instance().mRoleObject
    local free = role and role.Transform and not role.IsFindingPath
        and FREE[PlayerBehaviourManager.Instance:GetAction()]
    for dog, treasure in pairs(waiting) do
        if not dog.Transform then
            waiting[dog] = nil
        elseif free and flat(role.Position, dog.Position) <= BESIDE then
            waiting[dog] = nil
            dog:StartTraceTreasure(treasure)
        end
    end
    if next(waiting) == nil then timers:RemoveTimer(TIMER) end
end

events:AddEventListener(ClientEventDefine.MapItem_Creat, function(dog)
    local treasure = dog and TREASURES[dog.ConfigId]
    if not treasure then return end
    waiting[dog] = treasure
    timers:RemoveTimer(TIMER, true)
    timers:AddLuaRepeatTimer(TIMER, LOOK, -1, look)
end)

events:AddEventListener(ClientEventDefine.MapItem_Destory, function(dog) waiting[dog] = nil end)
