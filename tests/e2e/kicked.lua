-- Into the village, out of which the server then kicks the player (the test asks it to): the client says so and does
-- not try to come back.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local kicked = false
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Server_Kick_Out, function() kicked = true end)
steps.IntoTheVillage()
Run.WaitUntil(function() return kicked end, 30, "the kick")
Run.WaitSeconds(3)
Run.Quit(0)
