-- The compiled combat screen runs the stick, the pad, the mouse wheel's zoom and the fight buttons, whose keys come
-- through their axes (the template names them). This script adds what the sample's village wants beside: the camera's
-- tilt, the space bar's jump and E's use, each a key-only button of the template, and the frame of the unit that the
-- player locks on to.

-- What the camera allowed before the panel opened, given back when it closes.
local tiltBefore

-- E takes up the event NPC that the client offers (a crate to lift, a bench to sit on), and puts down or stands up
-- again; the server decides, through custom 467: 1 with the NPC to take it up, 3 to let go. At a tree that the client
-- offers to climb (the old pine), E climbs it, and up there climbs down again.
local EVENT_NPC, USE, LET_GO = 467, 1, 3
local HANG = 4
local offered, climb
local function onOffered(id) offered = id end
-- The client offers the tree's climbing point while the player stands at its foot or hangs from it, and nothing once
-- he has walked off; the offer is marked as shown, as a climb button would be.
local function onClimb(point)
    climb = point
    PlayerClimbingTreeData.mShowClimbHandle = point ~= nil
end
local function use()
    local player = UnitObjectManager.Instance().mRoleObject
    if not player then return end
    if player.isCarryState or player.mSitDownState then
        GameCommand.SendCustom(EVENT_NPC, { LET_GO })
    elseif climb and player.mMoveType == HANG then
        GameCommand.SendClimbOffToServer(climb.Index, climb.Position)
    elseif climb and player.mMoveType == 0 and not player:QuickGetCompClimbing() then
        GameCommand.SendClimbToServer(climb.Index, climb.uPosition)
    elseif offered and not offered:IsNull() then
        GameCommand.SendCustom(EVENT_NPC, { USE, offered })
    end
end

local JUMP = "RB/RB/Jump/mask3/imgSkill3"

function start()
    local panel = self.ViewObject:GetComponent(JoyStickPanel)
    local jump = self:GetChildGameObject(JUMP)
    -- The space bar presses the jump button as a finger would, and sounds its click.
    self:GetChildGameObject("RB/RB/Jump/Key"):GetComponent(TouchButton).onDown:Add(function()
        panel:OnJump(jump, true)
        jump:GetComponent(GUIPlaySound):Play()
    end)
    self:GetChildGameObject("UseKey"):GetComponent(TouchButton).onDown:Add(use)
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.ShowClibmingHandle, onClimb)
    -- The pad's drags turn the camera up and down as well as around.
    local camera = CameraManager.Instance()
    if camera then
        tiltBefore = camera.SetVertRotate
        camera.SetVertRotate = true
        camera.SetMultFiguresZoom = true
    end
    -- The target frame follows the lock from now on.
    GUIManager.Instance():CreateView("MainFightPanel")
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.ShowClibmingHandle, onClimb)
    local camera = CameraManager.Instance()
    if camera and tiltBefore ~= nil then camera.SetVertRotate = tiltBefore end
end
