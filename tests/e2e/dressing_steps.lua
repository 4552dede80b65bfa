-- Steps in the dressing room (Prefab/UI/ShizhuangPanel), for dressing.lua and the tour's pictures.
local dressing = {}

-- Opens it from the mini map's button, and waits for the model and for its pieces to be told apart. The room that it
-- gives holds the operator, the model, and a piece of the model by name.
function dressing.Open()
    Run.Click("MiniMapPanel/content/RT/Btns/BtnGarb")
    local operator = Run.Find("ShizhuangPanel/Model", 60):GetComponent(ModelViewOperator)
    local room = { operator = operator }
    function room.model() return operator.mModelTrans end
    function room.piece(name) return room.model() and room.model():Find(name) end
    Run.WaitUntil(function()
        return room.model() and operator.mCutter and operator.mCutter:GetIndex("Hood") >= 0
    end, 60, "the dressing room's ninja")
    -- The camera turns to the ninja's front in the game's time, which a loaded client draws in a few slow frames:
    -- the room is ready once the camera stands still from one frame to the next.
    local lens = CameraManager.Instance().mCurrentCamera.Transform
    local before
    Run.WaitUntil(function()
        local now = { at = lens.Position, facing = lens.Forward }
        local still = before and Vector3.Distance(now.at, before.at) < 0.001 and
                          Vector3.Distance(now.facing, before.facing) < 0.0005
        before = now
        return still
    end, 60, "the camera to turn to the ninja")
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
    end, 60, "the " .. name .. " chosen")
end

return dressing
