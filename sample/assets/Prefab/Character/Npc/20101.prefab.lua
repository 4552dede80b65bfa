-- The crate of the village square, which a player lifts and carries in front of it. It stands on y = 0; carried, it
-- hangs from the hand's "CarryPoint" by its centre.
local village = require "village"
return Object "20101" {
    layer = "NPC",
    Object "Box" {
        position = { 0, 0.3, 0 },
        village.block("Boards", "Mat/Wood.mat", { 0, 0, 0 }, { 0.6, 0.6, 0.6 }),
        village.block("Band", "Mat/Steel.mat", { 0, 0, 0 }, { 0.62, 0.08, 0.62 }),
    },
    Object "Headpoint" { position = { 0, 0.9, 0 } },
    Object "Hitpoint" { position = { 0, 0.3, 0 } },
    -- Its ball holds the boards and the band across the ground, corners included (0.44 m from the middle), so that a
    -- player who comes up to a corner stops with his body outside it.
    Object "CollisionSphere" { position = { 0, 0.3, 0 }, SphereCollider { radius = 0.45 } },
}
