-- The second of embrace_plates.lua, who joins the team.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
dofile(here .. "embrace_plates.lua")("Sora", "Nao", false)
