-- The player of run.lua who watches the other walk.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "run.lua")("Daisuke", "Chiyo", false)
