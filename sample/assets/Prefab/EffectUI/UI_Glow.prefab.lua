-- The glow that marks a button on a panel: a halo that breathes and sparks that rise off its rim. Sizes and speeds are
-- canvas units, since the particles scale with the canvas.
local function fade(r, g, b)
    return { keys = { { time = 0, color = { r, g, b, 0 } }, { time = 0.2, color = { r, g, b, 1 } },
                      { time = 1, color = { r, g, b, 0 } } } }
end

return Object {
    layer = "UI",
    RectTransform { sizeDelta = { 120, 120 } },
    Object "Halo" {
        ParticleSystem {
            main = { duration = 1, loop = true, prewarm = true, startLifetime = { constant = 1.2 },
                     startSpeed = { constant = 0 }, startSize = { constant = 190 }, startColor = "#ffd27a",
                     scaling = "Hierarchy", maxParticles = 4 },
            emission = { rateOverTime = { constant = 2 } },
            shape = { kind = "Point" },
            overLifetime = { color = fade(1, 0.85, 0.45),
                             size = { keys = { { time = 0, value = 0.8 }, { time = 1, value = 1.15 } } } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Halo.mat" } },
    },
    Object "Sparks" {
        ParticleSystem {
            main = { duration = 1, loop = true, prewarm = true, startLifetime = { constant = 0.9, variation = 0.4 },
                     startSpeed = { constant = 70, variation = 0.5 }, startSize = { constant = 34, variation = 0.5 },
                     startColor = "#fff1c0", otherStartColor = "#ffb347", scaling = "Hierarchy", maxParticles = 60 },
            emission = { rateOverTime = { constant = 28 } },
            shape = { kind = "Circle", radius = 70, thickness = 0.1 },
            overLifetime = { color = fade(1, 1, 1), spin = { constant = 180, variation = 2 } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    },
}
