-- The stick moves the player by itself, through its axes; this binds the jump button and the space bar. A second
-- press while in the air is the second jump.
local function jump()
    local player = UnitObjectManager.Instance().mRoleObject
    if player and player.MoveComponent then player.MoveComponent:StartJump() end
end

function start()
    GUIEventListener.Get(self:GetChildGameObject("Jump")).onClick = jump
end

function update()
    if Input.KeyWentDown(Key.Space) then jump() end
end
