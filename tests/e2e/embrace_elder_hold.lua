-- The holder of embrace_elder.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "embrace_elder.lua")("Kenta", "Yumi", true)
