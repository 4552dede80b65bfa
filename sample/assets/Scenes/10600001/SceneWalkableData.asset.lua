-- The village's walkable grid, for the routes that scripts ask for: the 80 m square of ground in cells of a metre,
-- with the houses, the shrine, the tree trunks, the stone lanterns and the pond's water as walls, the shrine's steps
-- at their heights, and path points at the crossroads and the corners of the paths, linked both ways. Everything is
-- placed as lib/village.lua and lib/weather.lua place it.
local SIZE, HALF = 80, 40
local WALL, PATH_POINT = 7, 64

local marker, height = {}, {}
for row = 0, SIZE - 1 do
    marker[row], height[row] = {}, {}
    for col = 0, SIZE - 1 do marker[row][col], height[row][col] = 0, 0 end
end

local function cell(x, z) return math.floor(x) + HALF, math.floor(z) + HALF end

-- Every cell that the rectangle x0..x1, z0..z1 (metres) touches.
local function wall(x0, x1, z0, z1)
    local r0, c0 = cell(x0, z0)
    local r1, c1 = cell(x1 - 0.001, z1 - 0.001)
    for row = r0, r1 do
        for col = c0, c1 do marker[row][col] = WALL end
    end
end

-- The houses stand turned by 90 degrees, so their 4 m by 3.2 m walls lie 3.2 m along x.
for _, house in ipairs { { -7, 10 }, { 7, 10 }, { -8, -4 }, { 8, -4 } } do
    wall(house[1] - 1.6, house[1] + 1.6, house[2] - 2, house[2] + 2)
end
wall(-1.5, 1.5, -20.5, -18.5)
local pond = (require "weather").POND
wall(pond.x - pond.width / 2, pond.x + pond.width / 2, pond.z - pond.depth / 2, pond.z + pond.depth / 2)
local posts = { { -3, 16 }, { 4, 17 }, { -13, 3 }, { 13, 2 }, { -12, -10 }, { 12, -11 } }
for _, lantern in ipairs((require "village").lanterns) do posts[#posts + 1] = lantern end
for _, post in ipairs(posts) do
    local row, col = cell(post[1], post[2])
    marker[row][col] = WALL
end

-- The five steps climb toward the shrine, each 0.45 m deep and 0.4 m higher than the one before; a cell takes the
-- top of the step under its centre.
for index = 1, 5 do
    local centre = -16 - (index - 1) * 0.45
    local top = 0.2 + (index - 1) * 0.4
    for col = 0, SIZE - 1 do
        local z = col - HALF + 0.5
        if z >= centre - 0.225 and z < centre + 0.225 then
            for row = cell(-1.5, 0), cell(1.499, 0) do height[row][col] = top end
        end
    end
end

local points = {
    crossroads = { 0, 4 }, north = { 0, 14 }, south = { 0, -12 }, west = { -12, 4 }, east = { 12, 4 },
    southWest = { -12, -4 }, southEast = { 12, -4 },
}
local links = {
    { "crossroads", "north" }, { "crossroads", "south" }, { "crossroads", "west" }, { "crossroads", "east" },
    { "west", "southWest" }, { "east", "southEast" }, { "south", "southWest" }, { "south", "southEast" },
}
local function index(name)
    local row, col = cell(points[name][1], points[name][2])
    return col + row * SIZE, row, col
end

local linked, order = {}, {}
local function link(from, to)
    local key = index(from)
    if not linked[key] then
        linked[key] = {}
        order[#order + 1] = key
    end
    table.insert(linked[key], (index(to)))
end
for _, pair in ipairs(links) do
    link(pair[1], pair[2])
    link(pair[2], pair[1])
end
for name in pairs(points) do
    local _, row, col = index(name)
    marker[row][col] = PATH_POINT
end

local rows = {}
for row = 0, SIZE - 1 do
    local line = { WalkMarkerLineList = {}, FloorHeightLineList = {}, SpaceHeightLineList = {} }
    for col = 0, SIZE - 1 do
        line.WalkMarkerLineList[col + 1] = marker[row][col]
        line.FloorHeightLineList[col + 1] = height[row][col]
        line.SpaceHeightLineList[col + 1] = 10
    end
    rows[row + 1] = line
end
local pointList = {}
for position, key in ipairs(order) do pointList[position] = { CurPointToPointIndexList = linked[key] } end

return {
    class = "SceneWalkableData",
    SceneWidth = SIZE, SceneHeight = SIZE, GridSize = 1, MaxFloor = 1,
    MainWalkDataList = rows,
    PathPointIndexList = order,
    FindPathPointList = pointList,
}
