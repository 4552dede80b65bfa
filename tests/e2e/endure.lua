-- Into the village, where the server then sends a broken compressed block, an unknown message and one cut short (the
-- test asks for them once the player is in): the client warns, reads on, and neither drops nor renews the connection.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local connects = 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
steps.IntoTheVillage()
-- Time for the test to see the player in and send the burst, and for a slow client to read it.
Run.WaitSeconds(8)
if connects ~= 1 or SceneObject.Find("ReconnectionWaitPanel") then error("the connection was renewed") end
Run.Find("JoyStickPanel", 1)
Run.Quit(0)
