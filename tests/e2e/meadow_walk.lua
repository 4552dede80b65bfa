-- A new player's road to the meadow by the quest tracker, the boars roaming: a tap walks him to the elder, he takes
-- the quest, and a tap on its step walks him to the boars. It prints where the walk starts and ends, what broke it
-- or stopped it on the way (client events 69, 103, 295), and how near his middle came to a boar's while he walked.
-- MEADOW_WALK_J_AT=x presses J once he is past x, as a player who starts the fight while the walk still runs;
-- MEADOW_WALK_GATE=FILE waits for that file before the tap, so that two clients can set off together.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, FIRST_BOAR, LAST_BOAR = 2001, 30001, 30003
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
-- Seconds of real time that the walk is watched for after the tap, and what ends it.
local WATCH = 30

steps.IntoTheVillage(os.getenv("MEADOW_WALK_NAME") or "Tomo")
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the quest on offer")
local role = steps.Role()
local views = GUIManager.Instance()
local units = UnitObjectManager.Instance()

local function where()
    local unit = units.mRoleObject
    if not unit then return "(?)" end
    local at = unit.Transform.Position
    return ("(%.2f, %.2f)"):format(at.x, at.z)
end

Run.Click(CELL)
Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
Run.Click("TalkDialogPanel/Band/Answer")
Run.WaitUntil(function()
    local held = QuestData.GetOneServerData(QUEST)
    return held and held.taskState == 1
end, steps.AWHILE, "the quest taken up")
Run.WaitUntil(function() return not views:HasView("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
local gate = os.getenv("MEADOW_WALK_GATE")
if gate then
    print("meadow walk: ready")
    Run.WaitUntil(function()
        local file = io.open(gate)
        if file then file:close() end
        return file ~= nil
    end, steps.AWHILE, "the gate")
end

-- Each kind of event told once, where it first came.
local events = ClientEventManager.Instance()
local told, watching = {}, false
for name, id in pairs { ["a break (69)"] = ClientEventDefine.BreakAutoPath,
    ["a cancel (103)"] = ClientEventDefine.CancelAutoPath, ["a stop (295)"] = ClientEventDefine.LuaStopAutoMove } do
    events:AddEventListener(id, function(why)
        if told[name] or not watching then return end
        told[name] = true
        print(("meadow walk: %s at %s%s"):format(name, where(), type(why) == "string" and (": " .. why) or ""))
    end)
end

watching = true
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to start")
print("meadow walk: starts at " .. where())
local pressAt = tonumber(os.getenv("MEADOW_WALK_J_AT") or "")
local nearest, nearestAt = math.huge, ""
local started = Time.RealNow
while role.IsFindingPath and Time.RealNow - started < WATCH do
    local at = role.Transform.Position
    for id = FIRST_BOAR, LAST_BOAR do
        local boar = units:FindUnitObjectByConfigId(id)
        if boar and not boar.IsDead then
            local off = steps.Flat(boar.Transform.Position, at)
            if off < nearest then nearest, nearestAt = off, ("%d at %s"):format(id, where()) end
        end
    end
    if pressAt and at.x > pressAt then
        pressAt = nil
        print("meadow walk: J pressed at " .. where())
        Run.KeyDown(Key.J)
        Run.WaitFrames(1)
        Run.KeyUp(Key.J)
    end
    Run.WaitFrames(1)
end
-- A break or a cancel that the end of the walk raises in its frame is told too.
Run.WaitFrames(2)
watching = false
print(("meadow walk: %s at %s after %.1f s; nearest boar %.2f m from his middle (%s)"):format(
    role.IsFindingPath and "still walking" or "ends", where(), Time.RealNow - started, nearest, nearestAt))
Run.Quit(0)
