-- The follower of follow.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "follow.lua")("Isamu", "Hana", false)
