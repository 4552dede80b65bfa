-- The flash of a skill button whose cooling down has ended: a ring of light that swells off the button once. The
-- combat screen shows it again at each end; it hides itself after its two seconds.
return Object {
    layer = "UI",
    RectTransform { sizeDelta = { 90, 90 } },
    CDEffectTimer {},
    Object "Ring" {
        ParticleSystem {
            main = { duration = 0.5, loop = false, startLifetime = { constant = 0.45 }, startSpeed = { constant = 0 },
                     startSize = { constant = 110 }, startColor = "#fff1c0", scaling = "Hierarchy", maxParticles = 1 },
            emission = { rateOverTime = { constant = 0 }, bursts = { { time = 0, count = 1 } } },
            shape = { kind = "Point" },
            overLifetime = {
                color = { keys = { { time = 0, color = { 1, 0.95, 0.75, 0.9 } }, { time = 1, color = { 1, 0.85, 0.45, 0 } } } },
                size = { keys = { { time = 0, value = 0.8 }, { time = 1, value = 1.3 } } },
            },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Halo.mat" } },
    },
}
