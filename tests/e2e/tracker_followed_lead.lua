-- The leader of tracker_team.lua, both tapping at once while the member follows it.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "tracker_team.lua")("Kenji", "Yumi", true, true, true)
