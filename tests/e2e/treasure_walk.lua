-- The treasure dog of treasure.lua, without pictures.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Hana")
dofile(here .. "treasure.lua")(function() end, steps.AWHILE)
Run.Quit(0)
