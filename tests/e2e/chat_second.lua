-- The reader of chat.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "chat.lua")("Daigo", "Chiyo")
