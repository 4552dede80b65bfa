-- Into the village, where the server then falls silent for longer than the client tries to connect again (the test
-- asks it to, once the player is in): the client gives up, says so, and goes back to the login screen.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local tries, lost = 0, false
local events = ClientEventManager.Instance()
events:AddEventListener(ClientEventDefine.ReconnectCount, function() tries = tries + 1 end)
events:AddEventListener(ClientEventDefine.Server_Reconnect_Failed, function() lost = true end)
steps.IntoTheVillage()
Run.WaitUntil(function() return lost end, steps.AWHILE, "the client to give up")
-- As many tries as the server's configuration allows.
if tries ~= 5 then error("the client tried " .. tries .. " times") end
steps.ExpectLoginReason(TextData.GetText("UI_Net_Lost"))
-- The login screen goes on saying why the player is back.
Run.WaitSeconds(5)
if steps.LoginMessage() ~= TextData.GetText("UI_Net_Lost") then error("the login screen says " .. tostring(steps.LoginMessage())) end
if SceneObject.Find("ReconnectionWaitPanel") then error("the wait panel stayed") end
Run.Quit(0)
