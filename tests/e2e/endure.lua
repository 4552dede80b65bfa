-- Into the village, where the server then sends a broken compressed block, an unknown message and one cut short, and
-- then the night (the test asks for them once the player is in): the client warns, reads on to the night, and neither
-- drops nor renews the connection.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local connects = 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
steps.IntoTheVillage()
local sky = Run.WaitUntil(function() return WeatherManager.Instance().DayNight end, steps.AWHILE, "the village's sky")
Run.WaitUntil(function() return sky.blend >= 1 end, steps.AWHILE, "the night behind the broken messages")
-- Time for a connection that the burst had broken to be noticed.
Run.WaitSeconds(3)
if connects ~= 1 or SceneObject.Find("ReconnectionWaitPanel") then error("the connection was renewed") end
Run.Find("JoyStickPanel", 1)
Run.Quit(0)
