-- Pictures of the village square's event NPCs, named "links-": the player with the crate in its hands, and the
-- player on the bench. Returns a function of the tour's shot; it leaves the player standing with nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local EVENT_NPC, USE, LET_GO = 467, 1, 3
-- The heading, in degrees from north towards east, and within how many, that the crate's carrier is looked at
-- along, side on as he faces north: a little south of west.
local CARRY_LOOKING, CARRY_WITHIN = -92, 2

return function(shot)
    local units = UnitObjectManager.Instance()
    if not units:FindUnitObjectByConfigId(20101) or not units:FindUnitObjectByConfigId(20102) then
        error("the square has no crate or no bench")
    end
    -- Stand-ins, which a reconnect's units made anew do not leave behind (steps.Live).
    local role = steps.Role()
    local crate, bench = steps.LiveNpc(20101, "the crate"), steps.LiveNpc(20102, "the bench")
    -- The camera is turned to look at the player from his side, from whichever side it is nearer: from behind, the
    -- crate is hidden by his back, and from before him, a seated player's thighs point at the lens and he reads as
    -- standing. `turn`, if given, turns it on by so many degrees to the right, clockwise seen from above.
    local function sideOn(turn)
        local forward = role.Transform.Forward
        local facing, now = math.deg(math.atan(forward.x, forward.z)), steps.CameraHeading()
        local function off(heading) return math.abs((heading - now + 540) % 360 - 180) end
        local side = off(facing + 90) < off(facing - 90) and facing + 90 or facing - 90
        steps.TurnCameraTo(side + (turn or 0), turn and 5 or 15)
        Run.WaitFrames(4)
    end
    -- Side on, the camera looks along the bench, and its label, over the bench's middle a step from his seat, lies on
    -- his shoulder, clear of the standing body that labels give way to; side on and turned on to the right, the
    -- apprentice's round lies at the picture's left edge, by the quest tracker. Turned back by this much, the camera
    -- looks over his shoulder from behind: the label lies behind his body and gives way to it, the bench shows its
    -- length under him, and the apprentice's round and the leap's disc stand apart, inside the picture.
    local SEAT_TURN = -50
    -- The server lifts and seats only a player who stands beside the crate or the bench. A reconnect on the way, or
    -- before the server's word comes, leaves him holding nothing: he walks and asks again (steps.Redone).
    steps.Redone("links-carry", function(held)
        steps.WalkTo(2.2, -1.6, "the walk to the crate")
        GameCommand.SendCustom(EVENT_NPC, { USE, crate.Ident })
        Run.WaitUntil(held(function()
            return role.isCarryState and crate.linkObj and role.AnimatorComponent.isCarryIdle
        end), steps.AWHILE, "the crate held up")
    end)
    -- Side on by the crate from the east, looking a little south of west: the smith's round crosses the picture's
    -- right edge, and he is let walk on until his body is whole, and so does the apprentice's name from under the
    -- quest tracker. From the west, looking east, Elder Haru or Farmer Jiro stands cut at the picture's edge; from 96
    -- degrees west of north on, the founder's statue stands cut at its left edge; and at 113, the carried
    -- crate's label stands beside the player's, however long the wait.
    steps.TurnCameraAndHold(CARRY_LOOKING, CARRY_WITHIN)
    Run.WaitFrames(4)
    steps.ViewClear("links-carry")
    shot("links-carry")
    GameCommand.SendCustom(EVENT_NPC, { LET_GO })
    Run.WaitUntil(function() return not role.isCarryState end, steps.AWHILE, "the crate put down")
    steps.Redone("links-seat", function(held)
        steps.WalkTo(-2, 1.4, "the walk to the bench")
        GameCommand.SendCustom(EVENT_NPC, { USE, bench.Ident })
        Run.WaitUntil(held(function() return role.mSitDownState and role.AnimatorComponent.isSitIdle end),
            steps.AWHILE, "a seat on the bench")
    end)
    sideOn(SEAT_TURN)
    -- The smith's round passes behind the player from there: his plate is let walk on.
    steps.ViewClear("links-seat")
    shot("links-seat")
    GameCommand.SendCustom(EVENT_NPC, { LET_GO })
    Run.WaitUntil(function() return not role.mSitDownState end, steps.AWHILE, "the player to stand up")
end
