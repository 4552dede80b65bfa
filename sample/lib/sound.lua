-- Sounds drawn sample by sample: `wav(rate, seconds, f)` is a 16-bit mono WAV file of f(t) from -1 to 1 over `seconds`.
local sound = {}

function sound.wav(rate, seconds, f)
    local samples = {}
    for n = 0, math.floor(rate * seconds) - 1 do
        local value = math.max(-1, math.min(1, f(n / rate)))
        samples[#samples + 1] = string.pack("<i2", math.floor(value * 32767))
    end
    local data = table.concat(samples)
    return "RIFF" .. string.pack("<I4", 36 + #data) .. "WAVE" .. "fmt " ..
        string.pack("<I4I2I2I4I4I2I2", 16, 1, 1, rate, rate * 2, 2, 16) .. "data" .. string.pack("<I4", #data) .. data
end

return sound
