-- The jobs' skill effects at each quality: fewer leaves and motes below the device's best. The Leaf ninja's are green
-- and the Mist ninja's blue.
local effects = require "effects"

local counts = { High = 40, Mid = 28, Low = 16 }
local files = {}
for quality, count in pairs(counts) do
    local function put(name, object) files[quality .. "/" .. name .. ".prefab"] = object end
    put("MistSpark", effects.sparks("MistSpark", math.floor(count * 1.2), "Mat/Effect/MistSpark.mat", true))
    put("LeafWhirl", effects.burst("LeafWhirl", "Leaf", 4, count))
    put("MistBloom", effects.burst("MistBloom", "Mist", 4, count))
    put("LeafBurst", effects.burst("LeafBurst", "Leaf", 3, math.floor(count * 0.7)))
    put("MistBurst", effects.burst("MistBurst", "Mist", 3, math.floor(count * 0.7)))
    put("Kunai", effects.kunai("Kunai", "Leaf"))
    put("MistOrb", effects.orb("MistOrb", "Mist"))
    put("LeafBlade", effects.blade("LeafBlade", "Leaf"))
    put("MistBlade", effects.blade("MistBlade", "Mist"))
end
return files
