-- The watchman's beat and talk of patrol.lua, without pictures.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Kenta")
dofile(here .. "patrol.lua")(function() end, steps.AWHILE)
Run.Quit(0)
