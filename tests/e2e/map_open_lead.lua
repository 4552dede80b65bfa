-- The first of map_open.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "map_open.lua")("Kai", "Mio", true)
