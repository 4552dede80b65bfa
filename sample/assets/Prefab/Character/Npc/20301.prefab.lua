-- The thorn trap by the willow: a ring of sharpened stakes round a dark patch, 1 m across. Its "xz" marks a trap
-- that checks all the time, rather than only in its animation's window.
local village = require "village"

local thorns = {}
for index = 0, 7 do
    local turn = index * 45
    local x, z = math.sin(math.rad(turn)) * 0.5, math.cos(math.rad(turn)) * 0.5
    thorns[#thorns + 1] = village.block("Thorn" .. index, "Mat/Wood.mat", { x, 0.2, z }, { 0.08, 0.4, 0.08 },
                                        { 25, turn, 0 })
end

return Object "20301" {
    layer = "NPC",
    Object "xz" {
        village.block("Patch", "Mat/Dark.mat", { 0, 0.015, 0 }, { 1, 0.03, 1 }, { 0, 45, 0 }),
        thorns,
    },
    Object "Headpoint" { position = { 0, 0.6, 0 } },
    Object "Hitpoint" { position = { 0, 0.2, 0 } },
}
