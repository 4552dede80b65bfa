-- ./play --offscreen --script tests/e2e/crowd_shots.lua: pictures of the crowded places of the village, named
-- "crowd-", in build/crowd/: where the quest's walk to Elder Haru ends, the camera with a house at the player's back,
-- near and zoomed out, and the elder and the smith between the camera and the player.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Aiko")

local QUEST, ELDER, SMITH = 2001, 20001, 20002
local units = UnitObjectManager.Instance()
local role = units.mRoleObject
local cameras = CameraManager.Instance()
local function where(v) return ("(%.2f, %.2f, %.2f)"):format(v.x, v.y, v.z) end

local function shot(name)
    Run.WaitFrames(3)
    Run.Screenshot("build/crowd/" .. name .. ".png")
end

local function walkTo(at) steps.Walk(at, "the walk to " .. tostring(at)) end

-- The camera straight behind the player, who faces `toward`.
local function lookToward(toward)
    role:Turn2Target(toward)
    Run.WaitFrames(5)
    cameras:ResetCameraDir()
    cameras:ResetCamera()
    Run.WaitSeconds(1.5)
end

-- The picture `name` from `at`, with the camera straight behind the player, who faces `toward`.
local function shotFrom(at, toward, name)
    walkTo(at)
    lookToward(toward)
    print("crowd: camera at " .. where(Camera.Main.Object.Transform.Position))
    shot(name)
end

Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the quest")
local elder = Run.WaitUntil(function()
    local unit = units:FindUnitObjectByConfigId(ELDER)
    return unit and unit.HudComponent and unit
end, steps.AWHILE, "the elder")
Run.WaitSeconds(1)

-- The quest's own walk to the elder, as the tracker starts it; the talk opens on arrival and is closed again.
walkTo(Vector3(0, 0, 0))
QuestManager.Instance():ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE, "the talk")
Run.Click("TalkDialogPanel/Band/Close")
Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, steps.AWHILE, "the close")
Run.WaitSeconds(1.5)
print(("crowd: the walk ended %.2f m from the elder"):format(steps.Flat(role.Position, elder.Position)))
shot("crowd-elder")

-- Before the smithy's door, facing away from it: the camera behind the player has the wall at its back.
shotFrom(Vector3(4.6, 0, 8.4), Vector3(-4, 0, 2), "crowd-wall")
shotFrom(Vector3(-4.6, 0, 12.6), Vector3(4, 0, 14), "crowd-wall-elder-house")

-- Zoomed out as far as a pinch goes, with a red roof behind the player.
cameras.SetMultFiguresZoom = true
for _ = 1, 100 do cameras:SetCameraSize(-0.15) end
shotFrom(Vector3(8, 0, -7.4), Vector3(8, 0, -20), "crowd-roof-store")
shotFrom(Vector3(-4.8, 0, 10), Vector3(10, 0, 10), "crowd-roof-elder-house")
-- The same from higher up, as a camera that looks down on the player, over the store's red roof.
local pitch = cameras.mCameraAngle
for _, high in ipairs { 25, 40 } do
    cameras.mCameraAngle = high
    shotFrom(Vector3(8, 0, -7.4), Vector3(8, 0, -20), "crowd-roof-high-" .. high)
end
cameras.mCameraAngle = pitch
for _ = 1, 100 do cameras:SetCameraSize(0.15) end
cameras.SetMultFiguresZoom = false

-- The elder at the player's back, between her and the camera.
walkTo(elder.Position + Vector3(-1.8, 0, -1.8))
lookToward(role.Position + (role.Position - elder.Position))
shot("crowd-elder-behind")

-- The smith behind the player's back, between her and the camera.
local smith = units:FindUnitObjectByConfigId(SMITH)
if smith then
    local at = smith.Position
    local away = Vector3(at.x, 0, at.z) + Vector3(2, 0, 0)
    walkTo(away)
    at = smith.Position
    lookToward(role.Position + (role.Position - Vector3(at.x, role.Position.y, at.z)))
    print(("crowd: smith %.2f m behind"):format(steps.Flat(role.Position, smith.Position)))
    shot("crowd-smith")
end
Run.Quit(0)
