-- The follower of follow.lua, who lifts its leader while it follows.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "follow.lua")("Isamu", "Hana", false, true)
