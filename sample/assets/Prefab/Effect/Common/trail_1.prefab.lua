-- The trail of a drop of the plainest quality as it flies to the player: a thin golden ribbon that sheds sparkles. Its
-- material leaves the ribbon's own gold, which the skills' cyan streak would turn into the pale cyan of a skill's.
return Object {
    layer = "Effect",
    TrailRenderer {
        time = 0.6, minVertexDistance = 0.05, width = 0.25, sharedMaterials = { "Mat/Effect/DropStreak.mat" },
        widthCurve = { keys = { { 0, 1 }, { 1, 0 } } },
        colors = { keys = {
            { time = 0, color = "#fff8d0ff" }, { time = 0.5, color = "#ffd060c0" }, { time = 1, color = "#ffa03000" },
        } },
    },
    Object "Sparkles" {
        ParticleSystem {
            main = { duration = 1, loop = true, startLifetime = { 0.5, 0.4 }, startSpeed = { 0.3, 0.8 },
                     startSize = { 0.12, 0.5 }, startColor = "#ffe8a0", space = "World" },
            emission = { rateOverTime = { 0 }, rateOverDistance = 8 },
            shape = { kind = "Sphere", radius = 0.1 },
            overLifetime = { color = { keys = { { time = 0, color = "#ffffffff" }, { time = 0.7, color = "#ffffffff" },
                                                { time = 1, color = "#ffffff00" } } } },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Glint.mat" } },
    },
}
