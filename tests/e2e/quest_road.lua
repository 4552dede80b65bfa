-- Elder Haru's quest from a fresh role, with the driver's own roads: the marker over the elder, his talk and the
-- quest taken up, the walk to the meadow, three boars fought off (the test holds them still), the villager who
-- walks home with the player from there, the hand-in at the elder, and the next quest in the tracker and its marker
-- over him.
-- quest_shots.lua walks it, here without pictures; each step waits on the quest records.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, NEXT, SEN = 2001, 2002, 20202
local RAIN = 1
local units = UnitObjectManager.Instance()

steps.IntoTheVillage("Kaede")
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
dofile(here .. "quest_shots.lua")()

assert(QuestData.GetOneServerData(QUEST) == nil, "the quest is still held")
assert(QuestData.GetOneCanAcceptByID(NEXT), "the next quest is not on offer")
assert(units:FindUnitObjectByConfigId(SEN) == nil, "Sen is still out")
print("the elder's quest is handed in")
-- The test reads the server's records while the player is still in the village, and then turns the weather to rain,
-- its word that the player may leave.
Run.WaitUntil(function() return WeatherManager.Instance().WeatherType == RAIN end, steps.AWHILE,
              "the test's rain, once it has read the records")
Run.Quit(0)
