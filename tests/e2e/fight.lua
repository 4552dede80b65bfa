-- Two players at the meadow east of the village. The fighter kills its first monster with the combo, the area skill
-- and the flying blade, sees the area skill's buff show and run out and its cool-down hold the skill back, and then
-- dies to the monsters, which the test sets loose, and stands again in the village. The watcher, a little way off, sees
-- the fighter's casts replayed and the monster fall. fight_*.lua give the parts; the test holds the monsters still
-- until the fighter says that it is ready for them.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local fight = {}
local PLAYER, NPC = 2, 4
-- The Leaf ninja's skills, as the sample's skill table numbers them, and the buff of the area skill.
fight.AREA, fight.BLADE, fight.FOCUS = 20111, 20112, 8001
-- The first monster of the meadow, its row of the npc table, and where the fighter stands beside it: 1.8 m from it and
-- nearer to it than to the other two.
fight.BOAR, fight.BOAR_HP = 30001, 900
fight.FIGHTER_AT, fight.WATCHER_AT = { 25.2, 4 }, { 15, 4 }

-- The units of the client's copy of the scene whose object `holds`.
function fight.units(holds)
    local found = {}
    for _, entry in ipairs(steps.SceneObjects(holds)) do
        if entry.unit then found[#found + 1] = entry end
    end
    return found
end

function fight.player(name)
    return fight.units(function(o) return o:QueryPropInt("Type") == PLAYER and o:QueryPropString("Name") == name end)[1]
end

function fight.boar()
    return fight.units(function(o) return o:QueryPropInt("Type") == NPC and o:QueryPropInt64("ConfigID") == fight.BOAR end)[1]
end

function fight.distance(at, to) return math.sqrt((at.x - to[1]) ^ 2 + (at.z - to[2]) ^ 2) end

-- Into the village under the name, and over the walkable grid to the place.
function fight.walkTo(name, place)
    steps.IntoTheVillage(name)
    local grid = WalkableDataManager.Instance()
    Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
    local role = UnitObjectManager.Instance().mRoleObject
    FindPathManager.Instance():FindPathByLua(5, 0, Vector3(place[1], 0, place[2]), 0, nil, nil, "", false, ObjID(), true)
    steps.Approach(function() return fight.distance(role.Transform.Position, place) end,
        function() return not role.IsFindingPath end, "the walk to the meadow")
    return role
end

fight.steps = steps
return fight
