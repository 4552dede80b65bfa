-- A blade striking home: a bright clink over a knock.
local sound = require "sound"

return sound.wav(22050, 0.35, function(t)
    local clink = (math.sin(2 * math.pi * 2300 * t) + 0.6 * math.sin(2 * math.pi * 3470 * t)) * math.exp(-t / 0.06)
    local knock = math.sin(2 * math.pi * 140 * t) * math.exp(-t / 0.03)
    local tap = (math.random() * 2 - 1) * math.exp(-t / 0.004)
    return 0.22 * clink + 0.45 * knock + 0.2 * tap
end)
