-- A go-to request walks the player from the spawn to behind the tea house, around its walls, over the village's
-- walkable grid; a request into the store's walls or off the grid gets no route, and the player stays put. After a
-- walk by the keys at the lens, a request's walk turns the camera behind him.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

steps.IntoTheVillage()
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the village's grid")

local role = UnitObjectManager.Instance().mRoleObject
local manager = FindPathManager.Instance()
local function request(x, z) manager:FindPathByLua(5, 0, Vector3(x, 0, z), 0, nil, nil, "", false, ObjID(), true) end
local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

for _, target in ipairs { { 8, -4, "the store's walls" }, { 100, 100, "beyond the grid" } } do
    local before = role.Transform.Position
    request(target[1], target[2])
    assert(not role.IsFindingPath, "a walk toward " .. target[3])
    Run.WaitSeconds(1)
    assert(distance(role.Transform.Position, before) < 0.2, "the player moved toward " .. target[3])
end

-- The straight line runs through the tea house, whose walls span x -9.6 to -6.4 and z -6 to -2.
local behind = Vector3(-11.5, 0, -4.5)
request(behind.x, behind.z)
assert(role.IsFindingPath, "no walk behind the tea house")
print(("the route has %d corners after the first"):format(#role.MoveComponent.FindingPaths))
local through = false
steps.Approach(function()
    local at = role.Transform.Position
    through = through or (at.x > -9.5 and at.x < -6.5 and at.z > -5.9 and at.z < -2.1)
    return distance(at, behind)
end, function() return not role.IsFindingPath end, "the player behind the tea house")
assert(not through, "the walk went through the tea house")
-- The camera's probe, on its layers, meets the tea house's walls between the player and a camera beyond them.
local hit = RayHit()
assert(Physics.Linecast(Vector3(-11.5, 1.6, -4), Vector3(-4, 1.6, -4), hit, Layers.Mask({ "Default", "Build", "Ground" })),
       "the camera's probe passes through the tea house")
-- Its roof too, where the roof overhangs the walls: at a gable end and over the ridge.
assert(Physics.Linecast(Vector3(-9.75, 3.2, -8), Vector3(-9.75, 3.2, 0), hit, Layers.Mask({ "Build" })),
       "the camera's probe passes under the tea house's gable")
assert(Physics.Linecast(Vector3(-8, 4.05, -8), Vector3(-8, 4.05, 0), hit, Layers.Mask({ "Build" })),
       "the camera's probe passes through the tea house's ridge")
-- And every tree of the village, wherever it stands: a line across its trunk at eye height and one across the middle
-- of its crown, from a camera's side to the player's, meet it.
local village, trees = SceneObject.Find("Village").Transform, 0
for index = 0, village.ChildCount - 1 do
    local tree = village:GetChild(index)
    local trunk, crown = tree:Find("Trunk"), tree:Find("Crown")
    if trunk and crown then
        trees = trees + 1
        for _, part in ipairs { { trunk, 1.6 }, { crown, crown.Position.y } } do
            local at = part[1].Position
            assert(Physics.Linecast(Vector3(at.x - 3, part[2], at.z - 3), Vector3(at.x + 3, part[2], at.z + 3), hit,
                                    Layers.Mask({ "Default", "Build", "Ground" })),
                   ("the camera's probe passes through the %s of the %s"):format(part[1].Object.Name, tree.Object.Name))
        end
    end
end
assert(trees == 6, ("the village has %d trees"):format(trees))
Run.WaitFrames(3)
steps.Screenshot("build/path_walk/behind-the-tea-house.png")
print("the player walked around the tea house")

-- A walk by the keys at the lens leaves the camera looking at his face, as he turned it; a go-to request on the way he
-- faces then turns it behind him as he walks, so that he sees where he goes rather than run at the lens, which looked
-- at his face the whole way.
local function offHisBack() return math.abs((steps.CameraHeading() - role.Transform.EulerAngles.y + 540) % 360 - 180) end
steps.Walk(Vector3(-24, 0, -4.5), "the way west")
steps.WalkWithKey(Key.S, 3)
Run.WaitFrames(10)
assert(offHisBack() > 120, ("after the walk at the lens the camera looks %.0f degrees off his back"):format(offHisBack()))
local least = 180
steps.Walk(Vector3(-12, 0, -4.5), "the way back east", function() least = math.min(least, offHisBack()) end)
assert(least < 90, ("on the go-to request's walk the camera looked %.0f degrees off his back at the least"):format(least))
print("the go-to request turned the camera behind him")
Run.Quit(0)
