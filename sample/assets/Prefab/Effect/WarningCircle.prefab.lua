-- A skill's warning on the ground: a red disc, and inside it "w1/p", which the warning's time stretches to grow from
-- nothing to the rim just as the skill lands.
local function disc(size, colour)
    return {
        ParticleSystem {
            main = {
                duration = 1, loop = false, startLifetime = { 600 }, startSpeed = { 0 }, startSize = { size },
                startColor = colour, scaling = "Hierarchy",
            },
            emission = { rateOverTime = { 0 }, bursts = { { time = 0, count = 1 } } },
            shape = { kind = "Point" },
        },
        ParticleRenderer { look = "Horizontal", sharedMaterials = { "Mat/Effect/Warning.mat" } },
    }
end

-- Both lie a little above the ground, which the warning's own place is on.
return Object {
    Object "Disc" { position = { 0, 0.04, 0 }, disc(4, "#ffffffc0") },
    Object "w1" {
        position = { 0, 0.05, 0 },
        Object "p" {
            disc(4, "#ffa080ff"),
            CurveAnimation { duration = 1, scaleCurve = { keys = { { 0, 0.02 }, { 1, 1 } } } },
        },
    },
}
