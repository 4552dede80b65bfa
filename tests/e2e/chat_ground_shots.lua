-- ./play --offscreen --script tests/e2e/chat_ground_shots.lua --pictures DIR: the main screen by day with the chat box
-- low on the left, the chat window open over the scene, and after a fight the coins of a fallen boar laid on the
-- ground under the box. The log gives each one's box on the screen, from the lower left, so that a picture shows
-- whether the village, a coin or its ring reads through their grounds.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Grounder")
assert(Run.Dev("time?to=day&fade=0"), "day")
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local BOX = "ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView"
local function report(what, path)
    local box = steps.ScreenBox(Run.Find(path, steps.AWHILE):GetComponent("RectTransform"), ui)
    print(("%s: [%.0f %.0f %.0f %.0f] of %d x %d"):format(what, box[1], box[2], box[3], box[4], Screen.Width,
        Screen.Height))
end
Run.WaitSeconds(2)
report("chat box", BOX)
Run.Shot("chat-box")
Run.Click(BOX)
Run.Find("ChatMainPanel/content/LC/ChatMainLeftPanel", steps.AWHILE)
Run.WaitFrames(10)
report("chat window", "ChatMainPanel/content/LC/ChatMainLeftPanel")
Run.Shot("chat-window")
Run.Click("ChatMainPanel/content/LC/ChatMainLeftPanel/Close")
Run.WaitUntil(function() return not GUIManager.Instance():InShow("ChatMainPanel") end, steps.AWHILE,
    "the chat window to close")

assert(Run.Dev("still_meadow?on=1"), "the meadow still")
dofile(here .. "fight_shots.lua")(function() end)
local drops = ItemPickUpManager.Instance()
Time.SetScale(1)
Run.WaitUntil(function()
    steps.KeepDrops()
    for _, coin in ipairs(drops.StaticList) do
        if not coin.bPickup and coin.Object.ActiveSelf then return true end
    end
    return false
end, steps.AWHILE, "the coins on the ground")
Time.SetScale(0)
-- Where the middle of the box meets the ground that the player stands on, as the camera looks.
local box = steps.ScreenBox(Run.Find(BOX):GetComponent("RectTransform"), ui)
local ray = CameraManager.Instance().mCurrentCamera:ScreenPointToRay(Vector2((box[1] + box[3]) / 2, (box[2] + box[4]) / 2))
local ground = UnitObjectManager.Instance().mRoleObject.Position.y
assert(ray.direction.y < 0, "the camera looks down at the ground under the box")
local under = ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y)
for _, coin in ipairs(drops.StaticList) do
    if not coin.bPickup and coin.Object.ActiveSelf then coin.Transform.Position = under end
end
for _ = 1, 10 do
    steps.KeepDrops()
    Run.WaitFrames(1)
end
print(("coins laid at %.1f, %.1f, %.1f under the chat box"):format(under.x, under.y, under.z))
Run.Shot("chat-box-over-coins")
Time.SetScale(1)
Run.Dev("still_meadow?on=0")
Run.Quit()
