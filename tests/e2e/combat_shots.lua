-- The combat screen in pictures named with "combat-": `rest(shot)` at rest, where nothing cools down; `fight(shot)`,
-- out of a meadow monster's sight, the target frame on it once an attack has locked on, an area skill counting
-- down on its button, and the quake's ground indicator while its button is held; `boss(shot)`, the boss's frame at
-- the top of the screen once an attack has locked on to the boars' chief. `shot(name)` takes a picture.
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
    end, steps.AWHILE, "the skills to be ready")
    steps.ViewClear("combat-rest")
    steps.PlatesClearOfTracker()
    shot("combat-rest")
end

-- Where a monster does not see the player (7 m) but an attack still locks on to it (10 m, ahead).
local LOCK_DISTANCE = 8.8
-- How far the camera looks past the monster that the player faces, in degrees, for the two to stand apart on the
-- screen.
local ASIDE_DEGREES = 25

local BOSS_TYPE = 2

-- A player worn down by the fight before falls first, and stands again whole in the village.
local function whole()
    local own = NetManager.Instance().GameClient:GetCurrentPlayer()
    local function dead() return own:QueryPropInt("Dead") == 1 end
    if own:QueryPropInt64("Hp") * 2 < own:QueryPropInt64("MaxHp") then
        Run.WaitUntil(dead, 120, "the worn player to fall")
        Run.WaitUntil(function() return not dead() end, steps.AWHILE, "the player to stand again")
        Run.WaitSeconds(1)
    end
end

-- Of the meadow's living monsters of the kind (boss or not), the one that `better(unit, best)` prefers.
local function pick(boss, better)
    local monster
    Run.WaitUntil(function()
        monster = nil
        for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
            local data = unit.DataObject
            if data and data:QueryPropString("Script") == "NormalNpc" and not unit.IsDead
                and (data:QueryPropInt("NpcType") == BOSS_TYPE) == boss and (not monster or better(unit, monster)) then
                monster = unit
            end
        end
        return monster ~= nil
    end, steps.AWHILE, boss and "the boss in the meadow" or "a living monster in the meadow")
    return monster
end

-- To `offset` from the monster, out of its sight, facing it with the camera behind: both in the picture. Then
-- attacks at the air until the frame at `frame` under the target panel shows it.
local function lockOn(monster, offset, frame)
    local player = steps.Role()
    local at = monster.Position
    local stand = Vector3(at.x + offset[1], 0, at.z + offset[2])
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
    end, function() return not player.IsFindingPath end, "the player at his stand off the monster")
    local function ready() return not player.AnimatorComponent.isAttack and not player.AnimatorComponent.isSkill end
    Run.WaitUntil(ready, steps.AWHILE, "the player to stand ready")
    player:Turn2Target(monster)
    Run.WaitSeconds(0.5)
    CameraManager.Instance():ResetCamera()
    Run.WaitSeconds(1.5)

    local function framed()
        local shown = SceneObject.Find("MainFightPanel/content/LT/" .. frame)
        return shown and shown.ActiveSelf
    end
    for _ = 1, 20 do
        if framed() then break end
        player:Turn2Target(monster)
        Run.Press(Key.J, 2)
        Run.WaitSeconds(0.5)
    end
    Run.WaitUntil(framed, steps.AWHILE, "the target frame " .. frame)
    Run.WaitUntil(ready, steps.AWHILE, "the attack to end")
    -- Drags over the open screen turn the camera off the line from the player to the monster, so that the monster
    -- stands beside the player in the picture rather than behind his body and plate: a drag of a fixed length turns
    -- it by what the frame rate gives, which on a loaded client may be too little.
    local to, from = monster.Position, player.Position
    steps.TurnCameraTo(math.deg(math.atan(to.x - from.x, to.z - from.z)) + ASIDE_DEGREES, 5)
    Run.WaitSeconds(0.5)
    return ready
end

function combat.fight(shot)
    whole()
    local player = steps.Role()
    -- The northernmost living boar, approached from the north, where no tree stands between the two.
    local monster = pick(false, function(unit, best) return unit.Position.z > best.Position.z end)
    local ready = lockOn(monster, { 0, LOCK_DISTANCE }, "Enemy")
    shot("combat-target")

    -- The area skill: its button counts down its cooling.
    for _ = 1, 20 do
        if cooling(1) then break end
        Run.Press(Key.K, 2)
        Run.WaitSeconds(0.5)
    end
    Run.WaitUntil(function() return cooling(1) end, steps.AWHILE, "the area skill's cool-down")
    Run.WaitSeconds(1.2)
    shot("combat-cooldown")

    -- The quake aims: its button held and dragged a little puts the ground indicator out under the player, its spot
    -- moved off toward the monster; the finger let go casts it there.
    Run.WaitUntil(function() return not cooling(1) and not cooling(4) end, steps.AWHILE, "the quake to be ready")
    local quake = Run.ScreenPointOf(Run.Find(CLUSTER .. "Skill4/mask4/imgSkill4", steps.AWHILE))
    Run.TouchDown(quake.x, quake.y)
    local dx, dy = steps.At(6, 8)
    -- Up and to the left: the spot goes ahead of the player and off to the side.
    for step = 1, 6 do
        Run.TouchMove(quake.x - step * dx, quake.y + step * dy)
        Run.WaitFrames(1)
    end
    Run.WaitUntil(function() return player.mIsShowSkillRange end, steps.AWHILE, "the quake's ground indicator")
    Run.WaitFrames(5)
    -- The indicator stays while the button is held, and a bot's round by the houses beyond the meadow crosses the
    -- picture's edge: he is let walk on until his body is whole.
    steps.BodiesWhole()
    shot("combat-aim")
    Run.TouchUp(quake.x - 6 * dx, quake.y + 6 * dy)
    Run.WaitUntil(function() return not player.mIsShowSkillRange end, steps.AWHILE, "the indicator to go")
    Run.WaitUntil(ready, steps.AWHILE, "the quake to end")
end

-- The boars' chief, approached from the north, away from the boars: its frame at the top of the screen, its plate
-- over its head.
function combat.boss(shot)
    whole()
    local boss = pick(true, function() return false end)
    -- Nearer than to a boar: the meadow stands still, so the chief does not come on, and a stand that the walk ends
    -- short of stays within the lock's reach.
    local ready = lockOn(boss, { 0, LOCK_DISTANCE - 1.5 }, "HudBoss")
    -- The flying blade on it: its shield takes the blow, and the hate ball shows the player's share of its threat.
    local function hated()
        local ball = SceneObject.Find("MainFightPanel/content/LT/HudBoss/Image")
        return ball and ball.ActiveSelf
    end
    for _ = 1, 10 do
        if hated() then break end
        Run.Press(Key.L, 2)
        Run.WaitSeconds(1)
    end
    Run.WaitUntil(hated, steps.AWHILE, "the boss's hate ball")
    Run.WaitUntil(ready, steps.AWHILE, "the blade to end")
    Run.WaitSeconds(0.5)
    shot("combat-boss")
end

return combat
