-- The first of embrace_plates.lua, who forms the team.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "embrace_plates.lua")("Nao", "Sora", true)
