-- The member of gather.lua, seated on the bench when the call comes.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "gather.lua")("Isamu", "Hana", false, false, true)
