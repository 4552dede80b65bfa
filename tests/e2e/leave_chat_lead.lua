-- The leader of leave_chat.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "leave_chat.lua")("Hana", "Isamu", true)
