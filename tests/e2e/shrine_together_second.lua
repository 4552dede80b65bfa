-- The second of shrine_together.lua, who taps as he hears that the first taps.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "shrine_together.lua")("Ren", "Aki", false)
