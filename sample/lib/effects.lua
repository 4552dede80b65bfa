-- Builders of the sample's effect templates: particle systems, ribbons and the settings they share. Times are seconds,
-- sizes metres; a value is { constant, variation }, where the variation takes off up to that share by chance.
local shadowless = require "shadowless"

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

-- The colours of the jobs' skills, by the prefix of their effects' names: a tint for the rings and the sparks, and a
-- paler one for glows.
effects.tints = {
    Leaf = { ring = "Mat/Effect/LeafRing.mat", spark = "Mat/Effect/LeafSpark.mat", leaf = "Mat/Effect/Leaf.mat",
             trail = { "#f0ffe0ff", "#8cf06ac0", "#40a03000" } },
    Mist = { ring = "Mat/Effect/MistRing.mat", spark = "Mat/Effect/MistSpark.mat", leaf = "Mat/Effect/MistMote.mat",
             trail = { "#f0f8ffff", "#8ad0ffc0", "#3070ff00" } },
}

-- A burst on the ground at a unit's feet: rings that widen over `radius`, leaves or motes thrown out and up in a
-- whirl, and a puff of sparks at the middle. `count` is how many of the thrown ones, by quality.
function effects.burst(name, tint, radius, count)
    local t = effects.tints[tint]
    return Object(name) {
        Object "Rings" {
            position = { 0, 0.05, 0 },
            ParticleSystem {
                main = {
                    duration = 0.8, loop = false, startLifetime = { 0.7 }, startSpeed = { 0 },
                    startSize = { radius * 2.2 }, startColor = "#ffffff", space = "World", scaling = "Hierarchy",
                },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 }, { time = 0.18, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), size = { keys = { { 0, 0.2 }, { 1, 1 } } } },
            },
            ParticleRenderer { look = "Horizontal", sharedMaterials = { t.ring } },
        },
        Object "Whirl" {
            position = { 0, 0.3, 0 }, rotation = { 90, 0, 0 },
            ParticleSystem {
                main = {
                    duration = 0.5, loop = false, startLifetime = { 0.9, 0.4 }, startSpeed = { radius * 1.6, 0.4 },
                    startSize = { 0.3, 0.5 }, startRotation = { 180, 1 }, startColor = "#ffffff",
                    gravityModifier = { 0.15 }, space = "World", scaling = "Hierarchy",
                },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = count } } },
                shape = { kind = "Circle", radius = 0.6, thickness = 0.3 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), velocity = { 0, 1.4, 0 }, drag = 1.5,
                                 spin = { 360, 0.5 } },
            },
            ParticleRenderer { sharedMaterials = { t.leaf } },
        },
        Object "Sparks" {
            position = { 0, 0.8, 0 },
            ParticleSystem {
                main = {
                    duration = 0.3, loop = false, startLifetime = { 0.5, 0.4 }, startSpeed = { 6, 0.5 },
                    startSize = { 0.16, 0.5 }, startColor = "#ffffff", gravityModifier = { 0.8 },
                    space = "World", scaling = "Hierarchy",
                },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = math.floor(count / 2) } } },
                shape = { kind = "Hemisphere", radius = 0.3 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), drag = 2 },
            },
            ParticleRenderer { look = "Stretched", lengthScale = 2, velocityScale = 0.05, sharedMaterials = { t.spark } },
        },
    }
end

-- The ribbon behind a thrown thing, in the job's colours.
local function streak(t, width, time)
    return TrailRenderer {
        time = time, minVertexDistance = 0.05, width = width, sharedMaterials = { "Mat/Effect/Streak.mat" },
        widthCurve = { keys = { { 0, 1 }, { 1, 0 } } },
        colors = { keys = { { time = 0, color = t.trail[1] }, { time = 0.5, color = t.trail[2] },
                            { time = 1, color = t.trail[3] } } },
    }
end

