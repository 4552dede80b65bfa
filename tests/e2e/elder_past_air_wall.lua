-- A tap on the quest tracker's cell of Elder Haru's quest, from beside the store east of Sen's door, where an escort
-- leaves the player: the route north to the elder brushes the south end of the air wall across the cross path, which
-- breaks the walk without stopping it, and the walk goes on to its end before him, where the driver's arrival opens
-- his talk, as at the end of any walk; a walk that air walls meeting in a corner hold short of its end opens none.
-- Logs each start, the walls that broke the walk, and where the talk opened.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
-- Where the walks start: on the path beside the store, east of Sen's door, from where the route to the elder runs
-- along the air wall's south end.
local STARTS = { Vector3(7.5, 0, -6.5), Vector3(8.0, 0, -6.8) }
-- Metres from the elder within which the talk must open: in front of him, as a walk to him ends.
local NEAR = 2

local role, elder = steps.BeforeTheEldersQuest("Hana")
local views = GUIManager.Instance()

-- The walls that break the walk, by the cause that each break names; a break of the player's own names none.
local walls, own = {}, 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.BreakAutoPath, function(cause)
    if type(cause) == "string" then walls[cause:match("^the air wall %S+") or cause] = true else own = own + 1 end
end)

local brushed = 0
for _, from in ipairs(STARTS) do
    steps.Walk(from, "the player beside the store")
    walls = {}
    Run.Click(CELL)
    -- The tracker keeps the frame of the quest being run while its walk goes on past a wall's break.
    local unframed = false
    Run.WaitUntil(function()
        unframed = unframed or (next(walls) ~= nil and role.IsFindingPath and not steps.TrackerFramed())
        return views:InShow("TalkDialogPanel")
    end, steps.AWHILE, ("the elder's talk after the walk from (%.1f, %.1f)"):format(from.x, from.z))
    assert(not unframed, ("the tracker's frame went out at a wall's break while the walk from (%.1f, %.1f) went on")
        :format(from.x, from.z))
    local away = steps.Flat(role.Position, elder.Position)
    local broke = {}
    for wall in pairs(walls) do broke[#broke + 1] = wall end
    print(("the walk from (%.1f, %.1f), broken by %s, opened the talk %.2f m from the elder"):format(from.x, from.z,
        #broke > 0 and table.concat(broke, ", ") or "nothing", away))
    assert(away < NEAR, ("the talk opened %.2f m from the elder"):format(away))
    brushed = brushed + (#broke > 0 and 1 or 0)
    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
end
assert(own == 0, "the player's own input broke a walk")
assert(brushed > 0, "no route to the elder brushed an air wall")
print(("%d of %d walks to the elder went on past an air wall and opened his talk"):format(brushed, #STARTS))

-- Walls that meet in a corner hold a walk short of its end, which is then no arrival: a cup of air walls laid across
-- the walk's first long leg, open toward the player, its back square to the axis nearest the leg, so that the walk
-- slides along the back into a corner and the mover ends it there.
local function airWall(name, x, z, width, depth)
    local object = SceneObject.Create(name)
    object:SetLayer(Layers.Find("AirWall"))
    object.Transform.Position = Vector3(x, 1, z)
    object:AddComponent(BoxCollider):SetSize(Vector3(width, 2, depth))
    object:AddComponent(AirWallCollision)
    return object
end
steps.Walk(STARTS[1], "the player beside the store")
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to start")
local mover = role.MoveComponent
local route = { role.Position, mover.target }
for _, corner in ipairs(mover.FindingPaths) do route[#route + 1] = corner end
local from, to
for index = 2, #route do
    if steps.Flat(route[index - 1], route[index]) > 4 then from, to = route[index - 1], route[index]; break end
end
assert(from, "the walk to the elder has no leg longer than 4 m")
local length = steps.Flat(from, to)
local ux, uz = (to.x - from.x) / length, (to.z - from.z) / length
local cx, cz = from.x + ux * 2.5, from.z + uz * 2.5
local cup
if math.abs(uz) >= math.abs(ux) then
    local ahead = uz > 0 and 1 or -1
    cup = { airWall("CupBack", cx, cz + ahead * 0.5, 1.6, 0.2),
        airWall("CupEast", cx + 0.7, cz - ahead * 0.2, 0.2, 1.6),
        airWall("CupWest", cx - 0.7, cz - ahead * 0.2, 0.2, 1.6) }
else
    local ahead = ux > 0 and 1 or -1
    cup = { airWall("CupBack", cx + ahead * 0.5, cz, 0.2, 1.6),
        airWall("CupNorth", cx - ahead * 0.2, cz + 0.7, 1.6, 0.2),
        airWall("CupSouth", cx - ahead * 0.2, cz - 0.7, 1.6, 0.2) }
end
Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the walk to end in the cup")
local held = Time.RealNow
while Time.RealNow - held < 3 do
    assert(not views:InShow("TalkDialogPanel"), ("a walk held %.2f m from the elder opened his talk"):format(
        steps.Flat(role.Position, elder.Position)))
    Run.WaitFrames(1)
end
local away = steps.Flat(role.Position, elder.Position)
assert(away > NEAR, ("the cup let the walk through to %.2f m from the elder"):format(away))
print(("a walk that the walls held %.2f m from the elder opened no talk"):format(away))
for _, wall in ipairs(cup) do SceneObject.Destroy(wall) end
Run.Quit(0)
