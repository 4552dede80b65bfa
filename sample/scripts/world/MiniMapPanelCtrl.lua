-- Starts the scene's music, which the scripts alone do, and opens the pointers to the scene's jump points; the
-- compiled panel draws the map. Its "Garb" button opens the dressing room, with the camera turned to the ninja's front.
local DRESSING_ROOM = "ShizhuangPanel"

local function dressingRoom()
    local views = GUIManager.Instance()
    if views:HasView(DRESSING_ROOM) then return end
    CameraManager.Instance():ChangeFahionCameraMode()
    views:CreateView(DRESSING_ROOM)
end

function start()
    GUIEventListener.Get(self:GetChildGameObject("content/RT/Btns/BtnGarb")).onClick = dressingRoom
    local scene = GameSceneManager.Instance()
    local row = GameData.GetSceneInfo(scene.SceneId)
    if row and row.mBgm ~= 0 then AudioEventManager.Instance():PlaySceneBGM(row.mBgm) end
    GUIManager.Instance():CreateView("JumpLocationPointerPanel")
end
