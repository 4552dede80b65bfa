-- The village scene: SceneLoaded, which turns gravity on and closes the loading screen, with the village's day and
-- night beside it; the sky and fog; the lights of dusk and of the moon; and the village itself. The sun comes with
-- the scene's root from Scenes/10600001, which is shown only by day.
--
-- The client gives a scene three looks: day (the root and its sun), night (the moon, night fog, the stars and the
-- night tint of the shaders), and the cross-fade between them, when neither sun nor moon is up and only the low warm
-- light of dusk or dawn remains.
local v = require "village"
local w = require "weather"

local DAY_FOG, NIGHT_FOG = "#c9dde8", "#161e36"
local glows = {}
for _, at in ipairs(v.lanterns) do glows[#glows + 1] = w.glow(at[1], 0.85, at[2]) end

return Scene {
    Object "Sky" {
        Environment {
            sky = "Mat/Sky.mat", ambientLight = "#6a6e78",
            fog = true, fogColor = DAY_FOG, fogStart = 30, fogEnd = 150,
        },
    },
    Object "SceneLoaded" {
        SceneLoaded {},
        DayNight {
            nightLightmaps = { "Textures/NightLightmap.png" },
            nightCube = "Textures/NightSky.cubemap",
            skyboxMtrl = "Mat/Sky.mat",
            nightFogColor = NIGHT_FOG, nightFogStart = 12, nightFogEnd = 95,
            -- The valley's low fog by night: the night fog's blue away from the moon, a shade lighter toward it.
            nightCurveFogGradient = { keys = { { time = 0, color = NIGHT_FOG }, { time = 1, color = "#202846" } } },
            nightCurveFogStart = 4, nightCurveFogEnd = 38,
            nightRoleColor = "#a4b2e6",
            nightObjects = { "Moon" },
        },
        w.lights(),
    },
    v.scenery(),
    -- The ground that NPCs path over, baked by the packer from the colliders and the village's walls.
    Object "NavMesh" { NavMeshSurface { data = "Scenes/10600001/Walk.navmesh" } },
    -- The pond, the lanterns' night glow, the motes over the waystone, the weather and the inside of the elder's house.
    w.pond(w.POND),
    glows,
    v.waystoneMotes("Waystone motes", table.unpack(v.waystonePlace)),
    w.rain(), w.snow(), w.fog(),
    w.indoors(-7, 10, 90),
}
