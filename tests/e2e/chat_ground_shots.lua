-- ./play --offscreen --script tests/e2e/chat_ground_shots.lua --pictures DIR: the main screen by day with the chat box
-- low on the left, and the chat window open over the scene. The log gives each one's box on the screen, from the
-- lower left, so that a picture shows whether the village reads through their grounds.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Grounder")
assert(Run.Dev("time?to=day&fade=0"), "day")
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local function report(what, path)
    local box = steps.ScreenBox(Run.Find(path, steps.AWHILE):GetComponent("RectTransform"), ui)
    print(("%s: [%.0f %.0f %.0f %.0f] of %d x %d"):format(what, box[1], box[2], box[3], box[4], Screen.Width,
        Screen.Height))
end
Run.WaitSeconds(2)
report("chat box", "ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView")
Run.Shot("chat-box")
Run.Click("ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView")
Run.Find("ChatMainPanel/content/LC/ChatMainLeftPanel", steps.AWHILE)
Run.WaitFrames(10)
report("chat window", "ChatMainPanel/content/LC/ChatMainLeftPanel")
Run.Shot("chat-window")
Run.Quit()
