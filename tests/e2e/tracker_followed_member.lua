-- The member of tracker_team.lua, following the leader until both tap at once.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "tracker_team.lua")("Yumi", "Kenji", false, true, true)
