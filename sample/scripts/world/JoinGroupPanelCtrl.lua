-- The teams window: its button closes it.
function start()
    GUIEventListener.Get(self:GetChildGameObject("Window/Close")).onClick = function()
        GUIManager.Instance():DestroyView("JoinGroupPanel")
    end
end
