-- The camera's films as a player meets them: a skill's camera animation that swings round the player, and the dialogue
-- focus on Elder Haru with the background out of focus. Returns a function of a shot, which takes the pictures
-- "world-film" (the swing half-way) and "world-dialogue".
local HARU = 20001
local AWHILE = 30

return function(shot)
    local cameras = CameraManager.Instance()
    local role = UnitObjectManager.Instance().mRoleObject
    local start = role.Position
    cameras:StartCameraAnimation("1,90", role)
    Run.WaitUntil(function() return cameras.IsCameraAnimation and cameras.mCameraAnimationGo end, AWHILE,
                  "the camera film to start")
    -- Half-way along its arc the rig has come round to the player's side.
    Run.WaitUntil(function()
        local rig = cameras.mCameraAnimationGo
        return rig and rig.Transform.Position.x > start.x + 2
    end, AWHILE, "the camera film to swing half-way")
    shot("world-film")
    Run.WaitUntil(function() return not cameras.IsCameraAnimation end, AWHILE, "the camera film to end")

    -- As a dialogue does, the elder steps onto the "Talk" layer, which the focus shows alone among the units.
    local haru = UnitObjectManager.Instance():FindNearestUnitObjectByConfigId(HARU)
    -- The smithy stands from z 8 on, at his back; where the server keeps him still, he stands clear of it, and the
    -- focus puts the camera on the open ground before him.
    Run.WaitUntil(function() return haru.Position.z < 7 end, AWHILE, "the elder to stand clear of the smithy")
    local layer = haru.ModelObject.Layer
    cameras:SetOneNpcLayer(HARU, "Talk")
    cameras:FocusNPC(HARU, Vector3(0.45, 1.55, -2.3), Vector3(6, 0, 0), false, false)
    local field = Camera.Main.Object:AddComponent(KotrelDepthOfField)
    field.mEabled = true
    field.focalDistance = 2.4
    field.farBlurScale = 8
    field.downSample = 2
    field.sampleScale = 2
    Run.WaitFrames(3)
    -- The elder walks his round: framed again as the picture is taken, he faces the camera.
    cameras:FocusNPC(HARU, Vector3(0.45, 1.55, -2.3), Vector3(6, 0, 0), false, false)
    shot("world-dialogue")
    SceneObject.Destroy(field)
    cameras:FocusNPC(0, Vector3(0, 0, 0), Vector3(0, 0, 0), false, false)
    GameTools.SetLayer(haru.ModelObject.Transform, layer)
    Run.WaitFrames(2)
end
