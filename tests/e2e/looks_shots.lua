-- The looks of the ninjas, in pictures named with "looks-": on the role screen before and after a change of garb,
-- and in the dressing room. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local looks = {}

-- On the role screen: the ninja as it stands, then in the other garb, then back in the first.
function looks.role(shot)
    Run.WaitFrames(60)
    shot("looks-role")
    Run.Click("LoginRolePanel/Side/Garb")
    Run.WaitFrames(30)
    shot("looks-role-garb")
    Run.Click("LoginRolePanel/Side/Garb")
    Run.WaitFrames(30)
end

-- In the dressing room, opened from the mini map by day: the ninja as it stands there, with its hood chosen, with the
-- hood cut away, and in the other garb; then closed without keeping, which leaves the ninja as it was.
function looks.dressing(shot)
    local dressing = dofile(here .. "dressing_steps.lua")
    assert(Run.Dev("time?to=day&fade=0"), "day")
    Run.WaitUntil(function() return WeatherManager.Instance().DayNight.blend < 0.01 end, steps.AWHILE, "the day")
    local room = dressing.Open()
    shot("looks-dressing")
    dressing.Choose(room, "Hood")
    -- The costume's pulse rises from its rest for half a second before it glows.
    Run.WaitFrames(40)
    shot("looks-dressing-chosen")
    Run.Click("ShizhuangPanel/Side/Cut")
    Run.WaitFrames(20)
    shot("looks-dressing-cut")
    Run.Click("ShizhuangPanel/Side/Try")
    Run.WaitUntil(function() return room.model() and room.model().Object.Name:find("10010011", 1, true) end,
                  steps.AWHILE, "the other garb tried on")
    Run.WaitFrames(20)
    shot("looks-dressing-garb")
    Run.Click("ShizhuangPanel/Side/Close")
    Run.WaitUntil(function() return not SceneObject.Find("ShizhuangPanel") end, steps.AWHILE,
                  "the dressing room to close")
    Run.WaitSeconds(1)
end

return looks
