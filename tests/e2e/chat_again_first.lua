-- One of the two players of chat_again.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "chat_again.lua")("Chiyo", "Daigo")
