-- The member of team.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "team.lua")("Isamu", "Hana", false)
