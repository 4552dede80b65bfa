-- Escape closes what is open over the village and asks nothing: the settings; the dressing room opened over the chat
-- window and the settings, which moves both off the screen while it is open, and all three with one Escape. With
-- nothing open Escape asks whether to leave the game; Escape again withdraws the question, and OK leaves: the client
-- ends by itself, with status 0. QUIT_PICTURES names a folder for a picture of the question.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local dressing = dofile(here .. "dressing_steps.lua")
local BOX = "MessageBoxPanel"
local CHAT, SETTINGS, ROOM = "ChatMainPanel", "SettingPanel", "ShizhuangPanel"
local CHAT_BOX = "ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView"

steps.IntoTheVillage("Tomo")
local views = GUIManager.Instance()
local function asking() return views:InShow(BOX) end
local function offScreen(path) return Run.ScreenPointOf(Run.Find(path)).x > Screen.Width end
local function closedByEscape(names, what)
    Run.Press(Key.Escape, 1)
    Run.WaitUntil(function()
        for _, name in ipairs(names) do
            if views:HasView(name) then return false end
        end
        return true
    end, steps.AWHILE, what)
    Run.WaitFrames(3)
    if views:HasView(BOX) then error("Escape over " .. what .. " asked to leave the game") end
end

Run.Click("MiniMapPanel/content/RT/Btns/BtnSettings")
Run.WaitUntil(function() return views:InShow(SETTINGS) end, steps.AWHILE, "the settings")
closedByEscape({ SETTINGS }, "the settings")
print("Escape closes the settings")

Run.WaitUntil(function() return steps.ChatBoxCell("Welcome to the village, Tomo") end, steps.AWHILE,
              "the welcome in the box")
Run.Click(CHAT_BOX)
Run.WaitUntil(function() return views:InShow(CHAT) end, steps.AWHILE, "the chat window")
Run.Click("MiniMapPanel/content/RT/Btns/BtnSettings")
Run.WaitUntil(function() return views:InShow(SETTINGS) end, steps.AWHILE, "the settings over the chat window")
dressing.Open()
for _, path in ipairs { CHAT .. "/content", SETTINGS .. "/Window", "MiniMapPanel/content" } do
    if not offScreen(path) then error(path .. " shows in the dressing room") end
end
print("the dressing room moves the chat window, the settings and the main screen off the screen")
closedByEscape({ ROOM, SETTINGS, CHAT }, "the dressing room, the settings and the chat window")
if offScreen("MiniMapPanel/content") then error("the main screen stays off the screen after the dressing room") end
print("Escape closes the dressing room and the windows under it, and the main screen comes back")

Run.Press(Key.Escape, 1)
Run.WaitUntil(asking, steps.AWHILE, "the question")
local info = Run.Find(BOX .. "/Window/Info"):GetComponent("TextLabel").Text
assert(info == "Leave the game?", "the box asks " .. info)
print("Escape asks: " .. info)

Run.Press(Key.Escape, 1)
Run.WaitUntil(function() return not views:HasView(BOX) end, steps.AWHILE, "the question to be withdrawn")
print("Escape again withdraws it")

Run.Press(Key.Escape, 1)
Run.WaitUntil(asking, steps.AWHILE, "the question again")
Run.WaitFrames(3)
local pictures = os.getenv("QUIT_PICTURES")
if pictures then Run.Screenshot(pictures .. "/quit-question.png") end
print("OK leaves the game")
Run.Click(BOX .. "/Window/OK")
-- The client ends before this wait does.
Run.WaitSeconds(steps.AWHILE)
error("the client is still running after OK")
