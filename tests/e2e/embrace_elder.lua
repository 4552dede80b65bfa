-- One player lifts another beside Elder Haru, who stands where the one held is first let go, half-right ahead of his
-- holder; the one held gets up with the combat screen's button. He is put down clear of the elder's body, and stays
-- so while his lens turns behind him and comes to rest. The holder leaves once the other has told him so.
-- embrace_elder_*.lua give the names and the parts.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local PLAY_ACTION, ASKED, EMBRACE = 553, 2, 13
local ELDER = 20001
-- Seconds between two asks, while the other may not listen yet; metres of the holder's last walk, north, up to the
-- place from which the elder stands where the one held is first let go.
local ASK_AGAIN, LEG = 5, 1.5
-- The one held is first let go this far from his holder, half-right ahead of him (the holder's facing turned by this
-- many degrees): the holder stands so that the elder is there.
local LET_GO_ROOM, LET_GO_TURN = 0.9, 45
-- The room between the middles of two who stand together without their bodies crossing, metres, that a walk by hand
-- keeps from a villager (his half and the walker's); the one let go is put down farther off where he can be, by the
-- room that a mirror's stop may take from it. A lens that moves less than this many metres a frame over this many
-- frames in a row has come to rest.
local BODY_ROOM, STILL, STILL_FRAMES = MoveRules.kBodyRoom, 1e-3, 10
local READY, DONE = "ready", "done"

return function(name, other, holds)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    local elder = steps.ShownUnit(ELDER, "Elder Haru")
    local function otherUnit() return (steps.Player(other)) end
    Run.WaitUntil(function()
        local unit = otherUnit()
        return unit and unit.ModelObject and unit.AnimatorComponent
    end, steps.AWHILE, "the other player")
    local function holder() return holds and role or otherUnit() end
    local function held() return holds and otherUnit() or role end
    local function embraced()
        local h, b = holder(), held()
        return h and b and h.mIsEmbrace and b.mIsBeEmbrace and b.linkObj ~= nil
    end
    -- Facing north (+z), the holder's half right lies north-east.
    local at, turn = elder.Position, math.rad(LET_GO_TURN)
    local spot = Vector3(at.x - math.sin(turn) * LET_GO_ROOM, 0, at.z - math.cos(turn) * LET_GO_ROOM)

    if holds then
        steps.WaitToBeTold(other, READY, "the other to stand by")
        steps.WalkTo(spot.x, spot.z - LEG, "the walk below the spot")
        steps.TurnCameraTo(0, 3)
        steps.WalkWithKey(Key.W, LEG)
        local askedAt = -ASK_AGAIN
        Run.WaitUntil(function()
            if Time.RealNow - askedAt >= ASK_AGAIN then
                askedAt = Time.RealNow
                Run.Press(Key.H, 1)
            end
            return embraced()
        end, steps.AWHILE, "the embrace")
        print(("the holder lifts the other at %.2f m from the elder's middle"):format(steps.Flat(role.Position, at)))
        steps.WaitToBeTold(other, DONE, "the other to get up", 2 * steps.AWHILE)
    else
        local asked = false
        CustomSystem.RegistCustomCallback(PLAY_ACTION, function(args)
            if args:GetInt(2) == ASKED and args:GetInt(3) == EMBRACE then asked = true end
        end)
        steps.WalkTo(spot.x - 1.3, spot.z, "the walk beside the spot")
        steps.Tell(other, READY)
        Run.WaitUntil(function()
            if asked then
                asked = false
                Run.Press(Key.H, 1)
            end
            return embraced()
        end, 2 * steps.AWHILE, "the embrace")
        local look = role.LookAtPoint
        local lens = Camera.Main.Object.Transform
        local function lensOff() return Vector3.Distance(lens.Position, look.Position) end
        -- The lens while he is held: once his holder's lift has brought him to his chest and the lens has come to rest.
        Run.WaitUntil(function() return not holder().mEmbraceIng end, steps.AWHILE, "the lift to bring him up")
        steps.CameraSettled()
        local before = lensOff()
        Run.Click("JoyStickPanel/RB/RB/SkillResum")
        Run.WaitUntil(function() return not role.mIsBeEmbrace and not role.linkObj end, steps.AWHILE,
                      "to be let go")
        local letGoAt = Time.RealNow
        Run.WaitFrames(2)
        look = role.LookAtPoint
        -- His room from the elder, from the moment he is let go until the lens, which turns behind him from where it
        -- stood behind his holder, comes to rest: the word of the server on him and on the elder comes in the while.
        local nearest, farthest = math.huge, 0
        local still, at = 0, lens.Position
        Run.WaitUntil(function()
            local off = steps.Flat(role.Position, elder.Position)
            nearest, farthest = math.min(nearest, off), math.max(farthest, off)
            local now = lens.Position
            still = Vector3.Distance(now, at) < STILL and still + 1 or 0
            at = now
            return still >= STILL_FRAMES
        end, steps.AWHILE, "the lens to come to rest")
        if nearest < BODY_ROOM then
            error(("the one let go stands %.2f m from the elder's middle, inside him"):format(nearest))
        end
        print(("the one let go stands %.2f to %.2f m from the elder's middle; his lens, %.2f m off him before, "
            .. "comes to rest %.2f m off him after %.1f s"):format(nearest, farthest, before, lensOff(),
            Time.RealNow - letGoAt))
        steps.Tell(other, DONE)
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    end
    Run.Quit(0)
end
