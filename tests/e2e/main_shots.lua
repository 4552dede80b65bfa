-- Pictures of the main screen, named "main-": in the meadow's fight, with the own status, the target frame and the
-- mini map of the meadow; then the quest in hand tapped in the tracker and walked to along the route that the mini
-- map draws. Returns a function of the tour's shot.
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/ListItem"
local LINE = "MiniMapPanel/content/RT/MiniMap/Mask/Bg/Map/NpcContent/GuideLine"

return function(shot)
    shot("main-fight")
    local role = UnitObjectManager.Instance().mRoleObject
    local own = NetManager.Instance().GameClient:GetCurrentPlayer()
    Run.WaitUntil(function() return own:QueryPropInt("Dead") == 0 end, 60, "the player on his feet")
    local line = Run.Find(LINE, 10):GetComponent("GuidePathLine")
    Run.Find(CELL, 30)
    -- A tap while an attack plays does nothing, so the tracker is tapped until the walk starts.
    local walking = pcall(Run.WaitUntil, function()
        if role.IsFindingPath and #line.Paths > 1 then return true end
        Run.Click(CELL)
        Run.WaitSeconds(0.5)
        return role.IsFindingPath and #line.Paths > 1
    end, 60, "a walk from the tracker")
    if not walking then return print("the tracker's quest starts no walk: no picture of it") end
    -- Near its end, in the open before the quest's NPC, with the rest of the route on the mini map.
    local goal = FindPathManager.Instance().mCurrFindPathInfo.pos
    Run.WaitUntil(function()
        local at = role.Transform.Position
        return not role.IsFindingPath or math.sqrt((at.x - goal.x) ^ 2 + (at.z - goal.z) ^ 2) < 4
    end, 60, "the walk near its end")
    shot("main-walk")
end
