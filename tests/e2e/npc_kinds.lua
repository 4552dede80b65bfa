-- The thorn trap by the willow and the founder's statue by the shrine path, which the development server puts
-- there: the player walks into the trap and is stung (the server's hurt, as in a fight), walks out, and stands
-- before the statue, whose plate names it and its guild. Returns a function of a shot, which the tour gives one that
-- takes "looks-trap" and "looks-statue", and `frame` true to turn the camera for them; the end-to-end run one that
-- does nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local TRAP, STATUE, CRATE, BENCH = 20301, 20302, 20101, 20102
local IN_TRAP, OUT_OF_IT, BEFORE_STATUE = Vector3(-9, 0, -11), Vector3(-6.6, 0, -10.2), Vector3(-4.5, 0, -10.8)

return function(shot, AWHILE, frame)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject
    local own = NetManager.Instance().GameClient:GetCurrentPlayer()
    local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
    -- A walk that a sting's hurt cuts short is asked for again.
    local function walkTo(at, what)
        local asked = -math.huge
        Run.WaitUntil(function()
            local left = flat(role.Position, at)
            if left < 1 and not role.IsFindingPath then return true end
            if not role.IsFindingPath and Time.RealNow - asked > 1 then
                asked = Time.RealNow
                FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
            end
        end, AWHILE, what)
    end
    local function ready(id)
        return Run.WaitUntil(function()
            local unit = units:FindUnitObjectByConfigId(id)
            return unit and unit.ModelObject and unit
        end, AWHILE, "the NPC " .. id)
    end

    local trap = ready(TRAP)
    -- The square's props have no health and show no bar: the crate and the bench their names alone, the trap no plate.
    for _, id in ipairs({ CRATE, BENCH }) do
        local prop = ready(id)
        local plate = Run.WaitUntil(function() return prop.HudComponent end, AWHILE, "the plate of " .. id)
        assert(plate.Transform:Find("HpBg") == nil, "the prop " .. id .. " shows a health bar")
    end
    assert(trap.HudComponent == nil, "the trap carries a plate")
    local whole = own:QueryPropInt64("Hp")
    -- A sting may stop the walk at the trap's edge, so the wait is for the sting alone.
    FindPathManager.Instance():FindPathByLua(5, 0, IN_TRAP, 0, nil, nil, "", false, ObjID(), true)
    Run.WaitUntil(function() return own:QueryPropInt64("Hp") < whole end, AWHILE, "the trap to sting")
    print(("the trap stung the player: HP %d of %d"):format(own:QueryPropInt64("Hp"), whole))
    walkTo(OUT_OF_IT, "the player out of the trap")
    -- Looking back at it, with the camera behind the player on the open side, turned a little to the right so that
    -- the thorns show beside the player rather than behind his body, and the statue beyond them leaves the picture
    -- on the left, where the tracker would lie over its plate.
    role:Turn2Target(trap.Position)
    Run.WaitSeconds(0.5)
    CameraManager.Instance():ResetCamera()
    Run.WaitSeconds(1)
    if frame then
        local at = role.Position
        steps.TurnCameraTo(math.deg(math.atan(trap.Position.x - at.x, trap.Position.z - at.z)) + 25, 6)
        Run.WaitFrames(5)
    end
    shot("looks-trap")
    -- Out of it, the stings stop: none comes in the second and a half after the last one's news.
    Run.WaitSeconds(1)
    local after = own:QueryPropInt64("Hp")
    Run.WaitSeconds(1.5)
    assert(own:QueryPropInt64("Hp") == after, "the trap stung a player who had left it")

    local statue = ready(STATUE)
    walkTo(BEFORE_STATUE, "the player before the statue")
    role:Turn2Target(statue.Position)
    local plate = Run.WaitUntil(function() return statue.HudComponent end, AWHILE, "the statue's plate")
    Run.WaitFrames(3)
    -- The apprentice's circle, beside the statue, crosses the picture's right edge: he is let walk on.
    if frame then steps.BodiesWhole() end
    shot("looks-statue")
    print("the player stood before the statue")
end
