-- The first of shrine_together.lua, who taps as soon as the other has the quest.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "shrine_together.lua")("Aki", "Ren", true)
