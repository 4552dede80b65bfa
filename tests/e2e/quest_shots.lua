-- Pictures of Elder Haru's quest, named "quest-": the marker over the elder, the talk in which he gives the quest,
-- the villager who walks home with the player once the meadow's boars are fought off, the hand-in and the next
-- quest's marker over the elder. Returns a function of the tour's shot; without one, as the end-to-end run calls it,
-- what is there only for the pictures (a moment for the view to settle, a drag of the camera, a walk to where the
-- camera sees the elder) is left out. The script stands in for the quest tracker,
-- which lists the quests and starts their roads with a tap: it sets the markers of what the records hold and runs the
-- quest through the quest driver.
local QUEST, ELDER, SEN = 2001, 20001, 20202
local KILLS, ESCORT, NEXT = 200101, 200102, 2002
local DOING, READY = 1, 2
local HOME = Vector3(5.6, 0, -4)
-- Where Sen is met: her born point, the spot of the fight.
local MET = Vector3(24, 0, 4)
-- How far from Sen, on the side that he is, the player walks where no walk holds him: well within the few metres
-- beyond which she waits for him.
local BEHIND_SEN = 1.5
-- For the escort's picture he walks as far from her across the camera's view instead, so that neither body stands
-- before the other; and the picture waits for the two to stand at least this far apart on the screen, in pixels of
-- a 1280 wide one, but only while she walks along the pond's north side, east of this x, in metres: the step across
-- the view from her west of it, as she turns the pond's north-west corner, would take him round that corner.
local BESIDE_SEN, APART_PIXELS, POND_TURN_X = 1.5, 70, 6
-- A walk of the player's that has brought him no further than this, in metres, for this long, in seconds of real time,
-- has stalled.
local STALL_METRES, STALL_SECONDS = 0.2, 3
-- Where no route reaches the spot asked for by Sen, how many spots round her, evenly spaced, are tried instead, and
-- for how long, in seconds of real time, he stands before he asks again when none of them is reached.
local ROUND_SPOTS, ROUND_REST = 12, 1
-- How far the camera looks past the elder for his marker's pictures, in degrees, so that he stands clear of the player.
local ELDER_ASIDE = 30
local TITLE, NEXT_TITLE = "The Elder's Worry", "Word to the Shrine"
local TRACKER = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content"
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The titles of the quest tracker's shown cells, one after another.
local function trackedTitles()
    local content = SceneObject.Find(TRACKER)
    local titles = {}
    for index = 0, content and content.Transform.ChildCount - 1 or -1 do
        local cell = content.Transform:GetChild(index)
        local title = cell.Object.ActiveSelf and cell:Find("Title")
        if title then titles[#titles + 1] = title.Object:GetComponent("TextLabel").Text end
    end
    return table.concat(titles, "\n")
end

-- Whether a shown cell of the quest tracker reads `line` under its title, as what to do next.
local function trackerReads(line)
    local content = SceneObject.Find(TRACKER)
    for index = 0, content and content.Transform.ChildCount - 1 or -1 do
        local cell = content.Transform:GetChild(index)
        local under = cell.Object.ActiveSelf and cell:Find("Condition")
        if under and under.Object.ActiveSelf and under.Object:GetComponent("TextLabel").Text:find(line, 1, true) then
            return true
        end
    end
    return false
end

-- Waits until the quest tracker reads `line`.
local function trackerSays(line)
    Run.WaitUntil(function() return trackerReads(line) end, steps.AWHILE, "the tracker to read " .. line)
    print("the tracker reads " .. line)
end

return function(shot)
    -- A picture, after a moment for the view to settle if `settle`.
    local function picture(name, settle)
        if not shot then return end
        if settle then Run.WaitSeconds(1) end
        shot(name)
    end
    local units = UnitObjectManager.Instance()
    local driver = QuestManager.Instance()
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end,
        steps.AWHILE, "the elder's quest on offer")
    local offered = QuestData.GetOneCanAcceptByID(QUEST)
    driver:CheckQuestFlag(offered, false)
    trackerSays("Elder Haru has a worry")
    if not units:FindUnitObjectByConfigId(ELDER) then error("the elder is not in the village") end
    -- Stand-ins, which a reconnect's units made anew do not leave behind (steps.Live).
    local elder = steps.LiveNpc(ELDER, "the elder")
    Run.WaitUntil(function() return elder.HudComponent ~= nil end, steps.AWHILE, "the elder's plate")
    -- The marker over the elder, seen from the square as the next quest's is below: the tour comes here from the
    -- meadow, where the camera sees only the boars. The last stand is south of the elder, by the pond's north rim,
    -- from where Farmer Jiro, who stands a few metres behind him, is seen well to his right: from the square's middle
    -- the two stand a few degrees apart, and Jiro's plate over the elder's mark.
    local function toTheSquare()
        local role = steps.Role()
        for _, at in ipairs { Vector3(2, 0, 1), Vector3(3.5, 0, 3), Vector3(5, 0, 3) } do
            FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
            Run.WaitUntil(function()
                return Vector3.Distance(role.Transform.Position, at) < 1.5 and not role.IsFindingPath
            end, steps.AWHILE, "the player on the square")
        end
        -- The camera turned in the meadow: it looks past the elder, who stands to its right, clear of the player.
        local at = role.Position
        steps.TurnCameraTo(math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z)) - ELDER_ASIDE, 10)
        -- The watchman's beat passes behind the player: once the view has settled, his plate is let walk on from
        -- the player's.
        Run.WaitSeconds(1)
        steps.PlatesApart()
    end
    if shot then toTheSquare() end
    picture("quest-marker")

    -- To the elder by the quest's own road: the driver walks there and opens the talk on arrival.
    driver:ExcutTask(offered)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end,
        steps.AWHILE, "the elder's talk")
    Run.WaitSeconds(1)
    -- The talk frames the elder from before him, not from behind the player.
    local cameras = CameraManager.Instance()
    local eye = Camera.Main.Object.Transform.Position
    assert(cameras.InActAnimation, "the talk holds no camera focus")
    assert(Vector3.Distance(eye, elder.Position) < 4, "the talk's camera stands away from the elder")
    picture("quest-dialogue")
    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end,
        steps.AWHILE, "the talk to close")
    assert(not cameras.InActAnimation, "the camera stays on the elder after the talk")

    driver:ExcutTask(offered)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end,
        steps.AWHILE, "the elder's talk again")
    Run.Click("TalkDialogPanel/Band/Answer")
    local function held() return QuestData.GetOneServerData(QUEST) end
    local function step() return held() and held().subTaskId or 0 end
    Run.WaitUntil(function() return held() and held().taskState == DOING end, steps.AWHILE, "the quest taken up")
    driver:CheckQuestFlag(offered, true)
    driver:CheckQuestFlag(held(), false)
    -- What the step asks, with its count.
    trackerSays("Drive off the meadow's boars (")

    -- Without pictures the tracker is hidden for the fight, as a script may hide it: the escort's row comes while it
    -- is, and Sen must come with it all the same.
    local trackerHidden = not shot
    if trackerHidden then GUIManager.Instance():HideView("MainLeftPanel") end
    -- To the meadow by the quest's road, and the boars fought off with the combo and the area skill.
    driver:ExcutTask(held())
    local role = steps.Role()
    -- There the player fights the boars himself: the driver's arrival leaves auto-battle off for this quest.
    Run.WaitUntil(function() return role.Transform.Position.x > 18 end, steps.AWHILE, "the meadow")
    Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the walk to the meadow to end")
    Run.WaitFrames(2)
    assert(not role.AutoFight, "the quest's arrival at the meadow switched auto-battle on")
    -- The escort's picture looks south-west over the path home, from the north of it, with the cedar south of it and
    -- out of the way: behind the player, whose back would hide Sen just ahead of him. The camera is turned so before
    -- the fight, since the two set off as soon as the last boar falls when he fights near her, and she walks in real
    -- time, whatever the game clock's scale, a few seconds to home: a loaded client would draw a turn's frames well
    -- into her walk. It is turned back once she is home.
    -- The camera's option to come round behind a walking player is off meanwhile, as a player may set it, so that the
    -- walks after the boars and after Sen leave the camera where it was turned: behind him on a walk, it would have
    -- her just ahead of him hidden by his back.
    local heading, autoRotate = shot and steps.CameraHeading(), cameras.SetPathAutoRotate
    if shot then
        cameras:SetSetPathAutoRotate(false)
        steps.TurnCameraTo(225, 15)
    end
    -- Beside the nearest boar, as a player closes in on it, then the combo held and the area skill now and then.
    -- A press waits for the last one's skill to end, rather than for a time, which a loaded machine's slow frames
    -- would turn into a handful of frames and too little of the fight. The fight fails only once a whole AWHILE
    -- passes without a boar falling.
    local function standing()
        local count = 0
        for id = 30001, 30003 do
            local unit = units:FindUnitObjectByConfigId(id)
            if unit and not unit.IsDead then count = count + 1 end
        end
        return count
    end
    local left, since, press = standing(), Time.RealNow, 0
    while step() == KILLS do
        if standing() < left then left, since = standing(), Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then error("waited in vain for a boar to fall") end
        local boar, distance = steps.NearestBoar(role)
        if boar and distance > 1.8 and not role.IsDead then
            local at = boar.Transform.Position
            FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.2, 0, at.z), 0, nil, nil, "", false,
                ObjID(), true)
            Run.WaitFrames(1)
            local function far()
                local _, gap = steps.NearestBoar(role)
                return gap and gap > 1.8
            end
            while role.IsFindingPath and far() do
                if Time.RealNow - since > steps.AWHILE then error("waited in vain for a walk to a boar") end
                Run.WaitFrames(1)
            end
        elseif boar and not role.IsDead and not role.AnimatorComponent.isSkill then
            -- The combo's skill and the attack in turn.
            press = press + 1
            local key = press % 2 == 1 and Key.J or Key.K
            Run.KeyDown(key)
            Run.WaitFrames(1)
            Run.KeyUp(key)
        end
        Run.WaitFrames(1)
    end
    Run.WaitUntil(function() return step() == ESCORT end, steps.AWHILE, "the three kills")
    if trackerHidden then
        Run.WaitUntil(function()
            return (held() and held().taskState == READY) or units:FindUnitObjectByConfigId(SEN)
        end, steps.AWHILE, "Sen, made for the escort's row that came while the tracker was hidden")
        print("the escort: Sen is made while the tracker is hidden")
        GUIManager.Instance():ShowView("MainLeftPanel")
    end

    -- Sen comes as the escort's row does: the quest tracker makes her on the spot of the fight, wherever the player
    -- then is, and she waits there until he is near. The quest's follow walks him to her (back from the square if the boars
    -- sent him there) and after her home.
    -- A reconnect meanwhile makes Sen anew, as it does the player's unit, and the escort begins again with her
    -- (steps.Redone).
    local walkedToWhereMet = false
    steps.Redone("the escort", function(remade)
        -- Begun again, the escort may have ended already: the client walked her home while the server was silent, and
        -- tells it so once the connection is back.
        local function home() return held() and held().taskState == READY end
        local sen = Run.WaitUntil(function() return home() or units:FindUnitObjectByConfigId(SEN) end, steps.AWHILE,
            "Sen, whom the tracker makes for the escort's row")
        if sen ~= true then
            local her, his = sen.Transform.Position, role.Transform.Position
            print(("the escort: Sen is made at (%.2f, %.2f), %.1f m from the player at (%.2f, %.2f)")
                :format(her.x, her.z, steps.Flat(her, his), his.x, his.z))
        end
        -- A tap on the tracker's cell while Sen is not on the client, as when her step's row came with nothing to make
        -- her: the walk goes to where she is met, on the spot of the fight, not to the square that the step's unset
        -- target names, and she is made there as he arrives. Once: an escort begun again goes on with her as she is.
        if not shot and sen ~= true and not walkedToWhereMet then
            walkedToWhereMet = true
            local flows = QuestFlowNpcManager.Instance()
            flows:RemoveFlowNpcUnit(flows:FindFlowCacheNpc(SEN))
            Run.WaitUntil(function() return not units:FindUnitObjectByConfigId(SEN) end, steps.AWHILE, "Sen gone")
            -- The walk that the tap asks for, seen as it is asked: one that starts where it ends is over in that frame.
            local events, walk = ClientEventManager.Instance(), nil
            local function onWalk(request)
                if not walk then walk = request end
            end
            events:AddEventListener(ClientEventDefine.EventFindPathByLua, onWalk)
            -- The tracker takes no tap while the player strikes, as he may still after the last boar: he taps again.
            local since = Time.RealNow
            while not walk do
                if Time.RealNow - since > steps.AWHILE then error("waited in vain for the tracker's walk to Sen") end
                Run.Click(TRACKER .. "/main")
                local tapped = Time.RealNow
                while not walk and Time.RealNow - tapped < 2 do Run.WaitFrames(1) end
            end
            events:RemoveEventListener(ClientEventDefine.EventFindPathByLua, onWalk)
            assert(walk.pos and steps.Flat(walk.pos, MET) < 0.5, ("the tracker walks to %s, not to where Sen is met")
                :format(walk.pos and ("(%.2f, %.2f)"):format(walk.pos.x, walk.pos.z) or "no point"))
            sen = Run.WaitUntil(function() return units:FindUnitObjectByConfigId(SEN) end, steps.AWHILE,
                "Sen, made where the tracker's walk ends")
            -- Beside him, who stands some metres from her spot, or on it beside a boar that fell there: some metres
            -- from it at most, where the square is twenty away.
            local her = sen.Transform.Position
            assert(steps.Flat(her, MET) < 4 or steps.Flat(her, role.Transform.Position) < 2,
                ("Sen is made at (%.2f, %.2f), away from where she is met and from the player"):format(her.x, her.z))
            print("the tracker walks to where Sen is met")
        end
        Run.WaitUntil(function() return home() or trackerReads("Bring Sen home (0/1)") end, steps.AWHILE,
            "the tracker to read Bring Sen home (0/1)")
        if home() then
            print("the escort: Sen was home before the connection came back")
            return
        end
        print("the tracker reads Bring Sen home (0/1)")

        -- Sen walks home over the village's navigation mesh, thanking the player in a bubble, and the player follows
        -- her. The picture once she is past the cedar, whatever the player, and well short of home: at her door she
        -- goes indoors once the server has counted the step, and the picture is taken a few frames after the look, in
        -- which a loaded client walks her a metre each. Where she was last seen, and where the last path seen of hers
        -- ends, noted in every look: a loaded client draws a few frames a second, in each of which she walks a metre or
        -- more, and takes her indoors a frame or two after she comes home, so that the last place seen may lie well
        -- short of home, and she may be gone before she is seen past the cedar. The tracker counts her in once she has
        -- come to her door, and reads so while she says her words there: whether it was seen to, and whether it did
        -- before she came.
        local last, headed = sen.Transform.Position, nil
        local counted, countedEarly = false, false
        local function gone()
            local still = units:FindUnitObjectByConfigId(SEN)
            if not still then return true end
            last = still.Transform.Position
            if trackerReads("Bring Sen home (1/1)") then
                if still.FlowIsReach then counted = true else countedEarly = true end
            end
            local corners = still.MoveComponent and still.MoveComponent.FindingPaths
            if corners and #corners > 0 then headed = corners[#corners] end
            return false
        end
        gone()
        local corners = sen.MoveComponent and sen.MoveComponent.FindingPaths
        for _, corner in ipairs(corners or {}) do
            print(("the escort: Sen walks by (%.2f, %.2f)"):format(corner.x, corner.z))
        end
        -- The fight's walks turned the camera behind the player: it is turned back to look over the path home. Sen
        -- walks on only while the player is within the leash of her, so he is held where he stands meanwhile, and she
        -- waits a few metres on, however long a loaded client takes over the turn; she is watched in every frame of it.
        if shot then
            steps.TurnCameraTo(225, 15, function()
                if not gone() and role.IsFindingPath then role:StopAutoMove(true, false) end
            end)
        end
        local function west(unit, x) return unit.Transform.Position.x < x end
        -- The quest's follow takes the player to her, who comes on the spot of the fight, and after her at her side:
        -- the picture does not wait for him. Where no walk holds him, he walks to a step from her on the side he is,
        -- the way he came, which the store's walls at her door do not take; a walk ahead to her door would leave her
        -- waiting for him on the way. Where that step lies over the pond from her, as when she has turned its corner
        -- and he is on its far side, the walk to it ends at the rim: he then walks to her own spot, round the water,
        -- short of which the mover stops him. For the picture, and only until it is taken, the step lies across the
        -- camera's view from her instead, on the side nearer him, so that the two stand side by side on the screen
        -- whichever way she walks; after it he walks as he does without a picture. A walk of his that has gone nowhere
        -- for a few seconds, as one that stalls at the pond's rim, is stopped, so that he walks again, to her own spot
        -- if the step is the one tried last. A spot that the village's walkable grid walls gets no route, and he
        -- stands: the grid walls every cell of a metre that the pond's water touches, and she walks on the ground just
        -- past the water, so that at its corner both the step and her own spot may lie in the pond's cells. He then
        -- walks to the nearest of the spots round her, a step from her, nearest her side's step first, that a route
        -- reaches; where he already stands by one, or none is reached, he stands, and asks again a moment later.
        local tried, stalledAt, stalledSince, pictured, restUntil
        local function walkRound(at, step, from)
            local round = {}
            for index = 0, ROUND_SPOTS - 1 do
                local angle = index * 2 * math.pi / ROUND_SPOTS
                round[#round + 1] = Vector3(at.x + math.cos(angle) * BEHIND_SEN, 0, at.z + math.sin(angle) * BEHIND_SEN)
            end
            table.sort(round, function(a, b) return steps.Flat(a, step) < steps.Flat(b, step) end)
            for _, spot in ipairs(round) do
                if steps.Flat(from, spot) <= 1 then break end
                FindPathManager.Instance():FindPathByLua(5, 0, spot, 0, nil, nil, "", false, ObjID(), true)
                if role.IsFindingPath then
                    print(("the escort: no route to the step asked for; he walks round her to (%.2f, %.2f)")
                        :format(spot.x, spot.z))
                    return
                end
            end
            restUntil = Time.RealNow + ROUND_REST
        end
        local function keepUp()
            local at, from = sen.Transform.Position, role.Transform.Position
            if not role.IsFindingPath or not stalledAt or steps.Flat(from, stalledAt) > STALL_METRES then
                stalledAt, stalledSince = from, Time.RealNow
            elseif Time.RealNow - stalledSince > STALL_SECONDS then
                print(("the escort: the player's walk stalled at (%.2f, %.2f); he walks again"):format(from.x, from.z))
                role:StopAutoMove(true, false)
                stalledAt = nil
            end
            local away = steps.Flat(from, at)
            local behind = away > 0.01
                and Vector3(at.x + (from.x - at.x) * BEHIND_SEN / away, 0, at.z + (from.z - at.z) * BEHIND_SEN / away)
                or Vector3(at.x + BEHIND_SEN, 0, at.z)
            if shot and not pictured then
                local right = cameras.mCurrentCamera.Transform.Right
                local across = Vector3(right.x, 0, right.z).Normalized * BESIDE_SEN
                local one, other = at + across, at - across
                behind = steps.Flat(from, one) < steps.Flat(from, other) and Vector3(one.x, 0, one.z)
                    or Vector3(other.x, 0, other.z)
            end
            if not role.IsFindingPath and steps.Flat(role.Transform.Position, behind) > 1
                and not (restUntil and Time.RealNow < restUntil) then
                local target = (tried and steps.Flat(tried, behind) < 1) and at or behind
                tried = target == behind and behind or nil
                FindPathManager.Instance():FindPathByLua(5, 0, target, 0, nil, nil, "", false, ObjID(), true)
                if not role.IsFindingPath then walkRound(at, behind, role.Transform.Position) end
            end
        end
        -- What the escort's last waits saw, once a second, printed should one of them wait in vain: Sen's and the
        -- player's places, her story state and arrival, whether each walks and where to, whether the quest's follow
        -- still holds him, and the step's state.
        local seen, seenAt = {}, 0
        local function note()
            if Time.RealNow - seenAt < 1 then return end
            seenAt = Time.RealNow
            local still = units:FindUnitObjectByConfigId(SEN)
            local function at(p) return p and string.format("(%.2f, %.2f)", p.x, p.z) or "-" end
            local function walk(unit)
                local corners = unit.MoveComponent and unit.MoveComponent.FindingPaths
                local to = corners and #corners > 0 and at(corners[#corners]) or "-"
                return tostring(unit.IsFindingPath) .. " to " .. to
            end
            local state = held()
            local line = "%.1f s: Sen %s walks %s story %s home %s; player %s walks %s follows %s; step %s"
            seen[#seen + 1] = string.format(line,
                Time.RealNow, still and at(still.Transform.Position) or "gone", still and walk(still) or "-",
                still and tostring(still.FlowInStory) or "-", still and tostring(still.FlowIsReach) or "-",
                at(role.Transform.Position), walk(role), tostring(role.mIsFlowQuestNpc),
                state and tostring(state.taskState) or "-")
            if #seen > 20 then table.remove(seen, 1) end
        end
        local function waitNoting(condition, what)
            local since = Time.RealNow
            return Run.WaitUntil(function()
                note()
                local result = condition()
                if not result and Time.RealNow - since > steps.AWHILE - 1 and seen[1] then
                    print("the escort, while waiting for " .. what .. ":\n" .. table.concat(seen, "\n"))
                    seen = {}
                end
                return result
            end, steps.AWHILE, what)
        end
        -- How far apart the two stand on the screen, in pixels of a 1280 wide one.
        local function apart()
            local lens = cameras.mCurrentCamera
            local her = lens:WorldToScreenPoint(sen.Transform.Position)
            local his = lens:WorldToScreenPoint(role.Transform.Position)
            return math.abs(her.x - his.x) * 1280 / Screen.Width
        end
        waitNoting(remade(function()
            if gone() then return true end
            keepUp()
            if not (sen.IsFindingPath and west(sen, 12)) then return false end
            -- Just past the cedar its trunk may stand between her and the camera, which hides her plate, and he may not
            -- yet have come to her side: the picture waits for both, but no longer than her walk along the pond.
            local plate = sen.HudComponent
            return (plate ~= nil and plate.mShow and (not shot or apart() >= APART_PIXELS)) or west(sen, POND_TURN_X)
        end), "Sen past the cedar")
        if shot and gone() then print("quest-escort: Sen was indoors before the picture") end
        picture("quest-escort")
        pictured = true
        -- Home: the server finishes the escort step, Sen goes indoors, and the quest is ready to hand in.
        waitNoting(remade(function()
            if not gone() then keepUp() end
            return gone() and held() and held().taskState == READY
        end), "Sen home")
        assert(Vector3.Distance(headed or last, HOME) < 1.5, "Sen's walk ended short of home")
        assert(not countedEarly, "the tracker counted Sen in before she came to her door")
        assert(counted, "the tracker did not count Sen in while she stood at her door")
    end)
    -- The camera is turned back once the player stands: on a walk it comes round behind him by itself.
    if shot then
        Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the player to stand at her door")
        cameras:SetSetPathAutoRotate(autoRotate)
        steps.TurnCameraTo(heading, 15)
    end

    trackerSays("Go back to Elder Haru")
    -- The hand-in at the elder, by the quest's own road again.
    driver:CheckQuestFlag(held(), false)
    driver:ExcutTask(held())
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE,
        "the elder's thanks")
    picture("quest-handin", true)
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function() return held() == nil and QuestData.GetOneCanAcceptByID(NEXT) ~= nil end, steps.AWHILE,
        "the quest handed in")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end,
        steps.AWHILE, "the talk to close")
    -- The tracker lists the next quest, now on offer, and no longer the one handed in.
    Run.WaitUntil(function()
        local titles = trackedTitles()
        return titles:find(NEXT_TITLE, 1, true) and not titles:find(TITLE, 1, true)
    end, steps.AWHILE, "the tracker to list the next quest")
    trackerSays("Elder Haru has word to send")

    -- The next quest's marker over the elder, who gives it, seen from the square: the player steps back south-west
    -- and then north, so that the camera behind the player sees the elder ahead on the right.
    driver:CheckQuestFlag(offered, true)
    driver:CheckQuestFlag(QuestData.GetOneCanAcceptByID(NEXT), false)
    if not shot then return end
    toTheSquare()
    picture("quest-next")
end
