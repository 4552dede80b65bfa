-- The waystone on the grass west of the square: a player who stops beside it channels (the client's
-- transfer, "CS" and its bar), and a channel that runs its course sends the player back to the square. Any move, skill
-- or hit cancels the channel; the stone asks again only once the player has left it and come back.
local STONE = Vector3(-4, 0, 0)
-- Metres from the stone within which a player channels, and seconds of the check and of the channel.
local REACH, CHECK, CHANNEL = 1, 0.25, 3
local CHECK_TIMER, CHANNEL_TIMER = "TransferStoneCheck", "TransferStoneChannel"
local SQUARE = Vector3(0, 0, 0)
local GO_TO = 5

local timers = TimerManager.Instance()
-- The player has channelled since it last came to the stone.
local asked = false

local function near(role)
    local at = role.Transform.Position
    return (at.x - STONE.x) ^ 2 + (at.z - STONE.z) ^ 2 <= REACH * REACH
end

-- The channel has run its course if it still stands.
local function arrive()
    local role = UnitObjectManager.Instance().mRoleObject
    if not role or not role.IsTransfer then return end
    role:SetIsTransfer(false)
    FindPathManager.Instance():FindPathByLua(GO_TO, 0, SQUARE, 0, nil, nil, "", false, ObjID(), true)
end

local function check()
    local role = UnitObjectManager.Instance().mRoleObject
    if not role or not role.Transform then return end
    if not near(role) then
        asked = false
        return
    end
    local control = RoleControlManager.Instance()
    if asked or role.IsFindingPath or role.IsTransfer or (control and control.mIsMoving) then return end
    asked = true
    role:SetRoleTransfer(function()
        timers:RemoveTimer(CHANNEL_TIMER, true)
        timers:AddLuaOnceTimer(CHANNEL_TIMER, CHANNEL, arrive)
    end)
end

-- A level load ends every timer: each scene starts the check anew.
ClientEventManager.Instance():AddEventListener(ClientEventDefine.SceneLoaded, function()
    asked = false
    timers:AddLuaRepeatTimer(CHECK_TIMER, CHECK, -1, check)
end)
