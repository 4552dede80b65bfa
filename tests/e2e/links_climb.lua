-- The climb, the leap and the air wall of climb_shots.lua, without pictures.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Eiji")
dofile(here .. "climb_shots.lua")(function() end)
Run.Quit(0)
