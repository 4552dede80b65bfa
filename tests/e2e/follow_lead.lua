-- The leader of follow.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "follow.lua")("Hana", "Isamu", true)
