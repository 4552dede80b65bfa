-- The leader of team.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "team.lua")("Hana", "Isamu", true)
