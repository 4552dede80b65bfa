-- The carrier of links.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "links.lua")("Chiyo", "Daigo", true)
