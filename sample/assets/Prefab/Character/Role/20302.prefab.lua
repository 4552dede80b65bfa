-- The statue of the village's founder by the shrine path, among the roles' models as statues are: a ninja at ease in
-- grey stone on a plinth. Its plate, over the head, names it and its guild.
local village = require "village"
local ninja = require "ninja"
local STONE = "Mat/Stone.mat"

return Object "20302" {
    layer = "NPC",
    village.block("Plinth", STONE, { 0, 0.25, 0 }, { 1.1, 0.5, 1.1 }),
    Object "Figure" {
        position = { 0, 0.5, 0 },
        ninja.body("Founder", { cloth = STONE, accent = STONE, skin = STONE, dark = STONE, metal = STONE }),
    },
    Object "Headpoint" { position = { 0, 2.6, 0 } },
    Object "Hitpoint" { position = { 0, 1.5, 0 } },
    Object "CollisionSphere" { position = { 0, 1.2, 0 }, SphereCollider { radius = 0.7 } },
}
