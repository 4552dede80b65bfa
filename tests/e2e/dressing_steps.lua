-- Steps in the dressing room (Prefab/UI/ShizhuangPanel), for dressing.lua and the tour's pictures.
local dressing = {}

-- Opens it from the mini map's button, and waits for the model and for its pieces to be told apart. The room that it
-- gives holds the operator, the model, and a piece of the model by name.
function dressing.Open()
    Run.Click("MiniMapPanel/content/RT/Btns/BtnGarb")
    local operator = Run.Find("ShizhuangPanel/Model", 30):GetComponent(ModelViewOperator)
    local room = { operator = operator }
    function room.model() return operator.mModelTrans end
    function room.piece(name) return room.model() and room.model():Find(name) end
    Run.WaitUntil(function()
        return room.model() and operator.mCutter and operator.mCutter:GetIndex("Hood") >= 0
    end, 30, "the dressing room's ninja")
    -- The camera turns to the ninja's front.
    Run.WaitSeconds(1.5)
    return room
end

-- Taps the middle of the named piece's collider box, and waits for the room to name it as chosen.
function dressing.Choose(room, name)
    local box = room.piece(name):Find(name)
    local camera = CameraManager.Instance().mCurrentCamera
    local point = camera:WorldToScreenPoint(box.Position)
    Run.TouchDown(point.x, point.y)
    Run.WaitFrames(2)
    Run.TouchUp(point.x, point.y)
    Run.WaitUntil(function()
        return Run.Find("ShizhuangPanel/Side/PieceName"):GetComponent(TextLabel).Text == "Chosen: " .. name
    end, 10, "the " .. name .. " chosen")
end

return dressing
