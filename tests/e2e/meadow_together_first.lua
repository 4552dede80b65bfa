-- The first of meadow_together.lua, who taps as soon as the other has the quest.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "meadow_together.lua")("Mio", "Sora", true)
