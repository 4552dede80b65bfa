-- An attack while the quest tracker's walk to Elder Haru is under way, pressed as a player fights his way out of the
-- meadow: the attack cancels the walk, the elder's talk does not open where the player stops to fight, and the
-- tracker's cell no longer wears the gold frame of the quest being run. The tracker's walk asked again then frames the
-- cell again and takes him to the elder, and the talk opens in front of him.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
-- Metres from the elder within which an opened talk is one in front of him.
local NEAR = 2
-- Seconds of the walk before the attack, and for which no talk may open once the player stands.
local WALKED, WATCH = 1.5, 3

local role, elder = steps.BeforeTheEldersQuest("Kiri")
local views = GUIManager.Instance()

local function fromElder() return steps.Flat(role.Position, elder.Position) end
local framed = steps.TrackerFramed
local function noTalk(where)
    assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened %s, %.2f m from him"):format(where, fromElder()))
end

steps.Walk(Vector3(7.5, 0, -6.5), "the player beside the store")
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the quest's walk")
assert(framed(), "the cell of the quest being walked to wears no frame")
local started = Time.RealNow
while Time.RealNow - started < WALKED do
    noTalk("on the way")
    Run.WaitFrames(1)
end
Run.KeyDown(Key.J)
Run.WaitUntil(function()
    noTalk("as the attack stopped the walk")
    return not role.IsFindingPath
end, steps.AWHILE, "the attack to stop the walk")
Run.KeyUp(Key.J)
local stopped = Time.RealNow
while Time.RealNow - stopped < WATCH do
    noTalk("where the player stopped to fight")
    Run.WaitFrames(1)
end
assert(fromElder() > NEAR, ("the attack left the player %.2f m from the elder"):format(fromElder()))
assert(not framed() and not QuestManager.Excuting,
    ("the tracker's cell still wears the frame of the quest being run, %.2f m from the elder"):format(fromElder()))
print(("the attack stopped the quest's walk %.2f m from the elder, no talk opened and the cell's frame went out")
    :format(fromElder()))

steps.ElderTalksAfterTheTrackerWalksAgain(role, elder, NEAR)
Run.Quit(0)
