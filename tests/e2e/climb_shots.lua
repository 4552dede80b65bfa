-- The old pine, the jump point and the air wall of the village, as the player meets them: it walks to the pine,
-- where the client offers the climb, climbs by E and hangs from the branch, and climbs down by E again; it leaps to the
-- jump point on the shrine path; and a route to the east end of the cross path raises event 69 at the air wall across
-- it. Returns a function of a shot, which takes the pictures "links-climb" (hanging) and "links-leap" (in the air); the
-- tour gives one that writes them, and the end-to-end test one that does nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local LEAP, HANG, FLY = 13312, 4, 3
local VILLAGE = 10600001
-- Where the camera looks for the leap, in degrees from north towards east: south-west down the shrine path, with the
-- stairs and the statue ahead and the apprentice's round before the tea house to the right of the player, short of the
-- fight buttons. A few degrees further south his round lies behind the buttons, and a few further west behind the
-- player.
local LEAP_HEADING = -145
-- How many times the player leaps at most for a picture with no one behind him or the fight buttons.
local LEAPS = 6
-- Apprentice Kenta, by his row of the npc table, and the centre of the circle that he walks (client_create_npc.xml).
local KENTA, KENTA_ROUND_X, KENTA_ROUND_Z = 20012, -3.5, -7
-- How far round his circle he has walked on from one leap's take-off to the next's, in degrees, and how near that the
-- next leap takes off.
local KENTA_STEP, KENTA_NEAR = 360 / LEAPS, 12

