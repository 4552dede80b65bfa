-- A tap on the mini map's mark of the meadow while the quest tracker's walk to Elder Haru is under way: the mini map's
-- walk replaces the quest's, which stops first, the elder's talk opens neither where the player stops for it nor
-- where it ends, and the tracker's cell loses the frame of the quest being run. Then the quest's own walk asked again
-- with its end beyond the village's grid, as the player stands and as he walks: no route reaches it, he stops where
-- he is, no talk opens there either, and no frame stays on the cell; nor after the whole map's walk replaces it.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
-- The meadow's mark, the sixth of the village's places on the mini map, and the world point that a tap on it walks to.
local MEADOW_MARK = "MiniMapPanel/content/RT/MiniMap/Mask/Bg/Map/NpcContent/5"
local MEADOW = Vector3(24, 0, 4)
-- Metres from the elder within which a talk would be one opened in front of him.
local NEAR = 2
-- Seconds for which no talk may open once the player stands.
local WATCH = 3

local role, elder = steps.BeforeTheEldersQuest("Mapo")
local views = GUIManager.Instance()
local paths = FindPathManager.Instance()
local mark = Run.Find(MEADOW_MARK, steps.AWHILE)

-- The tracker still frames the quest, or the driver still runs it.
local function framed() return steps.TrackerFramed() or QuestManager.Excuting end

local function noTalkFor(seconds, where)
    local since = Time.RealNow
    while Time.RealNow - since < seconds do
        assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened %s, %.2f m from him"):format(where,
            steps.Flat(role.Position, elder.Position)))
        Run.WaitFrames(1)
    end
end

steps.Walk(Vector3(7.5, 0, -6.5), "the player beside the store")
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the quest's walk")
local quest = paths.mCurrFindPathInfo
assert(quest and quest.type == 1, "the tracker's walk is no quest walk")
assert(framed(), "the cell of the quest being walked to wears no frame")
local started = Time.RealNow
while Time.RealNow - started < 1 do Run.WaitFrames(1) end
local tapped = role.Position
views:GetView("MiniMapPanel"):OnClickMapNpc(mark)
print(("the meadow's mark tapped %.2f m from the elder"):format(steps.Flat(tapped, elder.Position)))
-- The stop before the map's walk, and the map's walk itself, which the mover starts on a later frame.
Run.WaitUntil(function()
    assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened as the walk stopped, %.2f m from him"):format(
        steps.Flat(role.Position, elder.Position)))
    return role.IsFindingPath and steps.Flat(role.Position, tapped) > 1
end, steps.AWHILE, "the mini map's walk to the meadow")
steps.Approach(function()
    assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened on the way to the meadow, %.2f m from him")
        :format(steps.Flat(role.Position, elder.Position)))
    return steps.Flat(role.Position, MEADOW)
end, function() return not role.IsFindingPath end, "the player in the meadow")
noTalkFor(WATCH, "where the mini map's walk ended")
local away = steps.Flat(role.Position, elder.Position)
assert(away > NEAR, ("the mini map's walk ended %.2f m from the elder"):format(away))
assert(not framed(), "the tracker's cell still wears the frame of the quest that the mini map's walk replaced")
print(("the mini map's walk ended %.2f m from the meadow's point and %.2f m from the elder, and no talk opened")
    :format(steps.Flat(role.Position, MEADOW), away))

-- The quest's walk asked again with its end beyond the grid, as the player stands and as the tracker walks him to the
-- elder: no route reaches it, and he stops where he is.
for _, walking in ipairs { false, true } do
    if walking then
        Run.Click(CELL)
        Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the quest's walk")
        local since = Time.RealNow
        while Time.RealNow - since < 1 do Run.WaitFrames(1) end
    end
    local before = role.Position
    paths:FindPathByLua(quest.type, quest.npcId, Vector3(100, 0, 100), quest.sceneId, quest.data, quest.conf, "", false,
        ObjID(), true)
    Run.WaitUntil(function() return not role.IsFindingPath end, 2, "the player to stop for a quest walk with no route")
    noTalkFor(WATCH, "for a quest walk with no route")
    assert(steps.Flat(role.Position, before) < 1, ("the player went %.2f m for a quest walk with no route"):format(
        steps.Flat(role.Position, before)))
    assert(not framed(), "the tracker's cell still wears the frame of a quest walk with no route")
    print(("a quest walk with no route, asked as the player %s, left him %.2f m from the elder, and no talk opened")
        :format(walking and "walked" or "stood", steps.Flat(role.Position, elder.Position)))
end

-- The whole map's walk to the meadow, asked as a tap on its mark asks it, replaces the quest's walk as it runs.
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath and framed() end, steps.AWHILE, "the quest's walk, framed")
paths:FindPathByLua(5, 0, MEADOW, 0, nil, nil, "", false, ObjID(), true)
Run.WaitUntil(function() return not framed() end, 2, "the frame to go out as the whole map's walk replaced the quest's")
print(("the whole map's walk replaced the quest's %.2f m from the elder, and the cell's frame went out"):format(
    steps.Flat(role.Position, elder.Position)))
Run.Quit(0)
