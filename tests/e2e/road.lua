-- From an empty data folder into the village, by clicks and keys.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage()
-- A few steps forward with the keys, which the stick stands in for.
Run.Press(Key.W, 20)
Run.WaitSeconds(1)
Run.Quit(0)
