-- Walks the local player where go-to requests send it (event 304): a route over the scene's walkable grid, which
-- it loads once a game scene has loaded, and then the player's mover, corner by corner. A request whose end lies
-- outside the grid or in a wall gets no route, and the player stays where it is. A walk to an NPC ends in front of
-- him, on the side that the player comes from, not where he stands, with him off the line of its last leg, and beside
-- anyone who stands there already or comes to stand there with him. A walk to a bare point where someone stands ends
-- at his room, on the side that it comes from, and one whose end another player is seen to reach only later steps
-- apart from him once he stands there, far enough that the two stand apart as drawn.
-- Event 295 stops the walk, and event 244 gives it up for a walk of another kind. The end of a walk to a quest step's
-- target is the quest driver's arrival, which talks, fights or reports there; a walk that the player breaks off himself
-- (event 69) has none, nor one given up, nor one that no route reaches unless the player already stands at its end,
-- and one that an air wall breaks goes on to its end and arrives there, but not where walls hold it short of it. A
-- walk that stands still for a few seconds is over where it stands, and arrives only within an arrival's reach of its
-- end. One whose request is cleared with none in its place, as its quest step ends on the way, is over where it stops,
-- with no arrival. A death ends a walk where the player fell, with no arrival, and a dead body is walked nowhere. The
-- mini map shows the route while the player walks it.
local events = ClientEventManager.Instance()
local grid = WalkableDataManager.Instance()

-- The player's build on the grid: its size class, its height and the step it climbs, metres.
local SIZE, HEIGHT, CLIMB = 1, 1.8, 0.5

local loadedFor
-- A quest step's target; the walk to it is watched so that the driver hears of the arrival.
local QUEST_WALK = 1
local ARRIVAL_TIMER, ARRIVAL_CHECK = "PathWalkArrival", 0.1
-- Keeps the player's room where a walk to an NPC left him (keepRoom), checked as often.
local ROOM_TIMER = "PathWalkRoom"
-- Looks, a frame after a break, whether the walk goes on.
local BROKEN_TIMER = "PathWalkBroken"
-- Metres from where an NPC stands, on the ground, at which a walk to him ends: an arm's length past the two bodies,
-- and within the reach at which a tapped villager's talk opens (NpcTalk.lua).
local NPC_APPROACH = 1.5
-- Metres within which a request's point is taken for where the NPC that it names stands.
local SAME_SPOT = 1
-- Radians that the end of a walk to an NPC turns about him at the most, so that the player stands clear of a
-- teammate or a passer-by who already stands there: a quarter turn keeps him in front of the NPC, and the last leg,
-- a chord of that turn, clear of the NPC's body. The mover takes only a stand point whose chord crosses no wall of
-- the grid, no air wall and no house, and bends the chord round the props as it does every leg.
local CLEAR_TURN = math.pi / 2
-- Metres between the middles of two players who end walks to one bare point together, once one has stepped apart:
-- a ninja as drawn at rest reaches about a third of a metre from his middle and his foot disc just under half a
-- metre, so that the two stand with ground to be seen between them and their discs apart, not shoulder to shoulder.
local APART = 1.0
-- A follower's walk ends where the follow stands him, a body's room off his leader (MoveRules.kBodyRoom), which his
-- walk keeps as it is.
local FOLLOW_WALK, BODY_ROOM = 3, 0.8

events:AddEventListener(ClientEventDefine.SwitchScene, function()
    loadedFor = nil
    TimerManager.Instance():RemoveTimer(ROOM_TIMER, true)
end)
-- Raised again whenever day turns to night; the grid stays as it is then.
events:AddEventListener(ClientEventDefine.SceneLoaded, function()
    local scene = GameSceneManager.Instance().SceneRes
    if scene == "" or scene == loadedFor then return end
    loadedFor = scene
    IResManager.Instance:LoadAsset(ResourcesDefine.mScenePath .. scene .. "/SceneWalkableData", function(asset)
        if asset and loadedFor == scene then grid:Init(asset) end
    end, nil, IResExtend.Asset, false, false)
end)

local function moverOf(role) return role and role.MoveComponent end

-- Where the last leg of the current walk starts, and where the walk ends: a walk that ends in another player's body
-- steps apart from him across that leg.
local cameFrom, walkEnd

