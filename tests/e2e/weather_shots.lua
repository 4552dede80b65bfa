-- The village's water and weather, each as the development server brings it: the pond by day and by night with the
-- lanterns lit, rain, snow and the curved fog. Pictures named with "world-". The village is left clear and by day.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
-- From the square where the player comes in, in degrees from north towards east: a little north of east, with the
-- pond beyond the player and Elder Haru at the picture's left, clear of the quest tracker. Further north the elder
-- stands behind the player, his plate on the player's, and further yet Smith Tetsu's round lies under the tracker.
local POND = 75

return function(shot)
    -- A fade runs on the client's clock, which a loaded machine slows to a few frames a second.
    local function settled(what, condition) Run.WaitUntil(condition, 120, what) end
    local rain, snow = BoxRain.Instance, SnowEffect.Instance
    local weather = WeatherManager.Instance()

    -- The pond lies north-east of the square: the camera looks its way for the pictures, and back where it looked
    -- at the end. A passer-by's plate under the tracker or on another is let walk on first.
    local heading = steps.CameraHeading()
    steps.TurnCameraTo(POND, 3)
    steps.BodiesWhole()
    steps.PlatesApart()
    shot("world-pond-day")

    assert(Run.Dev("time?to=night&fade=0"), "night")
    settled("the night", function() return weather.DayNight.blend > 0.99 end)
    Run.WaitFrames(10)
    steps.BodiesWhole()
    steps.PlatesApart()
    shot("world-pond-night")
    assert(Run.Dev("time?to=day&fade=0"), "day")
    settled("the day", function() return weather.DayNight.blend < 0.01 end)

    assert(Run.Dev("weather?to=rain"), "rain")
    settled("the rain", function() return rain.RainEnabled and rain.puddleDeamon.blend >= 1 end)
    steps.BodiesWhole()
    steps.PlatesApart()
    shot("world-rain")

    assert(Run.Dev("weather?to=snow"), "snow")
    settled("the snow", function() return snow.blend >= 1 and not rain.RainEnabled end)
    settled("the puddles to dry", function() return not rain.puddleDeamon or rain.puddleDeamon.blend <= 0 end)
    Run.WaitSeconds(3)
    steps.BodiesWhole()
    steps.PlatesApart()
    shot("world-snow")

    assert(Run.Dev("weather?to=clear"), "clear")
    settled("the snow to go", function() return snow.blend <= 0 end)
    -- The fog lies over the fields: the camera turns to look east down the cross path, out of the village past the
    -- meadow, and back; a little north of east, which brings Elder Haru, north-east of the square, and his plate
    -- out from under the quest tracker at the picture's left.
    steps.TurnCameraTo(POND)
    Run.WaitFrames(10)
    steps.BodiesWhole()
    steps.PlatesApart()
    shot("world-fog")
    steps.TurnCameraTo(heading, 3)
    Run.WaitFrames(10)
end
