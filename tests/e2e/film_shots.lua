-- The camera's films as a player meets them: a skill's camera animation that swings round the player, and the dialogue
-- focus of Elder Haru's talk with the background out of focus. Returns a function of a shot, which takes the pictures
-- "world-film" (the swing half-way) and "world-dialogue".
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local HARU, QUEST = 20001, 2001
-- Open ground east of where the shrine path leaves the square, south of the store, where the film's swing (up to 3.4 m
-- before the player and 3 m to his east) passes nothing that would fill the lens, and more than the film's 4.5 m from
-- Kenta's circle south of the tea house: on the path, 1.5 m from it, he came round behind the player during the
-- swing, his body at the player's back and his plate on the player's.
local FILM_X, FILM_Z = 3.5, -8.5
local TALK = "TalkDialogPanel"
local AWHILE = 30

return function(shot)
    local cameras = CameraManager.Instance()
    local role = steps.Role()
    steps.WalkTo(FILM_X, FILM_Z, "the player on open ground for the film")
    Run.WaitFrames(10)
    -- The smith walks a circle round the well a few metres west: the film waits until he is on its far side, and no
    -- one else but the crate and the bench stands near, so that no passer-by fills the lens as it swings.
    local own = role.Ident:ToString()
    local function crowded()
        for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
            if unit.Ident:ToString() ~= own and unit.ModelObject and not steps.PROPS[unit.ConfigId] and
                steps.Flat(unit.ModelObject.Transform.Position, role.Position) < 4.5 then
                return unit
            end
        end
    end
    if not pcall(Run.WaitUntil, function() return not crowded() end, steps.AWHILE, "the film's ground to clear") then
        local unit = crowded()
        print(("the unit %s stays near the film"):format(unit and tostring(unit.ConfigId) or "?"))
    end
    local start = role.Position
    cameras:StartCameraAnimation("1,90", role())
    Run.WaitUntil(function() return cameras.IsCameraAnimation and cameras.mCameraAnimationGo end, AWHILE,
                  "the camera film to start")
    -- Half-way along its arc the rig has come round to the player's side.
    Run.WaitUntil(function()
        local rig = cameras.mCameraAnimationGo
        return rig and rig.Transform.Position.x > start.x + 2
    end, AWHILE, "the camera film to swing half-way")
    shot("world-film")
    Run.WaitUntil(function() return not cameras.IsCameraAnimation end, AWHILE, "the camera film to end")

    -- The elder's talk, opened as a tap on him opens it, with the quest that he offers; its focus puts the camera on
    -- him alone, and the talk box hides the main screen. The picture adds the blur of the background.
    local haru = UnitObjectManager.Instance():FindNearestUnitObjectByConfigId(HARU)
    -- The smithy stands from z 8 on, at his back; where the server keeps him still, he stands clear of it, and the
    -- focus puts the camera on the open ground before him.
    Run.WaitUntil(function() return haru.Position.z < 7 end, AWHILE, "the elder to stand clear of the smithy")
    local offered = QuestData.GetOneCanAcceptByID(QUEST)
    IView.SetUIData(TALK, TalkDialogPanelData(0, 0, HARU, offered and QuestData.GetQuestItem(QUEST), offered))
    GUIManager.Instance():CreateView(TALK)
    local views = GUIManager.Instance()
    Run.WaitUntil(function() return views:InShow(TALK) end, AWHILE, "the elder's talk")
    local field = Camera.Main.Object:AddComponent(KotrelDepthOfField)
    field.mEabled = true
    field.focalDistance = 2.4
    field.farBlurScale = 8
    field.downSample = 2
    field.sampleScale = 2
    Run.WaitFrames(10)
    shot("world-dialogue")
    SceneObject.Destroy(field)
    -- Farewell: the quest stays on offer for the quest's own pictures.
    views:DestroyView(TALK)
    Run.WaitUntil(function() return not views:InShow(TALK) end, AWHILE, "the talk to close")
    Run.WaitFrames(2)
end
