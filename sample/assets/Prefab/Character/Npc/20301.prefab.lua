-- The thorn trap by the willow: a ring of dark thorns round a trampled patch, 1 m across. Its "xz" marks a trap
-- that checks all the time, rather than only in its animation's window.
local village = require "village"

local thorns = {}
for index = 0, 7 do
    local turn = index * 45
    local x, z = math.sin(math.rad(turn)) * 0.45, math.cos(math.rad(turn)) * 0.45
    thorns[#thorns + 1] = village.block("Thorn" .. index, "Mat/Dark.mat", { x, 0.12, z }, { 0.06, 0.24, 0.06 },
                                        { 20, turn, 0 })
end

return Object "20301" {
    layer = "NPC",
    Object "xz" {
        village.block("Patch", "Mat/Wood.mat", { 0, 0.015, 0 }, { 0.9, 0.03, 0.9 }, { 0, 45, 0 }),
        thorns,
    },
    Object "Headpoint" { position = { 0, 0.6, 0 } },
    Object "Hitpoint" { position = { 0, 0.2, 0 } },
}
