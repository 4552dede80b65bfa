-- The game server takes the connection and never answers the login (the test asks it to before the client starts):
-- the client gives up after as long as the heartbeat allows, says so, and the login screen is back.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local connects = 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
steps.SignIn()
Run.WaitUntil(function() return connects > 0 end, 60, "the connection to the game server")
steps.ExpectNotice(TextData.GetText("UI_Net_NoAnswer"), 60)
Run.WaitUntil(function() return steps.LoginMessage() == "" end, 30, "the login screen to be back")
if connects ~= 1 then error("the client connected " .. connects .. " times") end
Run.Quit(0)
