-- Starts the scene's music, which the scripts alone do, opens the pointers to the scene's jump points and has the
-- Menu button open the settings; the compiled panel draws the map. Its "Garb" button opens the dressing room, with the
-- camera turned to the ninja's front.
local DRESSING_ROOM = "ShizhuangPanel"

local function dressingRoom()
    local views = GUIManager.Instance()
    if views:HasView(DRESSING_ROOM) then return end
    CameraManager.Instance():ChangeFahionCameraMode()
    views:CreateView(DRESSING_ROOM)
end

-- Auto-battle switched on with no monster within its reach waits for one: the player is told so, rather than left
-- to wonder why nothing happens.
local function onAutoFight()
    local player = UnitObjectManager.Instance().mRoleObject
    if not player or not player.Transform then return end
    local reach = AutoFightComponent.GetSearchRadius(GameSceneManager.Instance().SceneModel)
    local near = UnitObjectManager.Instance():GetEnemysInCircle(player, player.Transform.Position, Vector3(0, 0, 0),
        reach, 0, true)
    if #near == 0 then
        ClientEventManager.Instance():DispatchEvent(ClientEventDefine.TipsPanel_ShowTip,
            "No monster is near: auto-battle waits until one comes within reach.")
    end
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.AutoFight_True, onAutoFight)
end

function start()
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.AutoFight_True, onAutoFight)
    GUIEventListener.Get(self:GetChildGameObject("content/RT/Btns/BtnGarb")).onClick = dressingRoom
    local scene = GameSceneManager.Instance()
    local row = GameData.GetSceneInfo(scene.SceneId)
    if row and row.mBgm ~= 0 then AudioEventManager.Instance():PlaySceneBGM(row.mBgm) end
    GUIManager.Instance():CreateView("JumpLocationPointerPanel")
    local settings = self:GetChildGameObject("content/RT/Btns/BtnSettings")
    if settings then
        GUIEventListener.Get(settings).onClick = function() GUIManager.Instance():CreateView("SettingPanel") end
    end
end
