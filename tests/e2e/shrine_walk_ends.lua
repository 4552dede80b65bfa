-- A new player, Elder Haru's first quest handed in for him, takes up the next one and taps its tracker line: he is
-- walked toward its place on the shrine path, and the step ends on the way, long before the walk's own end, where the
-- quest driver stops the walk. The run of the quest is over with it: the tracker's cell no longer wears the frame of
-- the quest being run while no walk runs. A tap on the line then runs the quest's next step, back to the elder, and
-- frames the cell again.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
local NAME = "Hiro"
-- The shrine path's step: a place to reach.
local SHRINE_STEP = 200201
-- The state of a quest whose steps are done, and the seconds within which the frame must go out once the step is.
local DONE, OUT_WITHIN = 2, 2

steps.BeforeTheEldersQuest(NAME)
local role = steps.Role()
assert(Run.Dev(("hand_in?to=%s&quest=%d"):format(NAME, steps.ELDERS_QUEST)), "the elder's first quest handed in")
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(steps.SHRINE_QUEST) end, steps.AWHILE,
    "the shrine's quest on offer")
steps.TakeUpTheShrinesQuest()

local from = role.Position
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to the shrine path")
assert(steps.TrackerFramed(), "the cell of the quest being walked to wears no frame")
-- The place reached, as this client tells the server once the player comes within the place's reach, told once he
-- walks the route, the rest of the way still ahead of him: the server's answer ends the step under the walk however
-- slowly this machine runs. Within the place's own reach, a few metres short of the walk's end, a loaded client walks
-- those metres before the answer comes, and the walk arrives first; told before the route is found, the answer stops
-- a walk that has not set off.
Run.WaitUntil(function() return steps.Flat(role.Position, from) > 1 end, steps.AWHILE, "the walk to set off")
local place = QuestCriteriaData.GetQuestCriteriaItem(SHRINE_STEP).Position
QuestDataProvider.SendUpdateQuest(SHRINE_STEP)
Run.WaitUntil(function() return steps.ShrinesQuest().taskState == DONE end, steps.AWHILE,
    "the shrine path's step to end")
local ended = Time.RealNow
print(("the step ended %.1f m short of its place"):format(steps.Flat(role.Position, place)))
Run.WaitUntil(function()
    return not steps.TrackerFramed() and not QuestManager.Excuting
end, OUT_WITHIN, "the frame of the quest run to go out as its step ended on the way")
print(("the step ended on the way and the frame went out %.2f s after, no walk running: %s"):format(
    Time.RealNow - ended, tostring(not role.IsFindingPath)))

Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath and steps.TrackerFramed() end, steps.AWHILE,
    "the walk back to the elder, framed")
print("a tap on the line walks him back to the elder, framed")
Run.Quit(0)
