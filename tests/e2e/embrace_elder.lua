-- One player lifts another beside Elder Haru, who stands where the one held is first let go, half-right ahead of his
-- holder; the one held gets up with the combat screen's button. He is put down clear of the elder's body, and his
-- lens, which the bodies about him pull in, stands back at its own distance behind him. The holder leaves once the
-- other has told him so. embrace_elder_*.lua give the names and the parts.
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
-- The room between two middles, metres: a body's; and the share of its distance before the lift at which the lens
-- has stood back, and the seconds that it may take.
local BODY_ROOM, LENS_BACK, LENS_SECONDS = 0.8, 0.9, 10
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
        local function lensOff() return Vector3.Distance(Camera.Main.Object.Transform.Position, look.Position) end
        -- The lens at its own distance while he is held, once the lift has settled.
        Run.WaitSeconds(1)
        local before = lensOff()
        Run.Click("JoyStickPanel/RB/RB/SkillResum")
        Run.WaitUntil(function() return not role.mIsBeEmbrace and not role.linkObj end, steps.AWHILE,
                      "to be let go")
        Run.WaitFrames(2)
        local fromElder = steps.Flat(role.Position, elder.Position)
        if fromElder < BODY_ROOM then
            error(("the one let go stands %.2f m from the elder's middle, inside him"):format(fromElder))
        end
        look = role.LookAtPoint
        local ok = pcall(Run.WaitUntil, function() return lensOff() >= LENS_BACK * before end, LENS_SECONDS,
                         "the lens to stand back")
        if not ok then
            error(("the lens stays %.2f m off him, %.2f m before the lift"):format(lensOff(), before))
        end
        print(("the one let go stands %.2f m from the elder's middle, his lens %.2f m off him"):format(fromElder,
            lensOff()))
        steps.Tell(other, DONE)
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    end
    Run.Quit(0)
end
