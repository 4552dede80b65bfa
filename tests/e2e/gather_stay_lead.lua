-- The leader of gather.lua whose member stays.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "gather.lua")("Hana", "Isamu", true, true)
