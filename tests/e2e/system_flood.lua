-- A flood of system lines (the test has the server send them once the player is in, and the night behind them): the
-- client reads through to the night on the same connection, keeps no more waiting for the chat box than it could
-- show, and no lasting memory.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local hostile = dofile(here .. "hostile.lua")

local MOST_WAITING = 81

local connects = 0
ClientEventManager.Instance():AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
steps.IntoTheVillage("Kenji")
hostile.Settle()
local start = hostile.Memory()
local box = GUIManager.Instance():GetView("ChatPanel").Object:GetComponent("ChatPanel")
print("ready for the flood")

local sky = Run.WaitUntil(function() return WeatherManager.Instance().DayNight end, 30, "the village's sky")
local most = 0
local frames = hostile.Watch(function()
    most = math.max(most, #box.mCashChatMsg)
    return sky.blend >= 1
end, steps.AWHILE * 2, "the night behind the flood")
hostile.Report("a flood of system lines", start, frames)
-- The box keeps 81 of a channel waiting; the lines of the flood are all of one.
if most > MOST_WAITING then error(("%d lines waited for the box"):format(most)) end
if connects ~= 1 or SceneObject.Find("ReconnectionWaitPanel") then error("the connection was renewed") end
hostile.ExpectMemoryNear(start)
Run.Quit(0)
