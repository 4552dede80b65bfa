-- Names the scene that the player is in, and starts its music, which the scripts alone do.
function start()
    local scene = GameSceneManager.Instance()
    self:GetChildText("Frame/Place").Text = scene.SceneName
    local row = GameData.GetSceneInfo(scene.SceneId)
    if row and row.mBgm ~= 0 then AudioEventManager.Instance():PlaySceneBGM(row.mBgm) end
end
