-- A tap on the quest tracker's cell of Elder Haru's quest, on offer to a fresh role, walks the player to the elder
-- along the route that the mini map draws, and the driver's arrival opens his talk; the route goes once the walk ends.
-- The quest taken up there makes the cell flash, as a changed quest does. A walk broken off with a key opens no talk.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ELDER, DOING = 2001, 20001, 1
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
local LINE = "MiniMapPanel/content/RT/MiniMap/Mask/Bg/Map/NpcContent/GuideLine"

steps.IntoTheVillage("Mei")
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the elder's quest on offer")
local cell = Run.Find(CELL, steps.AWHILE)
Run.WaitUntil(function() return cell.Transform:Find("Title").Object:GetComponent("TextLabel").Text:find("The Elder's Worry", 1, true) end, steps.AWHILE,
              "the quest's title in the tracker")

local role = UnitObjectManager.Instance().mRoleObject
local line = SceneObject.Find(LINE):GetComponent("GuidePathLine")
local views = GUIManager.Instance()

-- A walk that the player breaks off with a key is no arrival: where he stops, far from the elder, no talk opens.
Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to start")
Run.KeyDown(Key.S)
local pressed = Time.RealNow
while Time.RealNow - pressed < 0.3 do Run.WaitFrames(1) end
Run.KeyUp(Key.S)
Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the walk to be broken off")
local brokenAt = Time.RealNow
while Time.RealNow - brokenAt < 3 do
    assert(not views:InShow("TalkDialogPanel"), "a walk broken off far from the elder opened his talk")
    Run.WaitFrames(1)
end
print("a walk broken off opens no talk")

Run.Click(CELL)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to start")
Run.WaitUntil(function() return #line.Paths > 1 end, steps.AWHILE, "the route on the mini map")
print(("the route on the mini map has %d dots"):format(#line.Paths))

Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
local elder = UnitObjectManager.Instance():FindUnitObjectByConfigId(ELDER)
local distance = Vector3.Distance(elder.Transform.Position, role.Transform.Position)
-- In front of him, his body and the player's apart, and near enough to talk.
assert(distance > 1.2 and distance < 3, ("the player stopped %.1f m from the elder"):format(distance))
Run.WaitUntil(function() return #line.Paths == 0 end, steps.AWHILE, "the route to go")
print("the tracker walked the player to the elder")

-- The quest taken up: a second after its row arrives, the tracker's cell flashes for a second and a half.
Run.Click("TalkDialogPanel/Band/Answer")
Run.WaitUntil(function()
    local held = QuestData.GetOneServerData(QUEST)
    return held and held.taskState == DOING
end, steps.AWHILE, "the quest taken up")
Run.WaitUntil(function() return SceneObject.Find(CELL .. "/updateEffect") end, steps.AWHILE, "the cell's flash")
Run.WaitFrames(3)
steps.Screenshot("build/tracker_walk/quest-taken.png")
Run.WaitUntil(function() return not SceneObject.Find(CELL .. "/updateEffect") end, steps.AWHILE, "the flash to end")
print("the tracker's cell flashed for the quest taken up")
Run.Quit(0)
