-- One player follows another: follow_*.lua give the names and the parts. The leader forms a team, which the other
-- joins; the other taps Follow on its team page, and once the leader sees it followed it walks off. The follower's
-- tracker walks it after the leader until it stands near, which both see; then the follower leaves, once the leader has
-- told it that it saw it near, and the leader once it has gone. With `lift`, the follower, still following, first
-- offers with H to lift the leader, who takes it with H, and both see the embrace.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Metres: how far the leader walks at the least, and how near the follower comes; the tracker stops it within two
-- metres of a point beside the leader. A follower never stands in the leader's body (a body's room is 0.8 m): the
-- leader's mirror only trails him as he walks away, so lag leaves them no nearer.
local WALK, NEAR, ROOM = 4, 3.5, 0.6
-- Where the leader walks to, up the main path from the spawn.
local AWAY = Vector3(0, 0, 7)
local FOLLOW = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/Tab_BtnList/ImgBtn_Follow"
-- What the leader tells once it has seen the follower near.
local SEEN_NEAR = "near"

local PLAY_ACTION, ASKED, EMBRACE = 553, 2, 13
-- Metres within which H lifts the nearest player (the combat screen's script); seconds between two offers.
local LIFT_REACH, ASK_AGAIN = 3, 5

-- The leader turns the camera by hand to look from the follower to her, so that he stands a step or two behind her,
-- between the lens and her: he is drawn there, faded as a body before the lens is, with his plate, never left out of
-- her picture as though he had gone.
local ON_THE_LINE = 3
local function behindHer(follower)
    local cameras = CameraManager.Instance()
    local role = UnitObjectManager.Instance().mRoleObject
    local him = follower()
    local at = role.Transform.Position
    -- The lens may look a little past her, as over her shoulder: the turn is made again by how far the line from the
    -- lens to her look-at point is off the line from him to her.
    for _ = 1, 3 do
        local from = him.Transform.Position
        local eye, aim = cameras.mCurrentCamera.Transform.Position, role.LookAtPoint.Position
        local meant = math.deg(math.atan(at.x - from.x, at.z - from.z))
        local off = (meant - math.deg(math.atan(aim.x - eye.x, aim.z - eye.z)) + 540) % 360 - 180
        if math.abs(off) <= ON_THE_LINE then break end
        steps.TurnCameraAndHold(steps.CameraHeading() + off, ON_THE_LINE - 1)
    end
    -- On the ground: how far before the lens he stands along its line to her, and how far beside that line.
    local eye, aim, feet = cameras.mCurrentCamera.Transform.Position, role.LookAtPoint.Position, him.Transform.Position
    local dx, dz = aim.x - eye.x, aim.z - eye.z
    local length = math.sqrt(dx * dx + dz * dz)
    local depth = ((feet.x - eye.x) * dx + (feet.z - eye.z) * dz) / length
    local off = math.abs((feet.x - eye.x) * dz - (feet.z - eye.z) * dx) / length
    local seen = ("the follower stands %.2f m behind her, %.2f m before the lens, %.2f m beside its line to her")
        :format(steps.Flat(feet, at), depth, off)
    print(seen)
    assert(depth > 0 and depth < length - 0.8 and off < 0.5, seen .. ": not between the lens and her")
    Run.WaitUntil(function()
        him = follower()
        assert(him and him.SelfVisible and him.ModelObject.Layer == him.Layer, "the follower behind her is not drawn")
        return cameras:UnitFade(him) < 1 and him.HudComponent and him.HudComponent.mShow
    end, 30, "the follower behind her to be drawn faded with his plate")
    print(("the follower behind her is drawn at %.2f, with his plate"):format(cameras:UnitFade(him)))
end

return function(name, other, leads, lift)
    steps.IntoTheVillage(name)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject
    local function otherUnit() return steps.Player(other) end

    local otherObject = steps.WaitForShownPlayer(other)
    local otherGuid = otherObject:QueryPropInt64("RGuid")
    local ownGuid = role.DataObject:QueryPropInt64("RGuid")
    -- The other's unit is looked up each time: the client may make it anew meanwhile.
    local function leader() return leads and role or otherUnit() end
    local function follower() return leads and otherUnit() or role end
    -- The follower stands near the leader, having walked after it.
    local start, arrived = steps.WalkAfter(leader, follower, WALK, NEAR)

    if leads then
        steps.FormTeamOfTwo()
        Run.WaitUntil(function() return otherObject:QueryPropInt64("TeamFollowRGUID") == ownGuid end, steps.AWHILE,
                      "the other to follow")
        print("the other follows")
        -- Walks off up the village's main path, as a go-to request walks it, for as long as it draws nearer.
        FindPathManager.Instance():FindPathByLua(5, 0, AWAY, 0, nil, nil, "", false, ObjID(), true)
        steps.Approach(function() return steps.Flat(role.Transform.Position, AWAY) end,
            function() return not role.IsFindingPath end, "a walk off")
        Run.WaitUntil(arrived, steps.AWHILE, "the follower to come near")
        print("the follower has come near")
        if not lift then behindHer(otherUnit) end
        local asked = false
        if lift then
            CustomSystem.RegistCustomCallback(PLAY_ACTION, function(args)
                if args:GetInt(2) == ASKED and args:GetInt(3) == EMBRACE then asked = true end
            end)
        end
        steps.Tell(other, SEEN_NEAR)
        if lift then
            Run.WaitUntil(function()
                if asked then
                    asked = false
                    Run.Press(Key.H, 1)
                end
                return role.mIsBeEmbrace
            end, 2 * steps.AWHILE, "the follower's lift")
            print("the leader is lifted by its follower")
        end
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    else
        steps.JoinTeamOf(other, otherGuid)
        -- The team page's Follow button, as a player taps it.
        steps.OnTheTeamPage(FOLLOW, steps.AWHILE, "the Follow button")
        Run.Click(FOLLOW)
        Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == otherGuid end,
                      steps.AWHILE, "to follow the leader")
        if not TeamDataProvider.LastFollowStatus.IsFollow then error("the follow is not recorded") end
        print("following the leader")
        Run.WaitUntil(function()
            local walker = leader()
            return walker and steps.Flat(walker.Transform.Position, start) >= WALK and arrived() and
                       not role.IsFindingPath
        end, 2 * steps.AWHILE, "to come near the leader")
        local walker = leader()
        local apart = walker and steps.Flat(walker.Transform.Position, role.Transform.Position) or ROOM
        print(("near the leader, %.2f m from him"):format(apart))
        if apart < ROOM then error(("the follower stands in the leader: %.2f m apart"):format(apart)) end
        steps.WaitToBeTold(other, SEEN_NEAR, "the leader to see it near")
        if lift then
            if role.DataObject:QueryPropInt64("TeamFollowRGUID") ~= otherGuid then error("the follow has ended") end
            local askedAt = -ASK_AGAIN
            Run.WaitUntil(function()
                local walker = leader()
                if walker and Time.RealNow - askedAt >= ASK_AGAIN then
                    askedAt = Time.RealNow
                    local apart = steps.Flat(walker.Position, role.Position)
                    print(("the follower stands %.2f m from the leader"):format(apart))
                    if apart <= LIFT_REACH then Run.Press(Key.H, 1) end
                end
                return role.mIsEmbrace
            end, 2 * steps.AWHILE, "the leader to take the lift")
            print("the follower holds the leader")
        end
    end
    Run.Quit(0)
end
