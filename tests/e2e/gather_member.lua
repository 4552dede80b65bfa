-- The member of gather.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "gather.lua")("Isamu", "Hana", false)
