-- The combat screen in pictures named with "combat-": `rest(shot)` at rest, where nothing cools down; `fight(shot)`,
-- out of a meadow monster's sight, the target frame on it once an attack has locked on, an area skill counting
-- down on its button, and the quake's ground indicator while its button is held. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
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

-- Where a monster does not see the player (7 m) but an attack still locks on to it (10 m, ahead).
local LOCK_DISTANCE = 8.8

function combat.fight(shot)
    local units = UnitObjectManager.Instance()
    local player = units.mRoleObject
    -- A player worn down by the fight before falls first, and stands again whole in the village.
    local own = NetManager.Instance().GameClient:GetCurrentPlayer()
    local function dead() return own:QueryPropInt("Dead") == 1 end
    if own:QueryPropInt64("Hp") * 2 < own:QueryPropInt64("MaxHp") then
        Run.WaitUntil(dead, 120, "the worn player to fall")
        Run.WaitUntil(function() return not dead() end, 60, "the player to stand again")
        Run.WaitSeconds(1)
    end
    -- The westernmost living monster, approached from the west, out of its sight.
    local monster
    Run.WaitUntil(function()
        monster = nil
        for _, unit in pairs(units.UnitObjects) do
            if unit.DataObject and unit.DataObject:QueryPropString("Script") == "NormalNpc" and not unit.IsDead
                and (not monster or unit.Position.x < monster.Position.x) then
                monster = unit
            end
        end
        return monster ~= nil
    end, 30, "a living monster in the meadow")
    local at = monster.Position
    local stand = Vector3(at.x - LOCK_DISTANCE, 0, at.z)
    local paths = FindPathManager.Instance()
    local function away(at) return math.sqrt((at.x - stand.x) ^ 2 + (at.z - stand.z) ^ 2) end
    -- The quest in hand may take the player on a walk of its own: a walk that is not to the stand is asked again.
    local asked
    local function toTheStand()
        local walk = paths.mCurrFindPathInfo
        if player.IsFindingPath and walk and walk.pos and away(walk.pos) < 2 then return end
        if asked and Time.RealNow - asked < 1 then return end
        asked = Time.RealNow
        player:StopAutoMove(true, false)
        paths:FindPathByLua(5, 0, stand, 0, nil, nil, "", false, ObjID(), true)
    end
    toTheStand()
    steps.Approach(function()
        local left = away(player.Position) - 0.5
        if left >= 1 then toTheStand() end
        return left
    end, function() return not player.IsFindingPath end, "the player west of the monster")
    local function ready() return not player.AnimatorComponent.isAttack and not player.AnimatorComponent.isSkill end
    Run.WaitUntil(ready, 30, "the player to stand ready")
    -- Facing the monster, with the camera behind: both in the picture.
    player:Turn2Target(monster)
    Run.WaitSeconds(0.5)
    CameraManager.Instance():ResetCamera()
    Run.WaitSeconds(1.5)

    -- An attack at the air locks on, and the target frame shows the monster.
    local function framed()
        local frame = SceneObject.Find("MainFightPanel/content/LT/Enemy")
        return frame and frame.ActiveSelf
    end
    for _ = 1, 20 do
        if framed() then break end
        player:Turn2Target(monster)
        Run.Press(Key.J, 2)
        Run.WaitSeconds(0.5)
    end
    Run.WaitUntil(framed, 30, "the target frame")
    Run.WaitUntil(ready, 30, "the attack to end")
    Run.WaitSeconds(0.5)
    shot("combat-target")

    -- The area skill: its button counts down its cooling.
    for _ = 1, 20 do
        if cooling(1) then break end
        Run.Press(Key.K, 2)
        Run.WaitSeconds(0.5)
    end
    Run.WaitUntil(function() return cooling(1) end, 30, "the area skill's cool-down")
    Run.WaitSeconds(1.2)
    shot("combat-cooldown")

    -- The quake aims: its button held and dragged a little puts the ground indicator out under the player, its spot
    -- moved off toward the monster; the finger let go casts it there.
    Run.WaitUntil(function() return not cooling(1) and not cooling(4) end, 30, "the quake to be ready")
    local quake = Run.ScreenPointOf(Run.Find(CLUSTER .. "Skill4/mask4/imgSkill4", 10))
    Run.TouchDown(quake.x, quake.y)
    -- Up and to the left: the spot goes ahead of the player and off to the side.
    for step = 1, 6 do
        Run.TouchMove(quake.x - step * 6, quake.y + step * 8)
        Run.WaitFrames(1)
    end
    Run.WaitUntil(function() return player.mIsShowSkillRange end, 30, "the quake's ground indicator")
    Run.WaitFrames(5)
    shot("combat-aim")
    Run.TouchUp(quake.x - 36, quake.y + 48)
    Run.WaitUntil(function() return not player.mIsShowSkillRange end, 30, "the indicator to go")
    Run.WaitUntil(ready, 30, "the quake to end")
end

return combat
