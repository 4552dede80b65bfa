-- The one held of embrace_elder.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "embrace_elder.lua")("Yumi", "Kenta", false)
