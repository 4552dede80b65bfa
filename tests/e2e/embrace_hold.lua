-- The holder of embrace.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "embrace.lua")("Fumi", "Goro", true)
