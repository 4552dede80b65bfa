-- What a few panels say and show. The login screen: Escape, outside the name, asks whether to leave the game, Escape
-- again withdraws the question, and its Leave button asks the same. In the village: "Get up" is dimmed while nobody
-- holds the player and its tap says why; the quests window tells a player without quests where they come from; the
-- chat box shows whole lines only, when a line of two rows among the others would leave its top line cut. Back at
-- the login screen, as after a lost connection, OK to the question ends the client with status 0. TEXTS_PICTURES
-- names a folder for pictures of each.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local BOX = "MessageBoxPanel"
local WORLD = 11
local GET_UP = "JoyStickPanel/RB/RB/SkillResum"
local QUEST_TAB = "MainLeftPanel/content/LT/ShortCut/SCLeft/Task"
local TRACKER_EMPTY = "content/LT/ShortCut/SCRight/Task/TaskView/Empty"
local VIEWPORT = "ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView/Viewport"
local ROWS = VIEWPORT .. "/Content/ChatContent"
local pictures = os.getenv("TEXTS_PICTURES")
local views = GUIManager.Instance()

local function picture(name)
    if not pictures then return end
    Run.WaitFrames(3)
    Run.Screenshot(pictures .. "/" .. name .. ".png")
end

local function asking() return views:InShow(BOX) end
local function askedByEscape(what)
    Run.Press(Key.Escape, 1)
    Run.WaitUntil(asking, steps.AWHILE, "the question " .. what)
    local info = Run.Find(BOX .. "/Window/Info"):GetComponent("TextLabel").Text
    if info ~= "Leave the game?" then error("the box asks " .. info) end
end
local function withdrawnByEscape(what)
    Run.Press(Key.Escape, 1)
    Run.WaitUntil(function() return not views:HasView(BOX) end, steps.AWHILE, "the question to be withdrawn " .. what)
end

-- The login screen.
Run.Find("LoginPanel", 60)
steps.AfterTheIntro()
Run.WaitFrames(2)
askedByEscape("on the login screen")
picture("login-question")
withdrawnByEscape("on the login screen")
Run.Click("LoginPanel/Leave")
Run.WaitUntil(asking, steps.AWHILE, "the question of the Leave button")
Run.Click(BOX .. "/Window/Cancel")
Run.WaitUntil(function() return not views:HasView(BOX) end, steps.AWHILE, "Cancel to close the question")
if not Run.Find("LoginPanel") then error("Cancel left the login screen") end
print("the login screen asks whether to leave, by Escape and by its button")

steps.IntoTheVillage("Suzu")

-- "Get up", with nobody holding the player.
local group = Run.Find(GET_UP):GetComponent("CanvasGroup")
Run.WaitUntil(function() return group.Alpha < 1 end, steps.AWHILE, "Get up to dim")
print(("Get up shows dimmed, at %.2f, while nobody holds the player"):format(group.Alpha))
picture("get-up")

-- The quests window, with the tracker's quests and without.
local function questsWindowSays()
    Run.WaitUntil(function()
        if not views:InShow("QuestPanel") then Run.Click(QUEST_TAB) end
        return views:InShow("QuestPanel")
    end, steps.AWHILE, "the quests window")
    local text = Run.Find("QuestPanel/Window/Text"):GetComponent("TextLabel").Text
    return text
end
local function closeQuestsWindow()
    Run.Click("QuestPanel/Window/Close")
    Run.WaitUntil(function() return not views:HasView("QuestPanel") end, steps.AWHILE, "the quests window to close")
end
-- The tracker's line in place of its list, which shows only while it lists nothing, and so is not found by its path.
local empty = views:GetView("MainLeftPanel").ViewObject.Transform:Find(TRACKER_EMPTY).Object
Run.WaitUntil(function() return not empty.ActiveSelf end, steps.AWHILE, "the tracker's quests")
local withQuests = questsWindowSays()
if not withQuests:find("Tap a quest on the left", 1, true) then error("with quests the window says " .. withQuests) end
closeQuestsWindow()
-- The tracker as it is once every quest is done: its line in place of the list.
empty:SetActive(true)
local without = questsWindowSays()
if without:find("Tap a quest", 1, true) then error("without quests the window says " .. without) end
print("without quests the window says: " .. without)
picture("no-quests")
closeQuestsWindow()
empty:SetActive(false)

-- The chat box: a line of two rows among five of one, four of which come after it, so that the box's foot holds
-- four whole lines whatever else it is told.
local lines = { "first of the short lines", "a line long enough to take two rows of the chat box, as a player's may do",
    "second short line", "third short line", "fourth short line", "fifth short line" }
for _, line in ipairs(lines) do ChatSend(WORLD, line) end
Run.WaitUntil(function() return steps.ChatBoxCell("fifth short line") end, steps.AWHILE, "the lines in the box")
local viewport = Run.Find(VIEWPORT).Transform
local function rowsInView()
    local top, scale = viewport.Position.y, viewport.WorldScale.y
    local cut, hidden, shown = 0, 0, 0
    local grid = Run.Find(ROWS).Transform
    for index = 0, grid.ChildCount - 1 do
        local row = grid:GetChild(index)
        local above = (row.Position.y - top) / scale
        local whole = row.Object.ActiveSelf and row:GetChild(0).LocalScale.x ~= 0
        if above > 0.5 and above < row.Size.y then
            if whole then cut = cut + 1 else hidden = hidden + 1 end
        elseif whole and above <= 0.5 then
            shown = shown + 1
        end
    end
    return cut, hidden, shown
end
local cut, hidden, shown
Run.WaitUntil(function()
    cut, hidden, shown = rowsInView()
    return cut == 0 and shown >= 4
end, steps.AWHILE, "no line cut by the box's top")
print(("the box shows %d whole lines, and %d cut by its top are left out"):format(shown, hidden))
picture("chat-box")

-- Back at the login screen, as after a lost connection; OK leaves.
NetManager.Instance():Back2LoginPanel()
Run.Find("LoginPanel", steps.AWHILE)
steps.AfterTheIntro()
Run.WaitFrames(2)
picture("login-again")
askedByEscape("after the village")
print("OK leaves the game")
Run.Click(BOX .. "/Window/OK")
-- The client ends before this wait does.
Run.WaitSeconds(steps.AWHILE)
error("the client is still running after OK")
