-- A fresh role's first fight, as a new player fights it: Elder Haru's quest taken up, a walk to the meadow's edge, and
-- the boars, which the test leaves loose, fought with the combat screen's buttons alone (the attack held, the skills
-- tapped whenever they are ready, auto-battle never on) until the quest's three kills are done. The player ends the
-- fight alive with most of his HP, and his camera, which took the fight's look, is his own again once it is over.
-- FIRST_FIGHT_PICTURES names a folder for a picture of the fight's end, or of his fall.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local steps = fight.steps
local AWHILE = steps.AWHILE
local QUEST, KILLS = 2001, 200101
local CLUSTER = "JoyStickPanel/RB/RB/"
-- Where the path from the village comes out on the meadow, west of the boars.
local EDGE = { 19, 4 }
-- However slowly a loaded machine draws, three boars fall well within this.
local FIGHT_SECONDS = 600
local pictures = os.getenv("FIRST_FIGHT_PICTURES")

local units = UnitObjectManager.Instance()
steps.IntoTheVillage("Ren")
steps.TakeUpTheEldersQuest()
local function held() return QuestData.GetOneServerData(QUEST) end
print("the elder's quest is taken up")

local role = units.mRoleObject
FindPathManager.Instance():FindPathByLua(5, 0, Vector3(EDGE[1], 0, EDGE[2]), 0, nil, nil, "", false, ObjID(), true)
steps.Approach(function() return fight.distance(role.Transform.Position, EDGE) end,
    function() return not role.IsFindingPath end, "the walk to the meadow")
print("at the meadow's edge")

local function player() return NetManager.Instance().GameClient:GetCurrentPlayer() end
local function at(path) return Run.ScreenPointOf(Run.Find(CLUSTER .. path, AWHILE)) end
local function cooling(number) return Run.Find(CLUSTER .. "Skill" .. number .. "/CD").Transform.ChildCount > 0 end
local function killsDone() return not held() or held().subTaskId ~= KILLS end
local attack = at("Attack")
local lowest = player():QueryPropInt64("Hp")

-- While the server says that he fights, the camera takes the fight's look.
local FIGHTING = 1
local camera = CameraManager.Instance()
local fightCamera = false
local started = Time.RealNow
while not killsDone() do
    if player():QueryPropInt("LogicState") == FIGHTING and camera.CameraAct == CameraAction.CameraAction_Attack then
        fightCamera = true
    end
    if Time.RealNow - started > FIGHT_SECONDS then error("the three boars did not fall") end
    if player():QueryPropInt("Dead") == 1 then
        if pictures then Run.Screenshot(pictures .. "/first-fight-fallen.png") end
        error("the player fell in his first fight")
    end
    assert(not role.AutoFight, "auto-battle came on")
    -- The nearest boar that stands, to walk up to when none comes.
    local boar, distance = steps.NearestBoar(role)
    if boar and distance > 3 and not role.IsFindingPath then
        -- Towards it, as a player steps up to a boar that has not seen him.
        local to = boar.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, to, 0, nil, nil, "", false, ObjID(), true)
        Run.WaitSeconds(1)
    elseif boar and distance <= 3 then
        for number = 1, 4 do
            if not cooling(number) and not role.AnimatorComponent.isSkill then
                local point = at("Skill" .. number .. "/mask" .. number .. "/imgSkill" .. number)
                Run.TouchDown(point.x, point.y)
                Run.WaitFrames(3)
                Run.TouchUp(point.x, point.y)
                Run.WaitFrames(2)
                break
            end
        end
        Run.TouchDown(attack.x, attack.y)
        Run.WaitSeconds(2)
        Run.TouchUp(attack.x, attack.y)
        Run.WaitFrames(2)
    else
        Run.WaitSeconds(1)
    end
    lowest = math.min(lowest, player():QueryPropInt64("Hp"))
end
local left, most = player():QueryPropInt64("Hp"), player():QueryPropInt64("MaxHp")
print(("the three boars fell; the player has %d of %d HP, and %d at the lowest"):format(left, most, lowest))
if pictures then Run.Screenshot(pictures .. "/first-fight-won.png") end
assert(lowest * 2 > most, "the first fight took more than half of the player's HP")
-- The kills fill the experience bar: 15 a level of the boar felled, of levels 3 to 5, whichever three they were.
local bar = Run.Find("JoyStickPanel/CB/Panel/Bg/Exp/Text", AWHILE):GetComponent("TextLabel")
Run.WaitUntil(function()
    local exp = player():QueryPropInt64("PlayerExp")
    return exp >= 3 * 45 and bar.Text == ("%d/1200(%d%%)"):format(exp, math.floor(exp * 100 / 1200 + 1e-6))
end, AWHILE, "the experience bar to show the three kills")
print(("the experience bar reads %s"):format(bar.Text))
-- Once the fight is over, as the server says a while after the last blow, the camera is the player's own again.
assert(fightCamera, "the camera never took the fight's look")
Run.WaitUntil(function()
    return player():QueryPropInt("LogicState") ~= FIGHTING and camera.CameraAct == CameraAction.CameraAction_None
end, AWHILE, "the fight's end to give the camera back")
print("the fight is over, and the camera is the player's own again")
-- A client that quits while the area skill's glow plays logs an error as it takes the glow's pool down; the fight is
-- over, so the glow runs out first.
Run.WaitUntil(function() return not role.BuffComponent:HasBuff(fight.FOCUS) end, AWHILE, "the area skill's glow to end")
Run.Quit(0)
