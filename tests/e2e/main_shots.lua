-- Pictures of the main screen, named "main-": in the meadow's fight, with the own status, the target frame and the
-- mini map of the meadow; then the quest in hand tapped in the tracker and walked to along the route that the mini
-- map draws. Returns a function of the tour's shot.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
local LINE = "MiniMapPanel/content/RT/MiniMap/Mask/Bg/Map/NpcContent/GuideLine"
-- How far from its end, in metres, the walk's picture may be taken, and how far it is taken at the latest: a loaded
-- client's frames, each of a third of a second of the clock or more, carry the player a metre or two at a time, and
-- a picture taken nearer would find him at the quest's NPC himself, his plate on the player's.
local NEAR_END, NEAREST_END = 8, 5

return function(shot)
    -- A bot's round by the houses beyond the meadow crosses the picture's edge: he is let walk on until his body is
    -- whole.
    steps.BodiesWhole()
    shot("main-fight")
    local role = steps.Role()
    local own = NetManager.Instance().GameClient:GetCurrentPlayer()
    Run.WaitUntil(function() return own:QueryPropInt("Dead") == 0 end, 60, "the player on his feet")
    local line = Run.Find(LINE, 10):GetComponent("GuidePathLine")
    Run.Find(CELL, 30)
    -- A player who fell in the fight stands again in the village, a few steps from the elder, where the walk would
    -- end before the mini map drew its route: the walk starts from the meadow's edge.
    local edge = Vector3(18, 0, 4)
    local function atTheEdge() return Vector3.Distance(role.Transform.Position, edge) < 2 end
    Run.WaitUntil(function()
        if not atTheEdge() and not role.IsFindingPath then
            FindPathManager.Instance():FindPathByLua(5, 0, edge, 0, nil, nil, "", false, ObjID(), true)
        end
        return atTheEdge() and not role.IsFindingPath
    end, 120, "the player at the meadow's edge")
    -- A tap while an attack plays does nothing, so the tracker is tapped again until the walk starts; each tap is
    -- given time to start it on a slow client.
    local walking = pcall(Run.WaitUntil, function()
        if role.IsFindingPath and #line.Paths > 1 then return true end
        Run.Click(CELL)
        return pcall(Run.WaitUntil, function() return role.IsFindingPath and #line.Paths > 1 end, 5, "the walk")
    end, 90, "a walk from the tracker")
    if not walking then return print("the tracker's quest starts no walk: no picture of it") end
    -- Near its end, in the open before the quest's NPC, with the rest of the route on the mini map. He stands ahead
    -- of the player, who walks at him with the camera behind, and his plate comes on the player's at times: the
    -- picture is taken at the first frame from NEAR_END metres on whose plates stand apart, and at NEAREST_END
    -- metres whatever it shows, with the clock stopped for it. The village is made day first, for the day comes on
    -- the clock. A walk that draws no nearer for a whole AWHILE has stopped short, and is taken as it stands.
    local goal = FindPathManager.Instance().mCurrFindPathInfo.pos
    local function left()
        local at = role.Transform.Position
        return math.sqrt((at.x - goal.x) ^ 2 + (at.z - goal.z) ^ 2)
    end
    steps.ByDay()
    local best, since = left(), Time.RealNow
    while role.IsFindingPath and not (left() < NEAREST_END or (left() < NEAR_END and steps.PlatesApart(0))) do
        if left() < best - 0.5 then best, since = left(), Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            print(("main-walk: the walk stopped short, %.1f m before its end"):format(left()))
            break
        end
        Run.WaitFrames(1)
    end
    print(("main-walk: %.1f m before the walk's end"):format(left()))
    local scale = Time.Scale
    Time.SetScale(0)
    shot("main-walk")
    Time.SetScale(scale)
end
