-- The bench of the village square, with two seats: "Pos1" and "Pos2" behind its plank, from which a sitter is put
-- 0.4 m further back, facing the plank, or further where its body would reach into the plank's. Its body is the
-- plank with its legs, 2 m long and as deep as the plank, which stops a walker along its whole length; it stands
-- 0.8 m high, above the step that a walker's controller climbs (0.7 m), so that a walk into it stops at it rather
-- than onto it.
local village = require "village"
return Object "20102" {
    layer = "NPC",
    village.block("Plank", "Mat/Wood.mat", { 0, 0.45, 0 }, { 2, 0.08, 0.45 }),
    village.block("Leg left", "Mat/Wood.mat", { -0.85, 0.22, 0 }, { 0.1, 0.44, 0.4 }),
    village.block("Leg right", "Mat/Wood.mat", { 0.85, 0.22, 0 }, { 0.1, 0.44, 0.4 }),
    Object "Pos1" { position = { -0.5, 0, -0.1 } },
    Object "Pos2" { position = { 0.5, 0, -0.1 } },
    Object "Headpoint" { position = { 0, 1, 0 } },
    Object "Hitpoint" { position = { 0, 0.45, 0 } },
    Object "CollisionBox" { position = { 0, 0.4, 0 }, BoxCollider { size = { 2, 0.8, 0.45 } } },
}
