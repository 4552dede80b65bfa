-- The jump button's whoosh: noise that swells and fades while it brightens, like air past a leaping ninja.
local sound = require "sound"

local rate, seconds = 22050, 0.3
local low, band = 0, 0
return sound.wav(rate, seconds, function(t)
    local share = t / seconds
    -- Two one-pole filters make a band of noise whose middle rises from about 300 Hz to 1.5 kHz.
    local cut = 1 - math.exp(-2 * math.pi * (300 + 1200 * share) / rate)
    local noise = math.random() * 2 - 1
    low = low + cut * (noise - low)
    band = band + 0.5 * cut * (low - band)
    local swell = math.sin(math.pi * share) ^ 2
    return 1.2 * (low - band) * swell
end)
