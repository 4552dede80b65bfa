-- Elder Haru's quest from a fresh role, with the driver's own roads: the marker over the elder, his talk and the
-- quest taken up, the walk to the meadow, three boars fought off (the test holds them still), and the villager who
-- joins the player there. quest_shots.lua walks it, here without pictures; each step waits on the quest records.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ESCORT = 2001, 200102

steps.IntoTheVillage("Kaede")
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
dofile(here .. "quest_shots.lua")(function(name) print("at " .. name) end)

local held = QuestData.GetOneServerData(QUEST)
assert(held and held.subTaskId == ESCORT, "the quest is not at its escort")
assert(QuestData.GetOneCriteriaByID(ESCORT), "no row for the escort step")
assert(#QuestData.GetCanAcceptTaskList() == 0, "a quest still on offer")
print("the elder's quest is at its escort")
-- The test reads the server's records while the player is still in the village.
Run.WaitSeconds(3)
Run.Quit(0)
