-- A beam between two units: the line effects move "start" and "end", and the ribbon is drawn between them, flowing.
return Object {
    LineRenderer { width = 0.18, sharedMaterials = { "Mat/Effect/Streak.mat" },
                   colors = { keys = { { time = 0, color = "#80d0ffff" }, { time = 1, color = "#ffffffff" } } } },
    LineBetweenEnds {},
    TextureScrollAnimation { scrollSpeed = { -2.5, 0 } },
    Object "start" {},
    Object "end" {
        ParticleSystem {
            main = {
                duration = 1, loop = true, startLifetime = { 0.4, 0.3 }, startSpeed = { 1.5, 0.5 },
                startSize = { 0.15, 0.5 }, startColor = "#c0f0ff", space = "World",
            },
            emission = { rateOverTime = { 30 } },
            shape = { kind = "Sphere", radius = 0.1 },
        },
        ParticleRenderer { sharedMaterials = { "Mat/Effect/Spark.mat" } },
    },
}
