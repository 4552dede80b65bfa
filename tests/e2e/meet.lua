-- Into the village under a name, where the other player and a bot must turn up in the client's copy of the world,
-- and the bot must be seen to move; the other player must have a unit of its own. meet_*.lua give the names, and say
-- which of the two leads the way.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The first's walk is long enough for the second to see it walk.
local WALK = 2

return function(name, other, leadsTheWay)
    steps.IntoTheVillage(name)

    -- The other players in the copy of the scene, by name, with where they are headed.
    local function others()
        local own = NetManager.Instance().GameClient:GetCurrentPlayer()
        local found, units = {}, {}
        for _, player in ipairs(steps.Players(function(object) return object ~= own end)) do
            local name = player.object:QueryPropString("Name")
            found[name] = player.object:GetDestX() .. "," .. player.object:GetDestZ()
            units[name] = player.unit
        end
        return found, units
    end

    Run.WaitUntil(function() local o = others(); return o.Bot1 and o[other] end, steps.AWHILE,
                  "the other player and the bot")
    Run.WaitUntil(function() local _, units = others(); return units[other] end, steps.AWHILE,
                  "the other player's unit")
    -- The three emoji atlases of the plates' speech bubbles are loaded, or none would work.
    local inline = SceneObject.Find("UIRoot/CanvasExtend"):GetComponent("InlineManager")
    for id = 0, 2 do
        if not inline or inline:GetSpritListMaxIndex(id, "_") <= 0 then error("no emoji in atlas " .. id) end
    end
    local before = others().Bot1
    Run.WaitUntil(function() return others().Bot1 ~= before end, steps.AWHILE, "the bot to move")

    -- Neither leaves before the other has seen it: the first walks off once it has seen all, and stands until the
    -- second has gone, since a loaded second client draws the walk long after it ended; the second leaves once it
    -- has seen the first walk.
    if leadsTheWay then
        steps.WalkWithKey(Key.W, WALK)
        Run.WaitUntil(function() return not others()[other] end, 2 * steps.AWHILE, "the other player to leave")
    else
        local function placeOf(unit) local at = unit.Transform.Position return at.x, at.z end
        local x, z = placeOf(select(2, others())[other])
        Run.WaitUntil(function()
            local unit = select(2, others())[other]
            if not unit then error("the other player left before it walked") end
            local nowX, nowZ = placeOf(unit)
            return math.abs(nowX - x) + math.abs(nowZ - z) > 1
        end, steps.AWHILE, "the other player to walk")
    end
    Run.Quit(0)
end
