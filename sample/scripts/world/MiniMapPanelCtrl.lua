-- Starts the scene's music, which the scripts alone do, and opens the pointers to the scene's jump points; the
-- compiled panel draws the map.
function start()
    local scene = GameSceneManager.Instance()
    local row = GameData.GetSceneInfo(scene.SceneId)
    if row and row.mBgm ~= 0 then AudioEventManager.Instance():PlaySceneBGM(row.mBgm) end
    GUIManager.Instance():CreateView("JumpLocationPointerPanel")
end