-- A kunai in flight along its z: a steel blade and grip, a ribbon behind it and a glint at its tip, where its hits are
-- tested ("HurtTrans").
function effects.kunai(name, tint)
    local t = effects.tints[tint]
    return Object(name) {
        Object "Blade" {
            position = { 0, 0, 0.2 }, scale = { 0.11, 0.04, 0.66 },
            shadowless("Cube", "Mat/Steel.mat"),
        },
        Object "Grip" {
            position = { 0, 0, -0.3 }, scale = { 0.07, 0.07, 0.36 },
            shadowless("Cube", "Mat/Dark.mat"),
        },
        Object "Ribbon" { position = { 0, 0, -0.45 }, streak(t, 0.32, 0.3) },
        Object "HurtTrans" {
            position = { 0, 0, 0.55 },
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 0.12 }, startSpeed = { 0 }, startSize = { 0.9, 0.3 },
                         startColor = "#ffffff" },
                emission = { rateOverTime = { 30 } },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#ffffffff", "#ffffff00") },
            },
            ParticleRenderer { sharedMaterials = { t.spark } },
        },
    }
end

-- A glowing orb in flight, which sheds motes; it tests its hits at its middle.
function effects.orb(name, tint)
    local t = effects.tints[tint]
    return Object(name) {
        Object "HurtTrans" {
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 0.2 }, startSpeed = { 0 }, startSize = { 0.9, 0.2 },
                         startColor = "#ffffff" },
                emission = { rateOverTime = { 40 } },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), size = { keys = { { 0, 1 }, { 1, 0.6 } } } },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/Halo.mat" } },
        },
        Object "Motes" {
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 0.5, 0.4 }, startSpeed = { 0.5, 0.8 },
                         startSize = { 0.2, 0.5 }, startColor = "#ffffff", space = "World" },
                emission = { rateOverTime = { 0 }, rateOverDistance = 5 },
                shape = { kind = "Sphere", radius = 0.2 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00") },
            },
            ParticleRenderer { sharedMaterials = { t.leaf } },
        },
        streak(t, 0.35, 0.3),
    }
end

-- A blade that flies ahead and comes down: four edges about the middle, which turn about its line of flight. The
-- step that throws it turns the node "High/GameObject".
function effects.blade(name, tint)
    local t = effects.tints[tint]
    local edges = {}
    for index = 0, 3 do
        edges[#edges + 1] = Object("Edge" .. index) {
            rotation = { index * 90, 0, 0 },
            Object "Steel" {
                position = { 0, 0.45, 0 }, scale = { 0.05, 0.75, 0.2 },
                shadowless("Cube", "Mat/Steel.mat"),
            },
        }
    end
    return Object(name) {
        Object "High" { Object "GameObject" { edges } },
        Object "Glow" {
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 0.18 }, startSpeed = { 0 }, startSize = { 2.2, 0.2 },
                         startColor = "#ffffff" },
                emission = { rateOverTime = { 25 } },
                shape = { kind = "Point" },
                overLifetime = { color = fade("#c0ffffff", "#ffffff00") },
            },
            ParticleRenderer { sharedMaterials = { t.spark } },
        },
        streak(t, 0.9, 0.35),
    }
end

-- A glow about a unit for as long as it is kept: motes that rise around the body and a ring that breathes at the feet.
function effects.glow(name)
    return Object(name) {
        Object "Motes" {
            position = { 0, 0.2, 0 }, rotation = { 90, 0, 0 },
            ParticleSystem {
                main = { duration = 2, loop = true, prewarm = true, startLifetime = { 1.4, 0.3 }, startSpeed = { 0.1 },
                         startSize = { 0.16, 0.5 }, startColor = "#fff0a0", space = "World" },
                emission = { rateOverTime = { 18 } },
                shape = { kind = "Circle", radius = 0.55, thickness = 0.1 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), velocity = { 0, 1.1, 0 } },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
        },
        Object "Ring" {
            position = { 0, 0.04, 0 },
            ParticleSystem {
                main = { duration = 1.2, loop = true, prewarm = true, startLifetime = { 1.2 }, startSpeed = { 0 },
                         startSize = { 1.7 }, startColor = "#ffe080" },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = { keys = { { time = 0, color = "#ffffff00" }, { time = 0.4, color = "#ffffffc0" },
                                                    { time = 1, color = "#ffffff00" } } },
                                 size = { keys = { { 0, 0.85 }, { 1, 1.05 } } } },
            },
            ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Halo.mat" } },
        },
    }
