-- Elder Haru's quest from a fresh role, with the driver's own roads: the marker over the elder, his talk and the
-- quest taken up, the walk to the meadow, three boars fought off (the test holds them still), the villager who
-- walks home with the player from there, the hand-in at the elder, and the next quest in the tracker and its marker
-- over him; then that quest, taken up, its place on the shrine path reached, and handed in.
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

-- The next quest, whose one step is a place on the shrine path: the player stands there well past the server's
-- answer, walks off and back, and comes back once more after the hand-in. The driver checks the place every
-- twentieth frame; the test counts its reports in the server's log.
local driver = QuestManager.Instance()
local CHECKS = 100
local SHRINE, OFF = Vector3(0, 0, -11), Vector3(0, 0, -2)
local function shrineQuest() return QuestData.GetOneServerData(NEXT) end
local function talk(what)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE, what)
    Run.Click("TalkDialogPanel/Band/Answer")
end
steps.TakeUpTheShrinesQuest()
steps.Walk(SHRINE, "the shrine path")
Run.WaitUntil(function() return shrineQuest() and shrineQuest().taskState == 2 end, steps.AWHILE,
              "the place reached")
Run.WaitFrames(CHECKS)
steps.Walk(OFF, "the way back")
steps.Walk(SHRINE, "the shrine path again")
Run.WaitFrames(CHECKS)
driver:ExcutTask(shrineQuest())
talk("the elder's thanks for the word")
Run.WaitUntil(function() return shrineQuest() == nil end, steps.AWHILE, "the shrine's quest handed in")
steps.Walk(SHRINE, "the shrine path once more")
Run.WaitFrames(CHECKS)
print("the shrine's quest is handed in")
Run.Quit(0)
