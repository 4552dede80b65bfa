-- The crate and the bench of the village square as two players see them; links_*.lua give the names and the parts.
-- The carrier lifts the crate with E (the client offers it, being near) and holds it until the watcher, who has seen
-- it carried, sits on the bench; then it puts the crate down and sits beside. The watcher leaves once it has seen
-- that, and the carrier once the watcher has gone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local CRATE, BENCH = 20101, 20102
local EVENT_NPC, USE = 467, 1
-- In front of the bench (-2, 2.5), a metre from its second seat.
local BESIDE_FREE_SEAT = { -1.5, 1.4 }

return function(name, other, carries)
    steps.IntoTheVillage(name)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject

    local function otherUnit() return (steps.Player(other)) end
    local function press(key)
        Run.KeyDown(key)
        Run.WaitFrames(2)
        Run.KeyUp(key)
    end
    local function same(a, b) return a and b and a.Ident:ToString() == b.Ident:ToString() end
    local crate, bench
    Run.WaitUntil(function()
        crate, bench = units:FindUnitObjectByConfigId(CRATE), units:FindUnitObjectByConfigId(BENCH)
        return crate and bench and crate.ModelObject and bench.ModelObject and otherUnit()
    end, steps.AWHILE, "the crate, the bench and the other player")
    -- Whether a unit sits on the bench, as its seat record, its own flag and the pose that it shows say.
    local function seated(unit)
        if not unit or not unit.mSitDownState then return false end
        if not (unit.AnimatorComponent and unit.AnimatorComponent.isSitDown) then return false end
        for _, row in ipairs(bench:GetSitDownDataList()) do
            if row.sitObj:ToString() == unit.Ident:ToString() then return true end
        end
        return false
    end

    if carries then
        -- Players come into the square side by side, some within reach of the bench; the lift is offered within
        -- reach of the crate (3, -2.2). The client looks for what to offer every twenty frames, a few seconds on a
        -- loaded client, so E waits until the crate is offered, as a player waits for it, rather than using the
        -- bench that was offered before the walk.
        local offered
        local function onOffered(id) offered = id end
        local events = ClientEventManager.Instance()
        events:AddEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
        steps.WalkTo(2.2, -1.6, "the walk to the crate")
        Run.WaitUntil(function() return offered and offered:ToString() == crate.Ident:ToString() end, steps.AWHILE,
                      "the crate to be offered")
        events:RemoveEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
        Run.WaitUntil(function()
            press(Key.E)
            Run.WaitSeconds(1)
            return role.isCarryState
        end, steps.AWHILE, "the crate to be lifted")
        Run.WaitUntil(function()
            return crate.linkObj and same(crate.linkObj.target, role) and role.AnimatorComponent.isCarryState
        end, steps.AWHILE, "the crate in hand, held up in the carry's pose")
        Run.WaitUntil(function() return seated(otherUnit()) end, 2 * steps.AWHILE, "the other player to sit down")
        press(Key.E)
        Run.WaitUntil(function() return not role.isCarryState end, steps.AWHILE, "the crate to be put down")
        -- The put-down ends in the peaceful stand, and holds no pose of its own until a step.
        Run.WaitUntil(function() return role.AnimatorComponent.isNormalIdle end, 30, "the stand after the put-down")
        -- The server seats only a player who stands by the bench: the carrier walks to the free seat, east of the
        -- other player's.
        steps.WalkTo(BESIDE_FREE_SEAT[1], BESIDE_FREE_SEAT[2], "the walk to the bench")
        GameCommand.SendCustom(EVENT_NPC, { USE, bench.Ident })
        Run.WaitUntil(function() return seated(role) end, steps.AWHILE, "a seat beside the other player")
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    else
        Run.WaitUntil(function()
            local carrier = otherUnit()
            return carrier and carrier.isCarryState and crate.linkObj and same(crate.linkObj.target, carrier) and
                       carrier.AnimatorComponent and carrier.AnimatorComponent.isCarryState
        end, 2 * steps.AWHILE, "the other player to carry the crate, held up in the carry's pose")
        GameCommand.SendCustom(EVENT_NPC, { USE, bench.Ident })
        Run.WaitUntil(function() return seated(role) end, steps.AWHILE, "a seat on the bench")
        Run.WaitUntil(function()
            local carrier = otherUnit()
            return seated(carrier) and not carrier.isCarryState and bench:GetSitDownNum() == 2
        end, 2 * steps.AWHILE, "the other player to sit beside")
        if crate.linkObj and crate.linkObj.linkState ~= 0 then error("the crate still follows its carrier") end
    end
    Run.Quit(0)
end
