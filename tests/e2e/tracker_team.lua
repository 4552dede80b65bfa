-- Two players of a team each tap the tracker's cell of Elder Haru's quest, the member once the leader stands before
-- the elder: tracker_team_*.lua give the names and the parts. Both come from the same side, and each walk ends in
-- front of the elder, clear of his body; the member's ends beside the leader, clear of his body too, as each of them
-- sees, and goes round him on the way rather than through him. Each prints how far his walk ran with the other's body
-- in his. Each takes a picture of the two by the elder (build/tracker_team/). With `together`, both tap at the same
-- moment, the member as soon as the leader tells it that he taps, and the two walks, which end on one spot, end
-- clear of each other where each player says he stands once he sees the other stand. Before that the member walks to
-- the bare point where the leader stands at his start, and that walk ends at the leader's room, on the side it comes
-- from, rather than in his body (a picture of it, build/tracker_team/start.png). With `follows` as well, the
-- member follows the leader, as the team page's Follow button sets, until its own tap: each walk still opens the
-- elder's talk as it ends.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local TEAM, JOIN, QUEST, ELDER = 400, 2, 2001, 20001
local FOLLOW = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/Tab_BtnList/ImgBtn_Follow"
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
-- The tracker's quest tab: a new team turns the tracker to its team page.
local QUEST_TAB = "MainLeftPanel/content/LT/ShortCut/SCLeft/Task"
-- Metres on the ground between the middles of two bodies that stand together without crossing (the mover's body
-- room), less a little; and how far from a player's own place another client may show him once he stands: his
-- mirror walks out his stop onto the place he stopped at, which the server hears in hundredths of a metre, and his
-- own steps of less than 3 cm go unreported.
local APART, MIRROR = 0.7, 0.1
-- Metres of the member's walk that may run with the leader, who stands before the elder, in his body: a step.
local THROUGH = 0.1
-- Metres from the elder within which a tracker's walk ends: clear of his body, a body's room between the two middles,
-- and in front of him. The walk ends 1.5 m from him, but the mover counts a move arrived short of its end: within
-- 0.3 m of each of its section points, 1 m apart, so that a last piece shorter than 0.6 m counts as walked with the
-- one before it, up to 0.9 m short; and the last leg, turned about him clear of the leader, may come in from his side.
local NEAREST, FARTHEST = 0.8, 3
local AT_THE_ELDER, STOOD, SEEN = "at the elder", "stood", "seen"
local READY, GO, STANDS, AT_THE_START = "ready", "go", "stands at", "at the start"
-- Where the leader starts when both tap at once, in the square. The member's walk to the same point ends at his room,
-- a step from him, so that their two walks run one way and end on one spot; it ends no farther than `BESIDE` from the
-- leader's middle: his room and the mover's arrival reach.
local LEADER_START, BESIDE = { 0, -3 }, 0.8 + 0.3 + 0.05

-- Joins the team that the other player leads, once this client sees him lead it, and waits until it counts two.
local function joinTheTeamOf(otherObject)
    local otherGuid = otherObject:QueryPropInt64("RGuid")
    Run.WaitUntil(function() return otherObject:QueryPropInt64("LeaderID") == otherGuid end, steps.AWHILE,
                  "the other to lead")
    GameCommand.SendCustom(TEAM, { JOIN, otherGuid })
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, steps.AWHILE, "a team of two")
end

