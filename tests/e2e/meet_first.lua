-- One of the two players of meet.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "meet.lua")("Ayame", "Benkei", true)