-- The walk's route on the mini map, a dot every so many metres, until the player stops. The map's icon layer places
-- a world point at its x and z less the map's offsets; the line's object is that layer shrunk by its own scale.
local LINE, LINE_TIMER, LINE_CHECK, DOT_SPACING = "MiniMapPanel/content/RT/MiniMap/Mask/Bg/Map/NpcContent/GuideLine",
    "PathWalkLine", 0.2, 1.2

local function guideLine()
    local object = SceneObject.Find(LINE)
    return object and object:GetComponent("GuidePathLine")
end

local function clearLine()
    TimerManager.Instance():RemoveTimer(LINE_TIMER, true)
    local line = guideLine()
    if line then line:Clear() end
end

local function drawLine(role, route)
    local line = guideLine()
    local map = GUIManager.Instance():GetView("MiniMapPanel")
    if not line or not map then return end
    local offsetX, offsetZ = map.mMap.mOffsetX, map.mMap.mOffsetZ
    local spread = 1 / line.Transform.LocalScale.x
    local function dot(x, z) return Vector2((x - offsetX) * spread, (z - offsetZ) * spread) end
    local dots = {}
    for index = 2, #route do
        local from, to = route[index - 1], route[index]
        local length = math.sqrt((to.x - from.x) ^ 2 + (to.z - from.z) ^ 2)
        local count = math.max(1, math.floor(length / DOT_SPACING))
        for step = 0, count - 1 do
            local t = step / count
            dots[#dots + 1] = dot(from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t)
        end
    end
    local last = route[#route]
    dots[#dots + 1] = dot(last.x, last.z)
    line:DrawnPath(dots)
    local timers = TimerManager.Instance()
    timers:RemoveTimer(LINE_TIMER, true)
    timers:AddLuaRepeatTimer(LINE_TIMER, LINE_CHECK, -1, function()
        if not role.IsFindingPath then clearLine() end
    end)
end

-- The route up to where it first comes within `short` metres of `at` on the ground, so that however it bends round him
-- near its end the player stops that far off; a route that starts that near keeps only its start, and one that never
-- comes that near is kept whole.
local function shortOf(route, at, short)
    local function away(point) return math.sqrt((point.x - at.x) ^ 2 + (point.z - at.z) ^ 2) end
    if #route == 0 or away(route[1]) <= short then return { route[1] } end
    local kept = { route[1] }
    for index = 2, #route do
        local from, to = route[index - 1], route[index]
        if away(to) >= short then
            kept[#kept + 1] = to
        else
            -- The point of this leg at `short` from him: from + t (to - from), solved on the ground.
            local dx, dz = to.x - from.x, to.z - from.z
            local fx, fz = from.x - at.x, from.z - at.z
            local a, b, c = dx * dx + dz * dz, 2 * (fx * dx + fz * dz), fx * fx + fz * fz - short * short
            local t = a > 0 and (-b - math.sqrt(math.max(b * b - 4 * a * c, 0))) / (2 * a) or 0
            t = math.min(math.max(t, 0), 1)
            kept[#kept + 1] = Vector3(from.x + dx * t, from.y + (to.y - from.y) * t, from.z + dz * t)
            return kept
        end
    end
    return kept
end

-- Where the NPC that a request walks to stands: the unit that it names, or the one of its config id.
local function npcOf(info)
    local units = UnitObjectManager.Instance()
    if info.npcIdent and not info.npcIdent:IsNull() then
        local npc = units:FindUnitObject(info.npcIdent)
        if npc and npc.Transform then return npc end
    end
    if info.npcId > 0 then return units:FindUnitObjectByConfigId(info.npcId) end
end

-- A request that names the NPC's object, or names an NPC by config id and leads to where he stands; a quest step
-- that names an NPC and leads to a place of its own is walked to that place.
local function toNpc(info)
    if info.npcIdent and not info.npcIdent:IsNull() then return true end
    if info.npcId <= 0 then return false end
    local npc = UnitObjectManager.Instance():FindUnitObjectByConfigId(info.npcId)
    return npc ~= nil and npc.Transform ~= nil and
        math.sqrt((npc.Position.x - info.pos.x) ^ 2 + (npc.Position.z - info.pos.z) ^ 2) < SAME_SPOT
end

-- The route's first point is where the player stands. A walk to the NPC who stands at `beside` ends beside whoever
-- stands there, by its arrival's step aside (watchArrival), so the mover leaves him to it; a walk to a bare point has
-- none, and the mover ends it at the room of a player who stands on its end, as it does at a villager.
local function walk(role, route, beside)
    local mover = moverOf(role)
    -- A dead body lies where it fell.
    if role.IsDead then return end
    if not mover or #route < 2 then
        LogManager.Log("PathWalk: no route")
        return
    end
    local speed = role.DataObject and role.DataObject:QueryPropFloat("MoveSpeed") or 0
    if speed <= 0 then return end
    -- The grid holds only the fixed walls: the mover bends the route round the props that stand on it.
    route = mover:RoundProps(route)
    mover:StopAutoMove(false, false)
    mover.mArrivalStepsAside = beside ~= nil
    cameFrom, walkEnd = route[#route - 1], route[#route]
    local corners = mover.FindingPaths
    while #corners > 0 do table.remove(corners) end
    for index = 3, #route do table.insert(corners, route[index]) end
    role.IsFindingPath = true
    mover.CharacterEnabled = false
    -- The camera turns behind him as he goes, however he walked before: he looks the way he walks.
    mover:CameraFollowsPath()
    mover:Move(route[2], speed, true, true)
    drawLine(role, route)
end

-- Metres from the end within which another player who still walks is waited for before the end is looked at again,
-- and the seconds for which he is waited for at the most: his mirror runs up to a report and a trip behind him, so a
-- teammate who walked up at the same time shows short of the end that he has reached already. The wait only spares
-- most such pairs a step aside after the talk has opened: a mirror that runs later than that, or farther behind, is
-- met by keepRoom, however late.
local WALKER_NEAR, WALKER_WAIT = 3, 2

-- Metres on the ground that the player may stand off the spot where his walk left him and still stand there: his own
-- place moves only when he does.
local ON_THE_SPOT = 0.1
-- Metres from a walk's end within which the player who stopped stands there, as the mover takes a unit within that
-- of its target to be there (MoveComponent.ReachDistance).
local REACH = 1
-- Seconds for which a walk under way may stand still, and the metres that count as standing still: what holds the
-- mover where he stands tells this script nothing (a boar's body across the way, a hit that stuns him, a route taken
-- from under him), and he would stand "walking" there for good. Longer than he waits for a villager to pass him by.
local STILL_FOR, STILL_WITHIN = 3, 0.1

-- The metres that a walk of the request `info`, to a bare point or to an NPC, keeps between the player and another
-- who stands at its end.
local function apartFor(info)
    return info and info.type == FOLLOW_WALK and BODY_ROOM or APART
end

-- The log says why a walk to a quest step's target did or did not end in the driver's arrival.
local function tell(info, what, ...)
    if info and info.type == QUEST_WALK then print(("PathWalk: quest walk to %d: " .. what):format(info.npcId, ...)) end
end

-- For as long as the player stands where a walk left him: for another player whom his client sees stand on that spot
-- and whom he makes room for (MoveComponent.MakesRoomAt), he steps aside round the NPC at `beside`, as at the arrival,
-- or, after a walk to a bare point, to the other's side across the way that the walk came, until `apart` metres lie
-- between the two (MoveComponent.StandClearOf, StandApartAt). So two whose walks ended on one spot while neither client yet saw the
-- other there part as soon as one of them hears where the other stands: their mirrors run a report and a trip behind
-- them, and further behind where an air wall broke the walk and it went on. Another walk, a walk broken off, or a
-- step of his own ends it. A step aside after a quest step's walk (`info`) is told in the log.
local function keepRoom(role, beside, apart, info)
    local timers = TimerManager.Instance()
    -- The walk's own last leg, from its start to where he stood as it ended: every step apart goes across it, and
    -- keeps to one side of the other, however his own steps went.
    local spot, way
    timers:AddLuaRepeatTimer(ROOM_TIMER, ARRIVAL_CHECK, -1, function()
        local mover = moverOf(role)
        if not mover or role.IsDead then return timers:RemoveTimer(ROOM_TIMER) end
        if role.IsFindingPath then return end
        local here = role.Transform.Position
        -- Where the last step aside brought him.
        spot = spot or here
        way = way or (cameFrom and Vector3(here.x - cameFrom.x, 0, here.z - cameFrom.z)) or Vector3(0, 0, 0)
        if math.sqrt((here.x - spot.x) ^ 2 + (here.z - spot.z) ^ 2) > ON_THE_SPOT then
            return timers:RemoveTimer(ROOM_TIMER)
        end
        local clear
        if beside then
            if not mover:MakesRoomAt(here, apart) then return end
            clear = mover:StandClearOf(here, beside, CLEAR_TURN, apart)
        else
            clear = mover:StandApartAt(here, Vector3(here.x - way.x, here.y, here.z - way.z), apart)
        end
        if clear.x ~= here.x or clear.z ~= here.z then
            spot = nil
            tell(info, "keeps his room, from (%.2f, %.2f) to (%.2f, %.2f)", here.x, here.z, clear.x, clear.z)
            walk(role, { here, clear }, beside)
        end
    end)
end

-- The quest tracker frames the quest that the driver runs from the run's start (event 306) until the run is over
-- (307). A quest walk that ends short of its arrival ends the run: broken off or cancelled by the player, given up for
-- a walk of another kind, with no route to its end, or standing still or held by walls short of it; a quest run that
-- takes over frames its own quest, and a walk that arrives leaves the frame to the driver's arrival. A death ends
-- the run too.
local lastQuestWalk
local function runOver(info)
    if not info or info.type ~= QUEST_WALK or not QuestManager.Excuting then return end
    local current = FindPathManager.Instance().mCurrFindPathInfo
    if current and current ~= info and current.type == QUEST_WALK then return end
    events:DispatchEvent(ClientEventDefine.CloseExcuteTaskEffect, nil)
end

-- The walk last told broken off by the player, and the last that an air wall broke: the walk stays the current one
-- after a break, and every later attack or jump breaks it again, as a wall does on each physics step that the player
-- touches it, which is told once.
local brokenOff, crossed

local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local function stopWatching()
    local timers = TimerManager.Instance()
    timers:RemoveTimer(ARRIVAL_TIMER, true)
    timers:RemoveTimer(ROOM_TIMER, true)
    timers:RemoveTimer(BROKEN_TIMER, true)
end

-- While the request is still the current one: when the player has stopped walking, the driver is told it arrived. A
-- walk to the NPC who stands at `beside` first looks once more where it ended, once no other player near it still
-- walks: a teammate who walked up beside him at the same time ends on the same spot, and the one who finds the
-- other's body there steps aside round the NPC; two who find each other at once step to opposite sides. Another player
-- is kept the metre that two keep after a walk to a bare point where he comes first by role id, and a body's room where
-- he comes later and keeps that metre himself, so that only the later steps from one who stands clear of his body.
-- Then the player keeps his room there (keepRoom). A walk that stands still while it is under way is over there.
local function watchArrival(role, info, beside)
    local timers = TimerManager.Instance()
    stopWatching()
    if info.type ~= QUEST_WALK and not beside then return keepRoom(role, nil, apartFor(info), info) end
    local settled, stoppedAt = not beside, nil
    -- Where the player last stood still, since when, and whether the walk stood there so long that it is over.
    local stillAt, stillSince, held
    timers:AddLuaRepeatTimer(ARRIVAL_TIMER, ARRIVAL_CHECK, -1, function()
        local current = FindPathManager.Instance().mCurrFindPathInfo
        -- A death ends the walk where he fell, whether or not its request was cleared as he fell (it is not where a
        -- death keeps the player's follow on): he arrives nowhere, and the run of its quest is over.
        if role.IsDead then
            timers:RemoveTimer(ARRIVAL_TIMER)
            local here = role.Transform.Position
            tell(info, "ended by the player's death at (%.2f, %.2f)", here.x, here.z)
            return runOver(info)
        end
        if current ~= info then
            timers:RemoveTimer(ARRIVAL_TIMER)
            if current then return tell(info, "dropped for a walk of type %d", current.type) end
            -- Cleared with no walk in its place: the step that the walk serves has ended under way (the driver stops
            -- the walk to a place as the step's row goes, within the place's reach and short of its end), or the
            -- quest has. The walk is over where he stands, with no arrival, and he keeps his room there as after
            -- every other end: two who walked to one place at once stopped inside each other. His last steps, not
            -- a last leg that he may not have reached, tell the way that he came.
            local here = role.Transform.Position
            if stillAt and flat(here, stillAt) > STILL_WITHIN then cameFrom = stillAt end
            tell(info, "dropped for no walk at (%.2f, %.2f), and keeps his room there", here.x, here.z)
            return keepRoom(role, beside, apartFor(info), info)
        end
        if role.IsFindingPath then
            -- Where he stood at the last look that found him moved on: behind him on his way while he walks.
            local here = role.Transform.Position
            if not stillAt or flat(here, stillAt) > STILL_WITHIN then
                stillAt, stillSince = here, Time.RealNow
                return
            end
            if Time.RealNow - stillSince < STILL_FOR then return end
            -- A walk that stands still has stopped, whatever holds it: it is over where he stands.
            held = true
            local mover = moverOf(role)
            if mover then mover:StopAutoMove(true, false) end
            if role.IsFindingPath then return end
        end
        stillAt = nil
        -- A walk that an air wall broke goes on, but walls that meet in a corner across its way hold it there, and the
        -- mover ends it short of its end; a walk that stood still is over where it stood: where he then stands is no
        -- arrival.
        local short = walkEnd and flat(role.Transform.Position, walkEnd) or 0
        if (crossed == info or held) and short > REACH then
            if held then
                tell(info, "stood still %.2f m short of its end, and is over", short)
            else
                tell(info, "held by an air wall %.2f m short of its end", short)
            end
            timers:RemoveTimer(ARRIVAL_TIMER)
            runOver(info)
            return keepRoom(role, nil, apartFor(info), info)
        end
        held = false
        if not settled then
            local mover, here = moverOf(role), role.Transform.Position
            stoppedAt = stoppedAt or Time.RealNow
            if mover and mover:WalkerNear(here, WALKER_NEAR) and Time.RealNow - stoppedAt < WALKER_WAIT then return end
            settled = true
            local clear = mover and mover:StandClearOf(here, beside, CLEAR_TURN, apartFor(info))
            if clear and (clear.x ~= here.x or clear.z ~= here.z) then
                tell(info, "steps aside at the end, from (%.2f, %.2f) to (%.2f, %.2f)", here.x, here.z, clear.x, clear.z)
                return walk(role, { here, clear }, beside)
            end
        end
        timers:RemoveTimer(ARRIVAL_TIMER)
        keepRoom(role, beside, apartFor(info), info)
        if info.type == QUEST_WALK then
            tell(info, "arrives")
            QuestManager.Instance():OnQuestFindPathOver(info)
        end
    end)
end

events:AddEventListener(ClientEventDefine.EventFindPathByLua, function(info)
    -- A walk of another kind, as the whole map's or a tap on a villager asks, replaces the quest's walk.
    if info and info.type ~= QUEST_WALK then runOver(lastQuestWalk) end
    if info and info.type == QUEST_WALK then lastQuestWalk = info end
    local role = UnitObjectManager.Instance().mRoleObject
    if not role or not info or not info.pos then return end
    brokenOff, crossed, walkEnd = nil, nil, nil
    tell(info, "asked")
    FindPath.RequestPaths(role.Transform.Position, info.pos, function(route)
        if FindPathManager.Instance().mCurrFindPathInfo ~= info then tell(info, "routed after another request") end
        route = route or {}
        -- A quest step's target that no route reaches is no arrival, unless the player already stands at it: he stops
        -- where he is, as the mover stops a unit for a target that it cannot reach, and the driver does not talk, fight
        -- or report there.
        if info.type == QUEST_WALK and #route < 2 then
            local npc = toNpc(info) and npcOf(info)
            local target = npc and npc.Transform and npc.Position or info.pos
            local off = flat(role.Transform.Position, target)
            if off > (npc and NPC_APPROACH or REACH) then
                tell(info, "has no route, %.2f m from its end", off)
                stopWatching()
                runOver(info)
                local mover = moverOf(role)
                if mover and role.IsFindingPath then mover:StopAutoMove(true, false) end
                return
            end
        end
        local at
        if toNpc(info) and #route >= 2 then
            local npc = npcOf(info)
            at = npc and npc.Transform and npc.Position or info.pos
            route = shortOf(route, at, NPC_APPROACH)
            local mover = moverOf(role)
            -- Not in line with him along the last leg, where the camera behind the player would have him hidden
            -- behind the player's back, his hat round the player's head, as if the one stood in the other.
            if mover and #route >= 2 then
                route[#route] = mover:StandInSightOf(route[#route], at, route[#route - 1], CLEAR_TURN)
            end
            -- Beside whoever stands there already, at the same distance from him, rather than inside that body.
            local last = route[#route]
            local clear = mover and mover:StandClearOf(last, at, CLEAR_TURN, apartFor(info))
            if clear and (clear.x ~= last.x or clear.z ~= last.z) then
                if #route == 1 then route[2] = clear else route[#route + 1] = clear end
            end
        end
        if #route >= 2 or not toNpc(info) then
            walk(role, route, at)
        elseif moverOf(role) then
            -- Already in front of him: a walk elsewhere ends here, and the arrival is heard at once.
            moverOf(role):StopAutoMove(true, false)
        end
        watchArrival(role, info, at)
    end, false, SIZE, HEIGHT, CLIMB, false, nil)
end)

-- The player takes the walk over: the stick, the keys, a jump, a skill or an attack stop it, and he goes where he
-- steers; where he then stops is no arrival, and the driver does not talk, fight or report there. A walk that goes on
-- after such a break ends where the player keeps his room as after any walk.
local function takenByThePlayer(info, what)
    if info ~= brokenOff then tell(info, what) end
    brokenOff = info
    stopWatching()
    runOver(info)
    local role = UnitObjectManager.Instance().mRoleObject
    TimerManager.Instance():AddLuaRepeatTimer(BROKEN_TIMER, 0, 1, function()
        if role and role.IsFindingPath then keepRoom(role, nil, apartFor(info), info) end
    end)
end

-- The walk is broken off (event 69). The player's own input breaks it with no cause (the stick, the keys, a jump or a
-- skill): where he then stops is no arrival, and the driver does not talk, fight or report there. The client's own
-- breaks name their cause, an air wall that the route brushes or runs into, or one at which the mover refuses to
-- start a path move of its own (none of this script's walks): that break stops no walk here, which goes on to its
-- end, and its end is the arrival as that of any walk, where he stops there. A walk that the player has broken off
-- stays so.
events:AddEventListener(ClientEventDefine.BreakAutoPath, function(cause)
    local info = FindPathManager.Instance().mCurrFindPathInfo
    if type(cause) == "string" then
        if info ~= brokenOff and info ~= crossed then tell(info, "broken off by %s, and the walk goes on", cause) end
        crossed = info
        return
    end
    takenByThePlayer(info, "broken off")
end)

-- The walk is cancelled (event 103): an attack while it is under way, the stick held as it is asked, or auto-battle
-- taking over. The mover keeps nothing of it, and where the player stops to fight is no arrival, as after his own
-- break.
events:AddEventListener(ClientEventDefine.CancelAutoPath, function()
    local info = FindPathManager.Instance().mCurrFindPathInfo
    if info then takenByThePlayer(info, "cancelled") end
end)

-- A walk of another kind replaces the one under way (event 244, which the mini map raises before it walks the player
-- to a place tapped on it, a walk that the mover finds itself): the request is given up and its walk stopped, so that
-- the stop before the new walk is no arrival of a quest step's walk.
events:AddEventListener(ClientEventDefine.ClearPathInfo, function()
    local paths = FindPathManager.Instance()
    local info = paths.mCurrFindPathInfo
    stopWatching()
    if not info then return end
    tell(info, "given up for another walk")
    runOver(info)
    paths:LuaStopAutoMove()
end)

events:AddEventListener(ClientEventDefine.LuaStopAutoMove, function()
    local mover = moverOf(UnitObjectManager.Instance().mRoleObject)
    if mover then mover:StopAutoMove(true, false) end
    clearLine()
end)
