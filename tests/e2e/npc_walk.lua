-- The thorn trap and the founder's statue of npc_kinds.lua, without pictures.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Hana")
dofile(here .. "npc_kinds.lua")(function() end, steps.AWHILE)
Run.Quit(0)
