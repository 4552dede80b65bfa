-- The combat screen in pictures named with "combat-": `rest(shot)` at rest, where nothing cools down; `fight(shot)`,
-- beside a living monster of the meadow, the target frame on it once an attack has locked on, and an area skill
-- counting down on its button. `shot(name)` takes a picture.
local combat = {}
local CLUSTER = "JoyStickPanel/RB/RB/"

local function cooling(number) return Run.Find(CLUSTER .. "Skill" .. number .. "/CD").Transform.ChildCount > 0 end

function combat.rest(shot)
    Run.WaitUntil(function()
        for number = 1, 4 do
            if cooling(number) then return false end
        end
        return true
    end, 30, "the skills to be ready")
    shot("combat-rest")
end

function combat.fight(shot)
    local units = UnitObjectManager.Instance()
    local player = units.mRoleObject
    local monster
    Run.WaitUntil(function()
        local nearest = math.huge
        for _, unit in pairs(units.UnitObjects) do
            local d = Vector3.Distance(unit.Position, player.Position)
            if unit.DataObject and unit.DataObject:QueryPropString("Script") == "NormalNpc" and not unit.IsDead
                and d < nearest then
                monster, nearest = unit, d
            end
        end
        return monster ~= nil
    end, 30, "a living monster in the meadow")
    local at = monster.Position
    FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.6, 0, at.z), 0, nil, nil, "", false, ObjID(), true)
    Run.WaitUntil(function() return not player.IsFindingPath end, 30, "the player by the monster")
    player:Turn2Target(monster)
    Run.WaitUntil(function() return not player.AnimatorComponent.isAttack and not player.AnimatorComponent.isSkill end,
        30, "the player to stand ready")

    -- An attack locks on, and the target frame shows the monster.
    Run.Press(Key.J, 2)
    Run.WaitUntil(function()
        local frame = SceneObject.Find("MainFightPanel/content/LT/Enemy")
        return frame and frame.ActiveSelf
    end, 30, "the target frame")
    Run.WaitUntil(function() return not player.AnimatorComponent.isAttack end, 30, "the attack to end")
    Run.WaitSeconds(0.5)
    shot("combat-target")

    -- The area skill: its button counts down its cooling.
    Run.Press(Key.K, 2)
    Run.WaitUntil(function() return cooling(1) end, 30, "the area skill's cool-down")
    Run.WaitSeconds(1.2)
    shot("combat-cooldown")
end

return combat
