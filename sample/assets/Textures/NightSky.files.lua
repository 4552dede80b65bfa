-- The glow behind the stars of the night sky, as a cube map of six generated faces: a faint band of the galaxy across
-- the sky, and here and there a cloud of it, in cool blues and a little violet. The stars themselves are the sky
-- shader's, which draws them sharp at any size of screen.
local SIZE = 64
local faces = {
    -- Where each face's pixel points, as +x, -x, +y, -y, +z, -z, with u and v from -1 to 1.
    { "PosX", function(u, v) return 1, -v, -u end }, { "NegX", function(u, v) return -1, -v, u end },
    { "PosY", function(u, v) return u, 1, v end }, { "NegY", function(u, v) return u, -1, -v end },
    { "PosZ", function(u, v) return u, -v, 1 end }, { "NegZ", function(u, v) return -u, -v, -1 end },
}
-- The band's axis: the galaxy lies in the plane across it.
local AXIS = { 0.45, 0.5, -0.74 }
local clouds = {}
for index = 1, 9 do
    local x, y, z = math.random() * 2 - 1, math.random() * 0.8 + 0.2, math.random() * 2 - 1
    local length = math.sqrt(x * x + y * y + z * z)
    clouds[index] = { x / length, y / length, z / length, 0.05 + 0.1 * math.random() }
end

local files, cube = {}, {}
for index, face in ipairs(faces) do
    local name, direction = face[1], face[2]
    files["NightSky" .. name .. ".png"] = png(SIZE, SIZE, function(px, py)
        local x, y, z = direction((px + 0.5) / SIZE * 2 - 1, (py + 0.5) / SIZE * 2 - 1)
        local length = math.sqrt(x * x + y * y + z * z)
        x, y, z = x / length, y / length, z / length
        local across = x * AXIS[1] + y * AXIS[2] + z * AXIS[3]
        local band = math.exp(-(across / 0.16) ^ 2) * (0.75 + 0.25 * math.sin(x * 9 + z * 7))
        local haze = 0
        for _, c in ipairs(clouds) do
            local near = x * c[1] + y * c[2] + z * c[3]
            haze = haze + math.max(0, (near - (1 - c[4])) / c[4]) ^ 2 * 0.5
        end
        return 0.05 * band + 0.03 * haze, 0.06 * band + 0.02 * haze, 0.1 * band + 0.05 * haze, 1
    end)
    cube[index] = "Textures/NightSky" .. name .. ".png"
end
files["NightSky.cubemap"] = cube

return files
