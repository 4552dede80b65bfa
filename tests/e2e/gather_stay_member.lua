-- The member of gather.lua that stays, answering with Escape.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "gather.lua")("Isamu", "Hana", false, true)
