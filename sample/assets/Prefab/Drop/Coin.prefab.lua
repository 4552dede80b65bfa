-- A coin dropped on the ground, which flies to the player who picks it up: a shaded copper-gold coin with a darker
-- rim and the square hole of the village's coins, and the glints it leaves behind.
local shadowless = require "shadowless"

return Object {
    layer = "Effect",
    -- Stood on its rim, not half in the ground where a drop lands.
    Object "Coin" {
        position = { 0, 0.23, 0 },
        Object "Rim" {
            scale = { 0.45, 0.45, 0.1 },
            shadowless("Sphere", "Mat/CoinRim.mat"),
        },
        Object "Face" {
            scale = { 0.38, 0.38, 0.13 },
            shadowless("Sphere", "Mat/CoinGold.mat"),
        },
        -- Through both faces.
        Object "Hole" {
            scale = { 0.09, 0.09, 0.15 },
            shadowless("Cube", "Mat/Dark.mat"),
        },
    },
    Object "Glints" {
        ParticleSystem {
            main = { duration = 1, loop = true, startLifetime = { constant = 0.5, variation = 0.5 },
                     startSpeed = { constant = 0.4, variation = 1 }, startSize = { constant = 0.35, variation = 0.5 },
                     startColor = "#fff2b0", otherStartColor = "#ffb030", space = "World", maxParticles = 80 },
            emission = { rateOverTime = { constant = 12 }, rateOverDistance = 6 },
            shape = { kind = "Sphere", radius = 0.2 },
            overLifetime = { color = { keys = { { time = 0, color = { 1, 1, 1, 1 } }, { time = 1, color = { 1, 1, 1, 0 } } } } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    },
}
