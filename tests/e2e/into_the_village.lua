-- Into the village and out again: for a start whose point is the road itself, which steps.lua takes by clicks.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage()
Run.Quit(0)
