-- Names the scene that the player is in.
function start()
    self:GetChildText("Frame/Place").Text = GameSceneManager.Instance().SceneName
end
