-- A throw: a short swish of noise that rises and is gone.
local sound = require "sound"

local band, last = 0, 0
return sound.wav(22050, 0.22, function(t)
    local white = math.random() * 2 - 1
    local k = 0.15 + 0.6 * t / 0.22
    band = band + k * (white - band)
    local high = band - last
    last = band
    local swell = math.sin(math.pi * t / 0.22) ^ 2
    return 0.6 * high * swell + 0.15 * band * swell
end)
