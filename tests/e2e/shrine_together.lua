-- Two new players, Elder Haru's first quest handed in for them, take up his next one side by side and tap its tracker
-- line within a moment of each other: both are walked toward its place on the shrine path, a bare point, by one way.
-- The step ends as each comes within its reach of the place, before the walk's own end, and the quest driver stops
-- the walk there: each must still make room for the other, and once each sees himself and the other stand there,
-- each tells where he stands, and the two must stand apart as drawn, as each client has them (shrine_together_*.lua
-- give the names and who taps first). Each takes a picture of the two as they stand (build/shrine_together/).
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The state of a quest whose steps are done, and the shrine quest's place on the shrine path, on the ground.
local FIRST, DONE = steps.ELDERS_QUEST, 2
local PLACE = Vector3(0, 0, -11)
-- Metres from the place within which the step ends (its reach, 3 m, and a stride), and between two middles that stand
-- apart as drawn, less a mirror's slack (meadow_together.lua).
local NEAR_THE_PLACE, APART, MIRROR = 4.5, 0.9, 0.1

return function(name, other, first)
    steps.BeforeTheEldersQuest(name)
    steps.WaitForShownPlayer(other)
    assert(Run.Dev(("hand_in?to=%s&quest=%d"):format(name, FIRST)), "the elder's first quest handed in")
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(steps.SHRINE_QUEST) end, steps.AWHILE,
        "the shrine's quest on offer")
    steps.TakeUpTheShrinesQuest()
    print(name .. ": the shrine's quest is taken up")

    local apart = steps.WalkTogetherFromTheTracker({
        name = name, other = other, first = first, at = PLACE, place = "the shrine's place",
        shot = ("build/shrine_together/%s.png"):format(first and "first" or "second"),
        near = NEAR_THE_PLACE, mirror = MIRROR,
        -- And the step done, as this client sees it.
        also = function()
            local quest = steps.ShrinesQuest()
            return { { "the step done (its state " .. (quest and quest.taskState or "none") .. ")",
                       quest and quest.taskState == DONE } }
        end,
    })
    assert(apart >= APART, ("the two walks to the shrine path ended %.2f m apart"):format(apart))
    steps.PartAfterLooking(other, first)
end
