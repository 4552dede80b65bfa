-- A burst on the ground: a low thump under a rush of noise that falls away.
local sound = require "sound"

local phase, low = 0, 0
return sound.wav(22050, 0.6, function(t)
    phase = phase + 2 * math.pi * (55 + 90 * math.exp(-t / 0.05)) / 22050
    local thump = math.sin(phase) * math.exp(-t / 0.12)
    low = low + 0.25 * ((math.random() * 2 - 1) - low)
    local rush = low * math.exp(-t / 0.2) * math.min(1, t / 0.01)
    return 0.55 * thump + 0.45 * rush
end)
