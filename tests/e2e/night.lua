-- The village turns to night and back as the server's clock turns, which the test sets once the village is shown:
-- each change comes as a dusk or a dawn, through the blends between, and the sun is down through the night.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

steps.IntoTheVillage()
local dayNight = Run.WaitUntil(function() return WeatherManager.Instance().DayNight end, 10, "the village's sky")
local function sunIsUp() return SceneObject.Find("MainLight") ~= nil end
assert(dayNight.blend == 0 and sunIsUp(), "the village opens by day")
print("the village is in daylight")

Run.WaitUntil(function() return dayNight.blend > 0.1 and dayNight.blend < 0.9 end, 60, "the dusk")
Run.WaitUntil(function() return dayNight.blend >= 1 end, 60, "the night")
Run.WaitFrames(3)
assert(not sunIsUp(), "the sun is down at night")
Run.Screenshot("build/night/night.png")
print("night has fallen")

Run.WaitUntil(function() return dayNight.blend > 0.1 and dayNight.blend < 0.9 end, 60, "the dawn")
Run.WaitUntil(function() return dayNight.blend <= 0 end, 60, "the day")
Run.WaitFrames(3)
assert(sunIsUp(), "the sun is up again")
Run.Screenshot("build/night/day-again.png")
Run.Quit(0)
