-- Into the village, then through a connection that the server cuts (the test asks it to, once the player is in):
-- the client connects again by itself and is put back into the scene.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local connects = 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
steps.IntoTheVillage()
Run.WaitUntil(function() return connects >= 2 end, steps.AWHILE, "the connection to come back")
Run.WaitUntil(function() return not SceneObject.Find("ReconnectionWaitPanel") end, steps.AWHILE, "the wait to end")
Run.Find("JoyStickPanel", steps.AWHILE)
Run.WaitSeconds(1)
Run.Quit(0)
