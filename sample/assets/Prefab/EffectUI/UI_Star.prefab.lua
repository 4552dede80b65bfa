-- A star that flies across a panel, such as a newly learnt skill on its way to its button: a bright core with a
-- trail of sparks left behind in the panel's space.
return Object {
    layer = "UI",
    RectTransform { sizeDelta = { 80, 80 } },
    Object "Core" {
        ParticleSystem {
            main = { duration = 1, loop = true, prewarm = true, startLifetime = { constant = 0.3 },
                     startSpeed = { constant = 0 }, startSize = { constant = 110, variation = 0.2 },
                     startColor = "#fff6d8", scaling = "Hierarchy", maxParticles = 12 },
            emission = { rateOverTime = { constant = 30 } },
            shape = { kind = "Point" },
            overLifetime = { spin = { constant = 240 } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    },
    Object "Trail" {
        ParticleSystem {
            main = { duration = 1, loop = true, startLifetime = { constant = 0.6, variation = 0.5 },
                     startSpeed = { constant = 20, variation = 1 }, startSize = { constant = 40, variation = 0.6 },
                     startColor = "#ffe08a", otherStartColor = "#ff9a3c", space = "World", scaling = "Hierarchy",
                     maxParticles = 120 },
            emission = { rateOverTime = { constant = 0 }, rateOverDistance = 0.12 },
            shape = { kind = "Sphere", radius = 12 },
            overLifetime = { color = { keys = { { time = 0, color = { 1, 1, 1, 1 } }, { time = 1, color = { 1, 1, 1, 0 } } } },
                             size = { keys = { { time = 0, value = 1 }, { time = 1, value = 0.2 } } } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    },
}
