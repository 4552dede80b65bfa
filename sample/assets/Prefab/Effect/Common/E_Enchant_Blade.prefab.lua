-- An enchanted blade: green sparks that rise along the blade and a soft halo round it, as long as it is worn.
return Object {
    layer = "Effect",
    ParticleSystem {
        main = { duration = 1, loop = true, startLifetime = { constant = 0.7, variation = 0.3 },
                 startSpeed = { constant = 0.25, variation = 0.5 }, startSize = { constant = 0.18, variation = 0.5 },
                 startColor = "#a0ff90", otherStartColor = "#40e0a0", maxParticles = 90 },
        emission = { rateOverTime = { constant = 60 } },
        shape = { kind = "Sphere", radius = 0.2 },
        overLifetime = { color = { keys = { { time = 0, color = { 1, 1, 1, 1 } }, { time = 1, color = { 1, 1, 1, 0 } } } },
                         force = { 0, 0.8, 0 } },
    },
    ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
}
