-- The glow under a drop of the plainest quality while it lies on the ground: a faint ring of light that breathes, and
-- motes that rise from it.
return Object {
    layer = "Effect",
    Object "Motes" {
        position = { 0, 0.1, 0 }, rotation = { 90, 0, 0 },
        ParticleSystem {
            main = { duration = 2, loop = true, prewarm = true, startLifetime = { 1, 0.3 }, startSpeed = { 0.1 },
                     startSize = { 0.1, 0.5 }, startColor = "#fff0a0", space = "World" },
            emission = { rateOverTime = { 8 } },
            shape = { kind = "Circle", radius = 0.3, thickness = 0.1 },
            overLifetime = { color = { keys = { { time = 0, color = "#ffffffff" }, { time = 0.7, color = "#ffffffff" },
                                                { time = 1, color = "#ffffff00" } } },
                             velocity = { 0, 0.8, 0 } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
    },
    Object "Ring" {
        position = { 0, 0.03, 0 },
        ParticleSystem {
            main = { duration = 1.2, loop = true, prewarm = true, startLifetime = { 1.2 }, startSpeed = { 0 },
                     startSize = { 0.9 }, startColor = "#ffe080" },
            emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
            shape = { kind = "Point" },
            overLifetime = { color = { keys = { { time = 0, color = "#ffffff00" }, { time = 0.4, color = "#ffffffa0" },
                                                { time = 1, color = "#ffffff00" } } },
                             size = { keys = { { 0, 0.85 }, { 1, 1.05 } } } },
        },
        ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Halo.mat" } },
    },
}
