-- The flash on a unit as it picks something up: one burst of glints round its feet.
return Object {
    layer = "Effect",
    position = { 0, 0.6, 0 },
    ParticleSystem {
        main = { duration = 1, loop = false, startLifetime = { constant = 0.6, variation = 0.4 },
                 startSpeed = { constant = 2.5, variation = 0.6 }, startSize = { constant = 0.4, variation = 0.5 },
                 startColor = "#fff2b0", otherStartColor = "#ffc040", maxParticles = 40 },
        emission = { rateOverTime = { constant = 0 }, bursts = { { time = 0, count = 30 } } },
        shape = { kind = "Sphere", radius = 0.3 },
        overLifetime = { color = { keys = { { time = 0, color = { 1, 1, 1, 1 } }, { time = 1, color = { 1, 1, 1, 0 } } } },
                         force = { 0, -3, 0 } },
    },
    ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
}
