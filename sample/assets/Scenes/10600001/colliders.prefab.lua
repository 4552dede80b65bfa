-- What units stand and walk on: the ground, the paths and the shrine's steps, on the layer "Ground"; and an air wall.
local function ground(name, position, size)
    return Object(name) { layer = "Ground", position = position, BoxCollider { size = size } }
end

local steps = {}
for index = 1, 5 do
    steps[index] = ground("Step" .. index, { 0, 0.1 + (index - 1) * 0.2, -16 - (index - 1) * 0.45 },
                          { 3, 0.2 + (index - 1) * 0.4, 0.45 })
end

-- An invisible barrier across the east end of the cross path, which stops a player that a route carries into it.
local airWall = Object "AirWall" {
    layer = "AirWall", position = { 9, 1, 4 }, BoxCollider { size = { 0.3, 2, 3 } }, AirWallCollision {},
}

return Object {
    ground("Ground", { 0, -0.05, 0 }, { 80, 0.1, 80 }),
    steps,
    airWall,
}
