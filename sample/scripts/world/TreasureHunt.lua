-- The treasure hunt with a treasure dog (an NPC of the script "MapNpc"). A player who walks up to the dog and stands
-- beside it sets it off to the treasure that its kind leads to: the player's behaviour becomes the search for it, so
-- the dog waits for a player who is busy with something else (auto-battle, following, a walk) rather than end it.
-- The dog runs ahead, waits for a player who falls behind, fetches one who stays away, sniffs on the way and stays at
-- the spot once it is there. The treasure is found once the dog is at its spot with the player near it: the dog holds
-- there, however far the player goes afterwards (left to its trace, it would go on fetching a player who walks off
-- from a treasure that nobody digs), and the search is over. A dog sets off once.
local events = ClientEventManager.Instance()
local timers = TimerManager.Instance()

-- Where each kind of dog leads, by its ConfigID: the birch south-east of the square.
local TREASURES = { [20303] = Vector3(10.5, 0, -13) }
-- Metres from the dog at which a standing player sets it off, from the treasure at which the player finds it once
-- the dog is there, and seconds between looks.
local BESIDE, FOUND, LOOK = 1.8, 4.5, 0.25
local TIMER = "TreasureDogBeside"
-- What a player may be doing and still set a dog off: nothing, or a quest.
local FREE = { [ActionBehaviour.NONE] = true, [ActionBehaviour.TASK] = true }

-- Dogs that wait for a player to set them off, and dogs on their way, each with its treasure.
local waiting, leading = {}, {}

local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local SEARCH = MapItemNpcObject.SearchState

-- The dog stands at its spot, its trace over, with the player near the treasure.
local function isFound(dog, role, treasure)
    return dog.mIsOver and dog.State == SEARCH.TraceOver and not dog.IsFindingPath
        and flat(role.Position, treasure) <= FOUND
end

-- A state without a handler holds the dog. It stands still by then, but a walk that its trace asked for may not have
-- started yet: a unit starts an asked walk only on every fifth frame, which on a slow machine is seconds later (the
-- dog that waited for the player asks for one back to the treasure as it ends its trace). Such a walk is dropped, or
-- its end would set the dog back to the trace's end, and the dog would fetch a player who walks off.
local function found(dog)
    leading[dog] = nil
    dog.State = SEARCH.Pause
    dog:StopAutoMoveAndClearData(false, false)
    local behaviour = PlayerBehaviourManager.Instance
    if behaviour:GetAction() == ActionBehaviour.LOOK_FOR_MAP_ITEM then behaviour:SetAction(ActionBehaviour.NONE) end
end

local function look()
    local role = UnitObjectManager.Instance().mRoleObject
    local here = role and role.Transform
    local free = here and not role.IsFindingPath and FREE[PlayerBehaviourManager.Instance:GetAction()]
    for dog, treasure in pairs(waiting) do
        if not dog.Transform then
            waiting[dog] = nil
        elseif free and flat(role.Position, dog.Position) <= BESIDE then
            waiting[dog] = nil
            leading[dog] = treasure
            dog:StartTraceTreasure(treasure)
        end
    end
    for dog, treasure in pairs(leading) do
        if not dog.Transform then
            leading[dog] = nil
        elseif here and isFound(dog, role, treasure) then
            found(dog)
        end
    end
    if next(waiting) == nil and next(leading) == nil then timers:RemoveTimer(TIMER) end
end

events:AddEventListener(ClientEventDefine.MapItem_Creat, function(dog)
    local treasure = dog and TREASURES[dog.ConfigId]
    if not treasure then return end
    waiting[dog] = treasure
    timers:RemoveTimer(TIMER, true)
    timers:AddLuaRepeatTimer(TIMER, LOOK, -1, look)
end)

events:AddEventListener(ClientEventDefine.MapItem_Destory, function(dog)
    waiting[dog] = nil
    leading[dog] = nil
end)