return function(name, other, leads, together, follows)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    local views = GUIManager.Instance()
    local otherObject = steps.WaitForShownPlayer(other)
    local elder = steps.ShownUnit(ELDER, "the elder")
    local function otherUnit() return steps.Player(other) end
    local function picture(what)
        steps.LensClear(role, function(unit) return unit.ConfigId == ELDER or unit == otherUnit() end)
        Run.WaitFrames(5)
        steps.Screenshot(("build/tracker_team/%s.png"):format(what))
        print(("%s: %.2f m from the elder, %.2f m from %s, who is %.2f m from him"):format(name,
            steps.Flat(role.Position, elder.Position), steps.Flat(role.Position, otherUnit().Position), other,
            steps.Flat(otherUnit().Position, elder.Position)))
    end

    -- Taps the tracker's cell of the elder's quest, and waits for the walk to end in his talk, in front of him.
    local function tapTheTracker()
        Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE,
                      "the elder's quest on offer")
        Run.Click(QUEST_TAB)
        local cell = Run.Find(CELL, steps.AWHILE)
        Run.WaitUntil(function() return cell.ActiveInHierarchy end, steps.AWHILE, "the quest's cell")
        Run.Click(CELL)
        -- The ground that the walk covers with the other's body in this one, as this client sees the two.
        local inside, last = 0, role.Position
        Run.WaitUntil(function()
            local mate, at = otherUnit(), role.Position
            if mate and role.IsFindingPath and steps.Flat(at, mate.Position) < APART then
                inside = inside + steps.Flat(at, last)
            end
            last = at
            return views:InShow("TalkDialogPanel")
        end, steps.AWHILE, "the elder's talk")
        print(("%s: on the walk, %.2f m walked inside %s"):format(name, inside, other))
        local walked = steps.Flat(role.Position, elder.Position)
        assert(walked > NEAREST and walked < FARTHEST, ("the tracker's walk ended %.2f m from the elder"):format(walked))
        Run.Click("TalkDialogPanel/Band/Close")
        Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
        return inside
    end

    if together then
        if leads then
            TeamDataProvider.CreateGroup(1)
            Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, steps.AWHILE, "a team of two")
            steps.WalkTo(LEADER_START[1], LEADER_START[2], "the walk to the start")
            steps.TellPlace(other, AT_THE_START, role.Position)
            steps.WaitToBeTold(other, READY, "the member to be ready")
            steps.Tell(other, GO)
        else
            joinTheTeamOf(otherObject)
            Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE,
                          "the elder's quest on offer")
            local start
            Run.WaitUntil(function()
                start = steps.ToldPlace(other, AT_THE_START)
                local leader = otherUnit()
                return start and leader and steps.Flat(leader.Position, start) < MIRROR and
                    not role.MoveComponent:WalkerNear(leader.Position, MIRROR)
            end, steps.AWHILE, "the leader to stand at his start")
            local from = role.Position
            -- One tap's walk, ended wherever it stops at his room: that lies up to an arrival's reach further off
            -- him than his room where a loaded client's last steps are long, and a tap again from there would walk
            -- into the metre that he keeps, and he would step away.
            steps.Walk(Vector3(start.x, 0, start.z), "the walk to where the leader stands", nil, BESIDE + MIRROR)
            local apart = steps.Flat(role.Position, otherUnit().Position)
            print(("the walk to where the leader stands ended %.2f m from him, %.2f m from where it started"):format(
                apart, steps.Flat(role.Position, from)))
            -- The picture looks across the line between the two, so that both show side by side.
            local leader = otherUnit().Position
            steps.TurnCameraTo(math.deg(math.atan(leader.x - role.Position.x, leader.z - role.Position.z)) + 90, 15)
            picture("start")
            assert(apart >= APART, ("the walk to where the leader stands ended %.2f m from him"):format(apart))
            assert(apart <= BESIDE, ("the walk to where the leader stands ended %.2f m short of him"):format(apart))
            assert(steps.Flat(role.Position, from) < steps.Flat(start, from),
                "the walk to where the leader stands ended beyond him, not on the side it came from")
            if follows then
                steps.OnTheTeamPage(FOLLOW, steps.AWHILE, "the Follow button")
                Run.Click(FOLLOW)
                local leaderGuid = otherObject:QueryPropInt64("RGuid")
                Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == leaderGuid end,
                              steps.AWHILE, "to follow the leader")
            end
            steps.Tell(other, READY)
            steps.WaitToBeTold(other, GO, "the leader to tap")
        end
        tapTheTracker()
        -- However late this client hears of the other's walk, it says where it stands only once it sees him stand
        -- by the elder clear of this player, who stands too: one of two whose walks ended on one spot steps aside
        -- once his client sees the other there, which may be after his talk has opened.
        -- The other, whose wait ends about when this one's does, may have given up and left before this one says
        -- what it saw: the last sighting is told as well.
        local lastSeen
        local ok, failed = pcall(Run.WaitUntil, function()
            local mate = otherUnit()
            if mate then lastSeen = { at = mate.Position, here = role.Position, time = Time.RealNow } end
            return mate and not role.IsFindingPath and not role.MoveComponent:WalkerNear(mate.Position, MIRROR) and
                steps.Flat(mate.Position, elder.Position) < FARTHEST and
                steps.Flat(mate.Position, role.Position) >= APART
        end, steps.AWHILE, "the other to stand by the elder, clear of this player")
        if not ok then
            local mate, object = steps.Player(other)
            print(("%s at %.2f, %.2f sees %s %.2f m from him and %.2f m from the elder"):format(name, role.Position.x,
                role.Position.z, other, mate and steps.Flat(mate.Position, role.Position) or -1,
                mate and steps.Flat(mate.Position, elder.Position) or -1))
            if lastSeen then
                print(("%s last saw %s at %.2f, %.2f, %.2f m from him and %.2f m from the elder, %.1f s before"):format(
                    name, other, lastSeen.at.x, lastSeen.at.z, steps.Flat(lastSeen.at, lastSeen.here),
                    steps.Flat(lastSeen.at, elder.Position), Time.RealNow - lastSeen.time))
            end
            if object then
                print(("%s's mirror at %.2f, %.2f is told mode %d to %.2f, %.2f"):format(other, mate.Position.x,
                    mate.Position.z, object:GetMode(), object:GetDestX(), object:GetDestZ()))
            end
            error(failed)
        end
        steps.TellPlace(other, STANDS, role.Position)
        local told = steps.WaitToBeToldPlace(other, STANDS, "the other to say where he stands")
        local apart = steps.Flat(role.Position, told)
        print(("%s stands at %.2f, %.2f, %.2f m from where %s says he stands"):format(name, role.Position.x,
            role.Position.z, apart, other))
        assert(apart >= APART, ("the two walks ended %.2f m apart"):format(apart))
        picture(leads and "together-leader" or "together-member")
        steps.Tell(other, SEEN)
        steps.WaitToBeTold(other, SEEN, "the other to have looked")
        if leads then Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other to leave") end
    elseif leads then
        TeamDataProvider.CreateGroup(1)
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, steps.AWHILE, "a team of two")
        tapTheTracker()
        steps.TellPlace(other, AT_THE_ELDER, role.Position)
        steps.WaitToBeTold(other, STOOD, "the member to walk up")
        local ok, failed = pcall(Run.WaitUntil, function()
            local mate = otherUnit()
            return mate and steps.Flat(mate.Position, role.Position) >= APART - MIRROR and
                steps.Flat(mate.Position, elder.Position) >= APART - MIRROR and steps.Flat(mate.Position, elder.Position) < 3
        end, steps.AWHILE, "the member by the elder, clear of him and of the leader")
        if not ok then
            local mate = otherUnit()
            print(("the member is seen %.2f m from the elder and %.2f m from the leader at %.2f, %.2f"):format(
                mate and steps.Flat(mate.Position, elder.Position) or -1,
                mate and steps.Flat(mate.Position, role.Position) or -1, role.Position.x, role.Position.z))
            error(failed)
        end
        picture("leader")
        steps.Tell(other, SEEN)
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    else
        joinTheTeamOf(otherObject)
        -- Where the leader says he stands, once this client sees him there too.
        local stands = steps.WaitToBeToldPlace(other, AT_THE_ELDER, "the leader to stand by the elder")
        Run.WaitUntil(function()
            local leader = otherUnit()
            return leader and steps.Flat(leader.Position, stands) < MIRROR
        end, steps.AWHILE, "the leader where he says he stands")
        print(("the leader is seen %.3f m from where he says he stands"):format(
            steps.Flat(otherUnit().Position, stands)))
        local inside = tapTheTracker()
        assert(inside <= THROUGH, ("the member's walk ran %.2f m through the leader"):format(inside))
        local fromLeader = steps.Flat(role.Position, otherUnit().Position)
        print(("the member stands at %.2f, %.2f"):format(role.Position.x, role.Position.z))
        assert(fromLeader >= APART, ("the member's walk ended %.2f m from the leader"):format(fromLeader))
        picture("member")
        steps.Tell(other, STOOD)
        steps.WaitToBeTold(other, SEEN, "the leader to see it stand clear")
    end
    Run.Quit(0)
end
