-- A dash: a gust of wind that swells and fades.
local sound = require "sound"

local low = 0
return sound.wav(22050, 0.4, function(t)
    low = low + 0.08 * ((math.random() * 2 - 1) - low)
    return 1.6 * low * math.sin(math.pi * t / 0.4)
end)
