-- Escape in the village asks whether to leave the game; Escape again withdraws the question, and OK leaves: the client
-- ends by itself, with status 0. QUIT_PICTURES names a folder for a picture of the question.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local BOX = "MessageBoxPanel"

steps.IntoTheVillage("Tomo")
local views = GUIManager.Instance()
local function asking() return views:InShow(BOX) end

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