return function(shot)
    -- Stand-ins, which a reconnect's units made anew do not leave behind (steps.Live).
    local role = steps.Role()
    local driver = steps.Live(function() return role().AnimatorComponent end, "the player's animator")
    local events = ClientEventManager.Instance()
    local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
    local function inState(name) return driver.mAnimator and driver.mAnimator:CurrentState(0):IsName(name) end
    -- A route over the village's grid, as a go-to request walks it, to the cell of (x, z). A loaded client walks a
    -- few steps a second, so the wait lasts as long as the walk draws nearer; a unit made anew on the way, standing,
    -- is sent again (steps.Walk).
    local function walkTo(x, z, what)
        local ok = pcall(steps.Walk, Vector3(x, 0, z), what)
        local at = role.Position
        if not ok then
            error(("waited in vain for %s: at %.2f %.2f %.2f, on a route: %s, collision: %s"):format(what, at.x, at.y,
                  at.z, tostring(role.IsFindingPath), tostring(role.MoveComponent.CharacterEnabled)))
        end
    end

    -- E climbs the tree that the client offers, as the player does, and up there climbs down again.
    local offered
    local function onHandle(point) offered = point end
    events:AddEventListener(ClientEventDefine.ShowClibmingHandle, onHandle)
    local function pressE()
        Run.KeyDown(Key.E)
        Run.WaitFrames(2)
        Run.KeyUp(Key.E)
    end

    local pine = PlayerClimbingTreeData.GetClimbingPointsBySceneAndLevel(VILLAGE, 1)[1]
    -- A reconnect meanwhile makes the player's unit anew, standing where the server last had him, and the climb that
    -- the silent server never had is lost: he walks to the pine and climbs again.
    local function climb()
        local unit = role()
        walkTo(-2.5, 14.5, "the player at the old pine")
        Run.WaitUntil(function() return offered end, steps.AWHILE, "the climb to be offered")
        assert(offered.Index == pine.Index, "the climb offered at another tree")
        pressE()
        Run.WaitUntil(function() return role() ~= unit or (role.mMoveType == HANG and inState("downidle")) end,
            steps.AWHILE, "the player to hang")
        return role() == unit
    end
    if not climb() then
        print("links-climb: the player's unit was made anew before he hung; he climbs again")
        assert(climb(), "the player's unit was made anew twice before he hung")
    end
    assert(math.abs(role.Position.y - pine.uPosition.y) < 0.05 and flat(role.Position, pine.uPosition) < 0.05,
           "the player hangs elsewhere than from the branch")
    Run.WaitSeconds(1)
    -- Head down from the branch, the model holds its plate's point just over its feet up there, so that the plate
    -- stands over the climber on the screen rather than under his head or high over him.
    local lens = CameraManager.Instance().mCurrentCamera
    local plate, feet = role:GetHeadPosition(), role.Position
    assert(plate.y > feet.y + 0.3 and plate.y < feet.y + 1 and
           lens:WorldToScreenPoint(plate).y > lens:WorldToScreenPoint(feet).y,
           ("the plate's point hangs at %.2f m, the feet at %.2f m"):format(plate.y, feet.y))
    -- The line that he says as he takes hold shows for a few seconds under his plate, over the hanging body: the
    -- picture waits for it to end.
    Run.WaitUntil(function() return not role.IsShowSpeakUI end, steps.AWHILE, "the climber's line to end")
    Run.WaitFrames(2)
    shot("links-climb")
    -- Up in the tree the handle stays, to climb down by.
    Run.WaitFrames(20)
    assert(offered, "the handle went while the player hangs")
    pressE()
    -- Put back on the ground, he climbs down on his feet, not on his head.
    Run.WaitUntil(function() return role.mMoveType == 0 end, steps.AWHILE, "the player to be put on the ground")
    local up = role.ModelObject.Transform.Rotation * Vector3(0, 1, 0)
    assert(up.y > 0.99, ("the player stands on the ground with his model's up at %.2f"):format(up.y))
    Run.WaitUntil(function() return inState("Idle") end, steps.AWHILE, "the player to climb down")
    assert(role.Position.y < 0.2 and flat(role.Position, pine.Position) < 0.05, "the player landed off the foot")
    events:RemoveEventListener(ClientEventDefine.ShowClibmingHandle, onHandle)

    -- The leap, from the square to the jump point 13 m away: a rise to above the midpoint and a fall onto it.
    -- The rise and the fall each last a few frames at the least, which a loaded client may step through between two
    -- looks: the leap is seen by what stays, that the player has risen, and that the rise is over.
    local point = PlayerSnatch.GetJumpPointsBySceneAndLevel(VILLAGE, 1)[1]
    local ground, top, rose
    local function look()
        top = math.max(top, role.Position.y)
        rose = rose or role.FlyComponent.IsJumpUp or top > ground + 0.1
        return rose
    end
    -- The apprentice's round, before the tea house, may bring him behind the player or the fight buttons at the top:
    -- the player then lands, walks back and leaps again, up to a few times, the last pictured whatever it shows. A
    -- try, the walk back and the leap, takes about as long as his round, so that each try would meet him where the
    -- last did: each takes off once he has walked a LEAPS-th of his round on from where he was at the first's.
    local function kentaAt()
        local kenta = UnitObjectManager.Instance():FindUnitObjectByConfigId(KENTA)
        local at = kenta and kenta.ModelObject and kenta.ModelObject.Transform.Position
        return at and math.deg(math.atan(at.x - KENTA_ROUND_X, at.z - KENTA_ROUND_Z))
    end
    local function apart(a, b) return (a - b + 540) % 360 - 180 end
    local firstAt, way
    local function onHisStep(leap)
        if leap == 1 or not firstAt then return end
        if not way then
            local from = kentaAt()
            Run.WaitFrames(5)
            local to = kentaAt()
            way = (from and to and apart(to, from) < 0) and -1 or 1
        end
        local goal = firstAt + way * KENTA_STEP * (leap - 1)
        Run.WaitUntil(function()
            local at = kentaAt()
            return at == nil or math.abs(apart(at, goal)) < KENTA_NEAR
        end, steps.AWHILE, "the apprentice to walk on round his circle")
    end
    for leap = 1, LEAPS do
        -- A reconnect before the leap's top leaves the player on the ground where the server last had him: he walks
        -- to the square and leaps again (steps.Redone).
        steps.Redone("links-leap", function(held)
            walkTo(0.5, 2.5, "the player on the square")
            steps.TurnCameraTo(LEAP_HEADING, 3)
            onHisStep(leap)
            if leap == 1 then firstAt = kentaAt() end
            GameCommand.SendFlyToServer(LEAP, point.Index, point.Position)
            ground, top, rose = role.Position.y, 0, false
            Run.WaitUntil(held(look), steps.AWHILE, "the leap to take off")
            Run.WaitUntil(held(function() return look() and not role.FlyComponent.IsJumpUp end), steps.AWHILE,
                "the top of the arc")
        end)
        local clear = not steps.BodyOver({ steps.FightButtonsBox() })
        if clear or leap == LEAPS then
            if not clear then print("links-leap: a body stays behind the player or the fight buttons") end
            if os.getenv("TOUR_TRACE") then
                print(("trace links-leap: clear %s at leap %d"):format(tostring(clear), leap))
            end
            shot("links-leap")
            if role.mMoveType ~= FLY then print("links-leap: the player had landed before the picture") end
        end
        Run.WaitUntil(function() return role.mMoveType ~= FLY end, steps.AWHILE, "the landing")
        assert(top > 0.9, ("the leap rose only %.2f m"):format(top))
        assert(flat(role.Position, point.Position) < 0.1, "the leap landed off the jump point")
        Run.WaitUntil(function() return inState("Idle") end, steps.AWHILE, "the player to stand after the leap")
        if clear then break end
    end

    -- A route east along the cross path runs into the air wall at x 9, which breaks it.
    walkTo(4.5, 4.5, "the player on the cross path")
    local brokenAt
    local function onBreak() brokenAt = brokenAt or role.Position end
    events:AddEventListener(ClientEventDefine.BreakAutoPath, onBreak)
    FindPathManager.Instance():FindPathByLua(5, 0, Vector3(12, 0, 4), 0, nil, nil, "", false, ObjID(), true)
    assert(role.IsFindingPath, "no route to the east end of the cross path")
    Run.WaitUntil(function() return brokenAt end, steps.AWHILE, "the air wall to break the route")
    events:RemoveEventListener(ClientEventDefine.BreakAutoPath, onBreak)
    assert(math.abs(brokenAt.x - 9) < 0.5, ("the route broke at x %.2f, off the air wall"):format(brokenAt.x))
    print(("the air wall broke the route at x %.2f"):format(brokenAt.x))
    Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the route to end")
end
