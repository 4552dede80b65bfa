-- The quest tracker's walk to Elder Haru from beside the store, held where the player stands with nothing told to the
-- walk script: its route is taken from under the mover, as a scene's play takes it, and the mover keeps him walking
-- on the spot. The walk is over within a few seconds, he stands where it left him, and no talk opens there, far short
-- of the elder, and the tracker's cell no longer frames the quest; the tracker's walk again then reaches him and opens
-- his talk.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
-- Metres from the elder within which a talk is one opened in front of him.
local NEAR = 2
-- Seconds within which a walk that stands still must be over, and for which no talk may open after.
local OVER_WITHIN, WATCH = 8, 3

local role, elder = steps.BeforeTheEldersQuest("Tomo")
local views = GUIManager.Instance()

local function noTalk()
    assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened %.2f m from him"):format(
        steps.Flat(role.Position, elder.Position)))
end

steps.Walk(Vector3(7.5, 0, -6.5), "the player beside the store")
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the quest's walk")
local started = Time.RealNow
while Time.RealNow - started < 1 do Run.WaitFrames(1) end
local mover = role.MoveComponent
mover:ClearPathPoint()
local corners = mover.FindingPaths
while #corners > 0 do table.remove(corners) end
local heldAt, heldSince = role.Position, Time.RealNow
Run.WaitUntil(function()
    noTalk()
    return not role.IsFindingPath
end, OVER_WITHIN, "the walk that stands still to be over")
local over = Time.RealNow - heldSince
local since = Time.RealNow
while Time.RealNow - since < WATCH do
    noTalk()
    Run.WaitFrames(1)
end
local away = steps.Flat(role.Position, elder.Position)
assert(away > NEAR, ("the held walk left the player %.2f m from the elder"):format(away))
assert(steps.Flat(role.Position, heldAt) < 0.5, ("the held walk went on %.2f m"):format(
    steps.Flat(role.Position, heldAt)))
assert(not steps.TrackerFramed() and not QuestManager.Excuting,
    "the tracker's cell still wears the frame of the quest being run after the walk that stood still was over")
print(("the walk held %.2f m from the elder was over after %.1f s, no talk opened and the frame went out"):format(away,
    over))

Run.Click(CELL)
Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE,
    "the elder's talk after the walk again")
away = steps.Flat(role.Position, elder.Position)
assert(away < NEAR, ("the walk again opened the talk %.2f m from the elder"):format(away))
print(("the walk again opened the talk %.2f m from the elder"):format(away))
Run.Quit(0)
