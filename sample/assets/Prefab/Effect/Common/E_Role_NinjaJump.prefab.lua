-- The trail of a leap to a jump point: pale streaks that the leaper leaves behind in the air while the effect loops.
return Object {
    layer = "Effect",
    position = { 0, 0.9, 0 },
    ParticleSystem {
        main = { duration = 1, loop = true, startLifetime = { constant = 0.5, variation = 0.2 },
                 startSpeed = { constant = 0.3, variation = 0.2 }, startSize = { constant = 0.35, variation = 0.3 },
                 startColor = "#e8f4ff", otherStartColor = "#9cc8ff", maxParticles = 60, space = "World" },
        emission = { rateOverTime = { constant = 40 } },
        shape = { kind = "Sphere", radius = 0.35 },
        overLifetime = { color = { keys = { { time = 0, color = { 1, 1, 1, 0.9 } }, { time = 1, color = { 1, 1, 1, 0 } } } } },
    },
    ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
}
