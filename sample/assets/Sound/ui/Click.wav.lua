-- The buttons' click: a short wooden tock that falls in pitch, soft enough to hear a hundred times.
local sound = require "sound"

local phase = 0
return sound.wav(22050, 0.07, function(t)
    phase = phase + 2 * math.pi * (900 + 700 * math.exp(-t / 0.01)) / 22050
    local body = math.sin(phase) * math.exp(-t / 0.012)
    local tap = (math.random() * 2 - 1) * math.exp(-t / 0.002)
    return 0.28 * body + 0.08 * tap
end)
