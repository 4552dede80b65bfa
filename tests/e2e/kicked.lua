-- Into the village, out of which the server then kicks the player (the test asks it to): the client says so, goes
-- back to the login screen and does not try to come back.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local kicked = false
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Server_Kick_Out, function() kicked = true end)
-- The test kicks as soon as the server sees the player in, which may be before the village shows.
steps.ToTheVillage()
Run.WaitUntil(function() return kicked end, steps.AWHILE, "the kick")
steps.ExpectLoginReason(TextData.GetText("UI_Net_Kicked"))
if GlobalData.LoginStr ~= "" then error("the spent login string was kept") end
Run.WaitSeconds(3)
Run.Quit(0)
