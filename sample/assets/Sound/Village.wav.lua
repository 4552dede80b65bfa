-- A slow pentatonic tune of eight bars on a plucked voice, as 16-bit mono PCM at 22050 Hz.
local rate, beat = 22050, 0.5
local scale = { 0, 2, 4, 7, 9, 12 }
local tune = { 1, 3, 4, 3, 5, 4, 3, 2, 1, 2, 3, 5, 6, 5, 3, 1 }

local samples = {}
for index, step in ipairs(tune) do
    local frequency = 293.66 * 2 ^ (scale[step] / 12)
    local count = math.floor(rate * beat)
    for n = 0, count - 1 do
        local t = n / rate
        local envelope = math.exp(-3.5 * t)
        local value = envelope * (0.6 * math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t))
        samples[#samples + 1] = string.pack("<i2", math.floor(value * 12000))
    end
end
local data = table.concat(samples)
return "RIFF" .. string.pack("<I4", 36 + #data) .. "WAVE" .. "fmt " ..
    string.pack("<I4I2I2I4I4I2I2", 16, 1, 1, rate, rate * 2, 2, 16) .. "data" .. string.pack("<I4", #data) .. data
