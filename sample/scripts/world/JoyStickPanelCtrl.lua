-- The stick moves the player by itself, through its axes, and so do W/A/S/D and the arrow keys; the pad behind them
-- turns the camera by itself too, through its PadMoveController. This binds the jump button and the space bar, and
-- lets the camera tilt. A second press while in the air is the second jump. The mouse wheel zooms, as a pinch would on
-- a phone: turned away from the player, it brings the camera closer.
local function jump()
    local player = UnitObjectManager.Instance().mRoleObject
    if player and player.MoveComponent then player.MoveComponent:StartJump() end
end

-- What the camera allowed before the panel opened, given back when it closes.
local tiltBefore

-- E takes up the event NPC that the client offers (a crate to lift, a bench to sit on), and puts down or stands up
-- again; the server decides, through custom 467: 1 with the NPC to take it up, 3 to let go.
local EVENT_NPC, USE, LET_GO = 467, 1, 3
local offered
local function onOffered(id) offered = id end
local function use()
    local player = UnitObjectManager.Instance().mRoleObject
    if not player then return end
    if player.isCarryState or player.mSitDownState then
        GameCommand.SendCustom(EVENT_NPC, { LET_GO })
    elseif offered and not offered:IsNull() then
        GameCommand.SendCustom(EVENT_NPC, { USE, offered })
    end
end

function start()
    GUIEventListener.Get(self:GetChildGameObject("Jump")).onClick = jump
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    -- The pad's drags turn the camera up and down as well as around.
    local camera = CameraManager.Instance()
    if camera then
        tiltBefore = camera.SetVertRotate
        camera.SetVertRotate = true
        camera.SetMultFiguresZoom = true
    end
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    local camera = CameraManager.Instance()
    if camera and tiltBefore ~= nil then camera.SetVertRotate = tiltBefore end
end

-- A panel's update runs only once it has an onshow, even an empty one.
function onshow() end

local function zoom()
    local wheel = Input.Axis("Mouse ScrollWheel")
    local camera = CameraManager.Instance()
    if wheel == 0 or not camera or camera.CameraAct == CameraAction.CameraAction_Fashion then return end
    camera.CameraAct = CameraAction.CameraAction_None
    camera:SetCameraSize(wheel)
end

function update()
    -- The button sounds its own clicks; the space bar borrows its sound.
    if Input.KeyWentDown(Key.Space) then
        jump()
        self:GetChildGameObject("Jump"):GetComponent(GUIPlaySound):Play()
    end
    if Input.KeyWentDown(Key.E) then use() end
    zoom()
end