end

-- The channel before a transfer, about a unit for its 3 s: a ring of the waystone's light that breathes at the feet,
-- rings that rise from it over the head, narrowing as they go, and motes that rise round the body. `tint`, one of
-- `effects.tints`, colours the motes by the unit's job; without one they are white.
function effects.channel(name, tint)
    local motes = tint and effects.tints[tint].spark or "Mat/Effect/Glint.mat"
    local pulse = { keys = { { time = 0, color = "#ffffff00" }, { time = 0.3, color = "#ffffffe0" },
                             { time = 1, color = "#ffffff00" } } }
    return Object(name) {
        layer = "Effect",
        Object "Base" {
            position = { 0, 0.08, 0 },
            ParticleSystem {
                main = { duration = 0.9, loop = true, startLifetime = { 1.1 }, startSpeed = { 0 }, startSize = { 2 },
                         startColor = "#ffffff" },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = pulse, size = { keys = { { 0, 0.9 }, { 1, 1.05 } } } },
            },
            ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Ring.mat" } },
        },
        Object "Rising" {
            position = { 0, 0.1, 0 },
            ParticleSystem {
                main = { duration = 0.7, loop = true, startLifetime = { 2.2 }, startSpeed = { 0 }, startSize = { 1.6 },
                         startColor = "#ffffff", space = "World" },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = pulse, size = { keys = { { 0, 1 }, { 1, 0.45 } } }, velocity = { 0, 0.9, 0 } },
            },
            ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Ring.mat" } },
        },
        -- A circle emits in its own plane, z = 0, which this turns onto the ground.
        Object "Motes" {
            position = { 0, 0.15, 0 }, rotation = { 90, 0, 0 },
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 1.4, 0.3 }, startSpeed = { 0.1 },
                         startSize = { 0.15, 0.5 }, startColor = "#ffffff", space = "World" },
                emission = { rateOverTime = { 26 } },
                shape = { kind = "Circle", radius = 0.6, thickness = 0.15 },
                overLifetime = { color = fade("#ffffffff", "#ffffff00"), velocity = { 0, 1.3, 0 } },
            },
            ParticleRenderer { sharedMaterials = { motes } },
        },
    }
end

-- A flash over a button of the interface, in canvas units: a ring of light that swells off the button once, or, for
-- the lasting marks, a halo that breathes for as long as it is kept.
-- `seconds`, for a press, is how long its ring stays (0.35 unless given).
function effects.buttonFlash(name, size, color, lasting, seconds)
    local ring = seconds or 0.35
    local glow = lasting and { { time = 0, color = "#ffffff00" }, { time = 0.4, color = "#ffffffd0" },
                               { time = 1, color = "#ffffff00" } }
                         or { { time = 0, color = "#ffffffe0" }, { time = 1, color = "#ffffff00" } }
    return Object(name) {
        layer = "UI",
        RectTransform { sizeDelta = { size, size } },
        Object "Ring" {
            ParticleSystem {
                main = { duration = lasting and 1.2 or ring + 0.05, loop = lasting, prewarm = lasting,
                         startLifetime = { lasting and 1.2 or ring }, startSpeed = { 0 }, startSize = { size * 1.2 },
                         startColor = color, scaling = "Hierarchy", maxParticles = 2 },
                emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
                shape = { kind = "Point" },
                overLifetime = { color = { keys = glow },
                                 size = { keys = { { 0, lasting and 0.9 or 0.7 }, { 1, lasting and 1.05 or 1.25 } } } },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/Halo.mat" } },
        },
    }
end

return effects
