-- Every game connection is closed as soon as it opens (the test asks for it before the client starts): from the login
-- screen the client tries as often as in the village, each time after a longer pause, then says so and stays there.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local tries, lost = 0, false
local events = ClientEventManager.Instance()
events:AddEventListener(ClientEventDefine.ReconnectCount, function() tries = tries + 1 end)
events:AddEventListener(ClientEventDefine.Server_Reconnect_Failed, function() lost = true end)
steps.SignIn()
Run.WaitUntil(function() return lost end, 90, "the client to give up")
steps.ExpectLoginReason(TextData.GetText("UI_Net_Lost"))
-- And no try follows the last.
Run.WaitSeconds(3)
if tries ~= 5 then error("the client tried " .. tries .. " times") end
Run.Quit(0)
