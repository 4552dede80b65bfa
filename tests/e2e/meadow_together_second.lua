-- The second of meadow_together.lua, who taps as he hears that the first taps.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "meadow_together.lua")("Sora", "Mio", false)
