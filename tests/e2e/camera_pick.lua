-- A unit that stands between the camera and the player hides until it steps aside: with Elder Haru at her back, the
-- camera behind her has him before its lens, and he goes; once she turns to face him, he is there again.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Kaede")

local ELDER = 20001
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()

local elder = steps.ShownUnit(ELDER, "the elder")
-- Two and a half metres before him, toward the crossing.
local stand = elder.Position + Vector3(-1.8, 0, -1.8)
steps.Walk(stand, "the walk before the elder")

local function face(toward)
    role:Turn2Target(toward)
    Run.WaitFrames(3)
    cameras:ResetCameraDir()
end
face(stand + (stand - elder.Position))
Run.WaitUntil(function() return not elder.SelfVisible end, 30, "the elder behind the player to hide")
assert(elder.ModelObject.Layer ~= elder.Layer, "the hidden elder's model is still drawn")
print("the elder between the camera and the player hides")
face(elder.Position)
Run.WaitUntil(function() return elder.SelfVisible end, 30, "the elder before the player to show again")
assert(elder.ModelObject.Layer == elder.Layer, "the elder's model stays hidden")
print("the elder shows again once the player faces him")
Run.Quit(0)
