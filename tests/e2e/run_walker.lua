-- The player of run.lua who walks.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "run.lua")("Chiyo", "Daisuke", true)
