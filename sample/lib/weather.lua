-- The village's water and weather: the pond, the glow of the lanterns by night, the rain and the snow that the server
-- turns on, the curved fog of the valley, and the inside of the elder's house, where the rain does not fall.
local shadowless = require "shadowless"

local weather = {}

-- Where the village's pond lies: its centre and its width along x and depth along z, in metres. The colliders keep
-- walkers out of all of it; the scene draws its water a rim's width inside it (RIM), and the rim's stone over the rest
-- and as far again beyond. A route's step that runs into the edge, or slides along it past a corner, stops with the
-- walker's middle on it, and a walk along it stands him a few centimetres to 0.3 m off it: the rim is as wide as the
-- disc at his feet reaches (some 0.45 m across) and a little more, so that neither his feet nor the disc lie over the
-- water wherever the edge holds him, and he never seems to walk on it.
weather.POND = { x = 5.5, z = 0.2, width = 5, depth = 3.5 }
weather.RIM = 0.25

-- A still pond that mirrors the sky and the village, and ripples. Its views render while the player is near.
function weather.pond(place)
    local width, depth = place.width - 2 * weather.RIM, place.depth - 2 * weather.RIM
    -- The rim's stone reaches a rim's width past the place on each side.
    local stoneX, stoneZ = (place.width + 2 * weather.RIM) / width, (place.depth + 2 * weather.RIM) / depth
    return Object "Pond" {
        -- A flat box, so that its up is the water's normal.
        layer = "Water", position = { place.x, 0.02, place.z }, scale = { width, 0.02, depth },
        shadowless("Cube", "Mat/Water.mat"),
        QueltoWater {
            waterMode = "Reflective", textureSize = 512, specular = true,
            renderBounds = { { rotation = 0, bounds = { center = { 0, 0, 0 }, extents = { 2, 200, 3 } } } },
        },
        Object "Rim" {
            layer = "Default", position = { 0, -0.6, 0 }, scale = { stoneX, 1, stoneZ },
            MeshRenderer { mesh = "Cube", sharedMaterials = { "Mat/Stone.mat" } },
        },
    }
end

-- The light of dusk and dawn, and the moon, which the village's day and night show only at night. The dusk light is
-- always on and outshone by the sun and by the moon; between them it sets with the sun, low and warm at the middle of
-- the dusk, and rises as the moon. On a rainy day, when the sun is hidden, its own soft light is the overcast's.
function weather.lights()
    return {
        Object "Dusk" {
            rotation = { 24, 230, 0 },
            Light { color = "#ffc9a0", intensity = 0.7, castShadows = true, shadowStrength = 0.45 },
            DayNightLight {},
        },
        Object "Moon" { active = false, rotation = { 55, 200, 0 },
                        Light { color = "#8ea6e0", intensity = 0.75, castShadows = true, shadowStrength = 0.5 } },
    }
end

-- The halo of each lantern, shown only at night and tinted by the night's blend. It fades with its lantern while it
-- stands between the camera and the player, and while it stands two metres behind him or less, where it shows about
-- his outline and through his faded body.
function weather.glow(x, y, z)
    return Object "Glow" {
        position = { x, y, z }, scale = { 0.9, 0.9, 0.9 },
        FadeInSight { behind = 2 },
        MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/NightGlow.mat" }, castShadows = false,
                       receiveShadows = false },
        ShadowOcclusionDynamic { nightLight = true, color = "#ffb060ff", transparent = 0.75 },
    }
end

-- The rain: off until the server brings it. Its drops and splash wait inactive.
function weather.rain()
    return Object "Rain" {
        BoxRain { enabled = false, rainCube = "Textures/NightSky.cubemap", rateOverTime = 900, maxParticles = 1500, boxScale = { 14, 14, 10 }, splatRate = 3,
                  splatScale = { 0.35, 0.7 }, splatAlpha = { 0.45, 0.8 }, rainCurveFogStart = -4,
                  rainCurveFogEnd = -10, rainCurveMultiply = 0.25, rainCurveFogColor = "#8c98a6",
                  rainFogColor = "#a8b4c0", rainFogStart = -20, rainFogEnd = -60 },
        Object "Drops" {
            active = false, position = { 0, 5, 0 }, rotation = { 90, 0, 0 },
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 0.55 }, startSpeed = { 16 },
                         startSize = { 0.035 }, space = "World", maxParticles = 1500 },
                emission = { rateOverTime = { 900 } },
                shape = { kind = "Box", scale = { 14, 14, 10 } },
            },
            ParticleRenderer { look = "Stretched", lengthScale = 9, velocityScale = 0.03,
                               sharedMaterials = { "Mat/Effect/RainDrop.mat" } },
        },
        Object "Splash" {
            active = false, rotation = { 90, 0, 0 },
            shadowless("Quad", "Mat/Effect/RainSplash.mat"),
            SpriteSheetAnimation { tilesX = 4, tilesY = 1, framesPerSecond = 16, loop = false },
        },
    }
end

-- The snow: its flakes show while the server's snow lasts.
function weather.snow()
    return Object "Snow" {
        SnowEffect { particles = { "Flakes" } },
        Object "Flakes" {
            active = false, position = { 0, 7, 0 }, rotation = { 90, 0, 0 },
            ParticleSystem {
                main = { duration = 1, loop = true, startLifetime = { 5, 1 }, startSpeed = { 1.4, 0.4 },
                         startSize = { 0.09, 0.04 }, space = "World", maxParticles = 1200 },
                emission = { rateOverTime = { 220 } },
                shape = { kind = "Box", scale = { 22, 22, 2 } },
                overLifetime = { velocity = { 0.3, 0, 0 } },
            },
            ParticleRenderer { sharedMaterials = { "Mat/Effect/SnowFlake.mat" } },
        },
    }
end

-- A fog that lies low in the valley and thins with height, a cool white away from the sun and warm toward it, as
-- bright as the day's haze at the horizon so that the far fields go into the sky. Beside the player the air is clear;
-- the houses across the square stand in a light haze, the trees at the village's edge and the meadow in a thick one,
-- and the fields beyond 30 m are lost in it, while the crowns and roofs stand a little clearer than their feet.
function weather.fog()
    return Object "CurveFog" {
        CurveFog {
            fogStart = 3, fogEnd = 30, hCurveMultiply = 1, gradientRotation = 0,
            -- How thick the fog is by height, from the ground (0) to 24 m up (1): thick to the eaves, half as thick
            -- over the crowns, thin above the tallest roof.
            hCurve = { keys = { { time = 0, value = 1 }, { time = 0.15, value = 0.95 }, { time = 0.35, value = 0.5 },
                                { time = 0.6, value = 0.15 }, { time = 1, value = 0 } } },
            gradient = { keys = { { time = 0, color = "#c6d2de" }, { time = 1, color = "#eee6d8" } } },
        },
    }
end

-- The inside of a house: the player in it is indoors.
function weather.indoors(x, z, turn)
    return Object "Indoors" {
        position = { x, 1.2, z }, rotation = { 0, turn, 0 },
        BoxCollider { isTrigger = true, size = { 3.6, 2.4, 2.8 } },
        InDoorTrigger {},
    }
end

return weather
