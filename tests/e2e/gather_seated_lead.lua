-- The leader of gather.lua, whose member sits on the bench when the call comes.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "gather.lua")("Hana", "Isamu", true, false, true)
