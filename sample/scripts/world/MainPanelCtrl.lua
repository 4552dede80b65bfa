-- Shows the chosen ninja's name and level on the plate, as the server gave them when the player entered the scene,
-- and casts the player's attack and skills from the fight buttons (their keys come through the buttons' axes). A job's
-- area skill is its attack's id + 10 and its flying blade the attack's + 11, as tables/skill_main.xml numbers them.
local AREA, BLADE = 10, 11
-- The skill buttons' names, by the attack that the job's model starts its combo with.
local NAMES = { [20101] = { "Whirl", "Blade" }, [20201] = { "Bloom", "Blade" } }

local function playerLevel()
    local client = NetManager.Instance().GameClient
    local player = client and client:GetCurrentPlayer()
    return player and player:QueryPropInt("Level")
end

local function role()
    local player = UnitObjectManager.Instance().mRoleObject
    if player and player.SkillComponent and player.mAttackId ~= 0 then return player end
end

-- Whether the skill is still cooling down, as the server's record says.
local function cooling(player, skillId)
    local row = SkillData.GetSkillInfo(skillId)
    return not row or (player.BuffComponent and player.BuffComponent:InSkillCD(row.mCoolDownType))
end

local function attack()
    local player = role()
    if player then player.SkillComponent:ReleaseAttack(player.mAttackId) end
end

-- The area skill plays around the player.
local function area()
    local player = role()
    if not player or cooling(player, player.mAttackId + AREA) then return end
    player.SkillComponent:ReleaseSkill(player.mAttackId + AREA, player.Position)
end

-- The blade flies ahead of the player, turned to the locked target if there is one; the cast names that target.
local function blade()
    local player = role()
    local skillId = player and player.mAttackId + BLADE
    if not player or cooling(player, skillId) then return end
    local component = player.SkillComponent
    component.SkillId = skillId
    component.IsReleaseSkill = true
    component:CheckTurn2Target(skillId)
    local target = player.mLockTarget
    if target then
        ClientBattleManager.Instance:ReleaseSkillWithParams(player, target.Position, skillId, target.Ident)
    else
        ClientBattleManager.Instance:ReleaseSkillWithParams(player, player.Position + player.Transform.Forward * 6,
            skillId, ObjID.zero)
    end
end

local buttons = {}

function start()
    self:GetChildText("Plate/Name").Text = GlobalData.RoleName
    local level = playerLevel()
    self:GetChildText("Plate/Level").Text = level and ("Level " .. level) or ""
    for name, cast in pairs { Attack = attack, Skill1 = area, Skill2 = blade } do
        buttons[name] = self:GetChildGameObject("Fight/" .. name):GetComponent(TouchButton)
        -- Held, the attack goes on with the combo as each cut allows.
        buttons[name][name == "Attack" and "onPressed" or "onDown"]:Add(cast)
    end
    buttons.Attack.onDown:Add(attack)
end

-- A panel's update runs only once it has an onshow, even an empty one.
function onshow() end

local named
local ready_ = {}
function update()
    local player = role()
    if not player then return end
    if not named then
        local names = NAMES[player.mAttackId] or { "", "" }
        self:GetChildText("Fight/Skill1/Text").Text = names[1]
        self:GetChildText("Fight/Skill2/Text").Text = names[2]
        named = true
    end
    -- A skill that cools down shows its button pressed.
    for name, offset in pairs { Skill1 = AREA, Skill2 = BLADE } do
        local ready = not cooling(player, player.mAttackId + offset)
        if ready ~= ready_[name] then
            buttons[name]:SetButtonEnabled(ready)
            ready_[name] = ready
        end
    end
end
