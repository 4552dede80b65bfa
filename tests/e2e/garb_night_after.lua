-- The follower of garb_night.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "garb_night.lua")("Botan", "Akane", false)
