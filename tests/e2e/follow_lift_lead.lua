-- The leader of follow.lua, whom its follower lifts.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "follow.lua")("Hana", "Isamu", true, true)
