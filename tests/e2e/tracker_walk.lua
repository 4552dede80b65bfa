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

-- The cell takes a tap wherever its lines are drawn, the step's line too, which wraps onto a second row: each line's
-- text lies on the cell's ground, which is what takes the taps, and a tap near each corner of its text runs the quest.
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local events = ClientEventManager.Instance()
local taken = 0
local function onTaken() taken = taken + 1 end
events:AddEventListener(ClientEventDefine.ClickMianLeftPanelItem, onTaken)
local ground = steps.ScreenBox(cell.Transform, ui)
local lines = 0
for _, label in pairs(cell:GetComponentsInChildren("TextLabel")) do
    if label.Object.ActiveInHierarchy and label.PreferredWidth > 0 then
        lines = lines + 1
        -- The text from the top left of its label, as wide as its longest row and as tall as its rows.
        local box = steps.ScreenBox(label.Transform, ui)
        local scale = (box[3] - box[1]) / label.Transform.LocalRect.width
        local right = box[1] + math.min(label.PreferredWidth, label.Transform.LocalRect.width) * scale
        local bottom = box[4] - label.PreferredHeight * scale
        local drawn = ("\"%s\" drawn over x %.0f..%.0f, y %.0f..%.0f"):format(label.Text, box[1], right, bottom, box[4])
        assert(box[1] >= ground[1] and right <= ground[3] and bottom >= ground[2] and box[4] <= ground[4],
               ("%s, off the cell's ground over x %.0f..%.0f, y %.0f..%.0f"):format(drawn, table.unpack(ground)))
        for _, at in ipairs({ { 0.1, 0.2 }, { 0.9, 0.2 }, { 0.1, 0.8 }, { 0.9, 0.8 } }) do
            local before = taken
            local x, y = box[1] + (right - box[1]) * at[1], box[4] - (box[4] - bottom) * at[2]
            Run.Tap(x, y)
            Run.WaitFrames(2)
            assert(taken > before, ("a tap at %.0f, %.0f on %s was not taken"):format(x, y, drawn))
        end
        print("the tracker's cell takes taps across " .. drawn)
    end
end
events:RemoveEventListener(ClientEventDefine.ClickMianLeftPanelItem, onTaken)
assert(lines >= 2, "the tracker's cell shows " .. lines .. " lines")
Run.Quit(0)
