-- Two new players, Elder Haru's first quest handed in for them, take up his next one side by side and tap its tracker
-- line within a moment of each other: both are walked toward its place on the shrine path, a bare point, by one way.
-- The step ends as each comes within its reach of the place, before the walk's own end, and the quest driver stops
-- the walk there: each must still make room for the other, and once each sees himself and the other stand there,
-- each tells where he stands, and the two must stand apart as drawn, as each client has them (shrine_together_*.lua
-- give the names and who taps first). Each takes a picture of the two as they stand (build/shrine_together/).
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The shrine's quest, the state of a quest whose steps are done, and its place on the shrine path, on the ground.
local FIRST, SHRINE_QUEST, DONE = steps.ELDERS_QUEST, 2002, 2
local PLACE = Vector3(0, 0, -11)
-- Metres from the place within which the step ends (its reach, 3 m, and a stride), and between two middles that stand
-- apart as drawn, less a mirror's slack (meadow_together.lua).
local NEAR_THE_PLACE, APART, MIRROR = 4.5, 0.9, 0.1
local READY, GO, STANDS, SEEN = "ready", "go", "stands at", "seen"

return function(name, other, first)
    steps.BeforeTheEldersQuest(name)
    local role = steps.Role()
    steps.WaitForShownPlayer(other)
    local function mate() return steps.Player(other) end
    assert(Run.Dev(("hand_in?to=%s&quest=%d"):format(name, FIRST)), "the elder's first quest handed in")
    local offered = Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(SHRINE_QUEST) end, steps.AWHILE,
        "the shrine's quest on offer")
    local function shrineQuest() return QuestData.GetOneServerData(SHRINE_QUEST) end
    QuestManager.Instance():ExcutTask(offered)
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE,
        "the elder's talk of the shrine")
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function() return shrineQuest() and shrineQuest().taskState == 1 end, steps.AWHILE,
        "the shrine's quest taken up")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, steps.AWHILE,
        "the talk to close")
    print(name .. ": the shrine's quest is taken up")

    -- The first taps as soon as the other is ready, and the other as soon as he hears it.
    if first then
        steps.WaitToBeTold(other, READY, "the other to have the quest")
        steps.Tell(other, GO)
    else
        steps.Tell(other, READY)
        steps.WaitToBeTold(other, GO, "the other to tap")
    end
    local cell = Run.Find(steps.TRACKER_CELL, steps.AWHILE)
    Run.WaitUntil(function() return cell.ActiveInHierarchy end, steps.AWHILE, "the quest's cell")
    Run.Click(steps.TRACKER_CELL)
    Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to the shrine path")
    -- Both stand by the place with the step done, as this client sees them.
    local ok, failed = pcall(Run.WaitUntil, function()
        local unit = mate()
        return unit and shrineQuest() and shrineQuest().taskState == DONE and not role.IsFindingPath and
            steps.Flat(role.Position, PLACE) < NEAR_THE_PLACE and steps.Flat(unit.Position, PLACE) < NEAR_THE_PLACE and
            not role.MoveComponent:WalkerNear(unit.Position, MIRROR)
    end, steps.AWHILE, "both to stand by the shrine's place, its step done")
    if not ok then
        local unit = mate()
        print(("%s at %.2f, %.2f, %.2f m from the place, sees %s %.2f m from it"):format(name, role.Position.x,
            role.Position.z, steps.Flat(role.Position, PLACE), other, unit and steps.Flat(unit.Position, PLACE) or -1))
        error(failed)
    end
    -- A step aside that the other's stand starts, if any, has ended.
    Run.WaitSeconds(2)
    Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the player to stand")
    steps.TellPlace(other, STANDS, role.Position)
    local told = steps.WaitToBeToldPlace(other, STANDS, "the other to say where he stands")
    local apart = steps.Flat(role.Position, told)
    print(("%s stands at %.2f, %.2f, %.2f m from the place and %.2f m from where %s says he stands, %.2f m from him"
        .. " as this client draws him"):format(name, role.Position.x, role.Position.z, steps.Flat(role.Position, PLACE),
        apart, other, steps.Flat(role.Position, mate().Position)))
    Run.WaitFrames(5)
    steps.Screenshot(("build/shrine_together/%s.png"):format(first and "first" or "second"))
    assert(apart >= APART, ("the two walks to the shrine path ended %.2f m apart"):format(apart))
    steps.Tell(other, SEEN)
    steps.WaitToBeTold(other, SEEN, "the other to have looked")
    if first then Run.WaitUntil(function() return not mate() end, 2 * steps.AWHILE, "the other to leave") end
    Run.Quit(0)
end
