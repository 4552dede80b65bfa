-- A tap on Elder Haru, as a finger would, walks the player to him and opens his talk with the quest that he offers;
-- the player stops beside him, not in him. The quest's own walk to him, as the tracker starts it, stops before him too.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Haruto")

local ELDER = 20001
-- Metres off the camera's line through the player at which a villager shows beside him: a body's room.
local IN_SIGHT = 0.8
local role = UnitObjectManager.Instance().mRoleObject
local views = GUIManager.Instance()
local events = ClientEventManager.Instance()

-- Stands a few metres before the NPC, faces him and taps his chest, again as a player would while a tap misses one
-- who walks about. The talk must open with the player beside him: within `reach` metres of where he stands by then.
local function tap(npc, what, reach)
    steps.Walk(npc.Position + Vector3(-3, 0, -3), "the player before " .. what)
    local picked = false
    local function onClick(unit) picked = picked or (unit and unit.ConfigId == npc.ConfigId) end
    events:AddEventListener(ClientEventDefine.ClickNpc, onClick)
    for _ = 1, 8 do
        role:Turn2Target(npc.Position)
        Run.WaitFrames(3)
        local point = Camera.Main:WorldToScreenPoint(npc.Position + Vector3(0, 1.1, 0))
        Run.Tap(point.x, point.y)
        Run.WaitFrames(3)
        if picked then break end
    end
    events:RemoveEventListener(ClientEventDefine.ClickNpc, onClick)
    assert(picked, "no tap picked " .. what)
    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, what .. "'s talk")
    local near = steps.Flat(role.Position, npc.Position)
    assert(near > 0.9 and near < reach, ("the talk opened %.2f m from %s"):format(near, what))
    return SceneObject.Find("TalkDialogPanel/Band/Words"):GetComponent("TextLabel").Text
end

local elder = steps.ShownUnit(ELDER, "the elder")
local words = tap(elder, "the elder", 2.5)
assert(SceneObject.Find("TalkDialogPanel/Band/Answer").ActiveSelf, "the elder's talk offers no answer: " .. words)
assert(SceneObject.Find("TalkDialogPanel/Band/Answer/Text"):GetComponent("TextLabel").Text == "Accept",
       "the elder's talk does not offer his quest")
print("the elder's talk opened on a tap: " .. words)
-- The talk clears the main screen, and the focus, which leaves the player out of its picture, takes her plate along;
-- both come back as the talk closes.
local MAIN_SCREEN = {"JoyStickPanel", "MainLeftPanel/content/LT/ShortCut", "MainLeftPanel/content/LT/Image",
                     "MainPanel/content", "MiniMapPanel/content", "ChatPanel/content"}
local function mainScreenShows(shows)
    for _, path in ipairs(MAIN_SCREEN) do
        local alpha = SceneObject.Find(path):GetComponent("CanvasGroup").Alpha
        if (alpha > 0) ~= shows then return false, path end
    end
    return true
end
local function ownPlateShows() return role.HudComponent.mShow end
-- The screen fades out and back in over a few tenths of a second, which a loaded client may draw in few frames.
local function settlesTo(shows, what)
    pcall(Run.WaitUntil, function() return (mainScreenShows(shows)) and ownPlateShows() == shows end, steps.AWHILE,
          what)
end
settlesTo(false, "the talk to clear the main screen")
local cleared, stays = mainScreenShows(false)
assert(cleared, "the talk leaves " .. tostring(stays) .. " on the screen")
assert(not ownPlateShows(), "the player's plate hangs in the talk's picture without her")
Run.Click("TalkDialogPanel/Band/Close")
Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk to close")
settlesTo(true, "the main screen to come back after the talk")
local restored, gone = mainScreenShows(true)
assert(restored, "after the talk " .. tostring(gone) .. " stays away")
assert(ownPlateShows(), "the player's plate stays away after the talk")

-- From the square, and from behind his house, where the route bends round its corner to come up to him.
for _, from in ipairs({ Vector3(-4, 0, -4), Vector3(3, 0, 4) }) do
    steps.Walk(elder.Position + from, "the player away from the elder")
    QuestManager.Instance():ExcutTask(QuestData.GetOneCanAcceptByID(2001))
    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE,
        "the elder's talk at the walk's end")
    local walked = steps.Flat(role.Position, elder.Position)
    local said = ("the quest's walk from %+.0f, %+.0f ended %.2f m from the elder"):format(from.x, from.z, walked)
    assert(walked > 1.2 and walked < 2, said)
    print(said)
    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk to close")
    -- Back behind the player, the camera shows the elder beside him, not behind his back with his hat round the
    -- player's head: a body's room or more off the line from the lens through the player.
    steps.CameraSettled()
    local lens, at, him = Camera.Main.Object.Transform.Position, role.Position, elder.Position
    local dx, dz = at.x - lens.x, at.z - lens.z
    local off = math.abs((him.x - lens.x) * dz - (him.z - lens.z) * dx) / math.sqrt(dx * dx + dz * dz)
    local seen = ("after the walk from %+.0f, %+.0f the elder stands %.2f m off the camera's line through the player")
        :format(from.x, from.z, off)
    assert(off >= IN_SIGHT, seen)
    print(seen)
end

-- A talk that opens while a script has the camera's pick registry hide the elder still frames him, and he shows in
-- its picture.
local cameras = CameraManager.Instance()
CameraPickManager.OnEnter(elder.Ident:GetHashCode(), elder)
assert(not elder.SelfVisible, "the camera's pick does not hide the elder")
IView.SetUIData("TalkDialogPanel", TalkDialogPanelData(0, 0, ELDER, nil, nil))
views:CreateView("TalkDialogPanel")
Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk with the hidden elder")
Run.WaitFrames(10)
assert(cameras.InActAnimation, "the talk with the elder whom the camera hid holds no focus")
assert(Vector3.Distance(Camera.Main.Object.Transform.Position, elder.Position) < 4,
       "the talk's camera stands away from the elder whom the camera hid")
local layer = elder.ModelObject.Layer
assert(elder.SelfVisible and (Camera.Main.cullingMask >> layer) & 1 == 1,
       "the talk's camera does not draw the elder whom it hid (layer " .. layer .. ")")
Run.Click("TalkDialogPanel/Band/Close")
Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk to close again")

Run.Quit(0)
