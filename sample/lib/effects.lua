-- Builders of the sample's effect templates: particle systems, ribbons and the settings they share. Times are seconds,
-- sizes metres; a value is { constant, variation }, where the variation takes off up to that share by chance.
local effects = {}

local function fade(from, to)
    return { keys = { { time = 0, color = from }, { time = 0.7, color = from }, { time = 1, color = to } } }
end

-- A burst of stretched sparks flying out from a point, falling a little: the look of a hit.
function effects.sparks(name, count, material, flash)
    return Object(name) {
        ParticleSystem {
            main = {
                duration = 0.5, loop = false, startLifetime = { 0.45, 0.4 }, startSpeed = { 7, 0.6 },
                startSize = { 0.18, 0.5 }, startColor = "#ffffff", gravityModifier = { 0.6 },
                space = "World", scaling = "Hierarchy",
            },
            emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = count } } },
            shape = { kind = "Sphere", radius = 0.15 },
            overLifetime = { color = fade("#ffffffff", "#ff602000"), drag = 2 },
        },
        ParticleRenderer { look = "Stretched", lengthScale = 2.5, velocityScale = 0.06,
                           sharedMaterials = { material } },
        flash and Object "Flash" {
            ParticleSystem {
                main = {
                    duration = 0.3, loop = false, startLifetime = { 0.22 }, startSpeed = { 0 },
                    startSize = { 1.6, 0.2 }, startColor = "#fff4d0", scaling = "Hierarchy",
                },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"),
                                 size = { keys = { { 0, 0.5 }, { 1, 1.3 } } } },
            },
            ParticleRenderer { sharedMaterials = { material } },
        } or false,
    }
end

-- A flat ring on the ground that widens and fades, `count` times a little apart.
function effects.ring(name, count)
    local bursts = {}
    for index = 1, count do bursts[index] = { time = (index - 1) * 0.22, count = 1 } end
    return Object(name) {
        -- Just above the ground, which the effect's own place is on.
        Object "Rings" {
            position = { 0, 0.05, 0 },
            ParticleSystem {
                main = {
                    duration = 1, loop = false, startLifetime = { 0.9 }, startSpeed = { 0 }, startSize = { 4.5 },
                    startColor = "#ffffff", space = "World", scaling = "Hierarchy",
                },
                emission = { rateOverTime = { 0 }, bursts = bursts },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"),
                                 size = { keys = { { 0, 0.15 }, { 1, 1 } } } },
            },
            ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Ring.mat" } },
        },
        -- A circle emits in its own plane, z = 0, which this turns onto the ground.
        Object "Motes" {
            rotation = { 90, 0, 0 },
            ParticleSystem {
                main = {
                    duration = 0.6, loop = false, startLifetime = { 0.9, 0.4 }, startSpeed = { 1.6, 0.5 },
                    startSize = { 0.14, 0.4 }, startColor = "#c0f0ff", space = "World",
                },
                emission = { rateOverTime = { 40 } },
                shape = { kind = "Circle", radius = 1.4, thickness = 0.2 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), velocity = { 0, 1.2, 0 } },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
        },
    }
end

-- A ribbon left behind by whatever the effect follows, with sparkles shed along the way.
function effects.trail(name, sparkles)
    return Object(name) {
        TrailRenderer {
            time = 2.5, minVertexDistance = 0.08, width = 0.6, sharedMaterials = { "Mat/Effect/Streak.mat" },
            widthCurve = { keys = { { 0, 1 }, { 1, 0 } } },
            colors = { keys = {
                { time = 0, color = "#ffffffff" }, { time = 0.6, color = "#80c0ffc0" }, { time = 1, color = "#4080ff00" },
            } },
        },
        Object "Sparkles" {
            ParticleSystem {
                main = {
                    duration = 1, loop = true, startLifetime = { 0.7, 0.4 }, startSpeed = { 0.4, 0.8 },
                    startSize = { 0.2, 0.5 }, startColor = "#c0e8ff", space = "World",
                },
                emission = { rateOverTime = { 0 }, rateOverDistance = sparkles },
                shape = { kind = "Sphere", radius = 0.2 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00") },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
        },
    }
end

return effects
