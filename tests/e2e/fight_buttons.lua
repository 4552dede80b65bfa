-- A player kills the meadow's first monster with the combat screen's buttons alone, touched as a finger touches them:
-- a roll, the attack held through its combo, and each of the four skills tapped. No key is pressed. The test holds
-- the monsters still.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local AWHILE = fight.steps.AWHILE
local CLUSTER = "JoyStickPanel/RB/RB/"

local role = fight.walkTo("Hana", fight.FIGHTER_AT)
Run.WaitUntil(function() return fight.boar() end, AWHILE, "the monster")
local function boarHp()
    local boar = fight.boar()
    return boar and boar.object:QueryPropInt64("Hp") or 0
end
local function fallen()
    local boar = fight.boar()
    return not boar or boar.object:QueryPropInt("Dead") == 1
end
local function until_(holds, what) Run.WaitUntil(holds, AWHILE, what) end
local function player() return NetManager.Instance().GameClient:GetCurrentPlayer() end

local function at(path) return Run.ScreenPointOf(Run.Find(CLUSTER .. path, AWHILE)) end
local function touch(path, frames)
    local point = at(path)
    Run.TouchDown(point.x, point.y)
    Run.WaitFrames(frames)
    Run.TouchUp(point.x, point.y)
    Run.WaitFrames(2)
end

-- The buttons show the skills of the server's skill columns, and the roll its three charges.
until_(function() return Run.Find(CLUSTER .. "Skill56Num/Text"):GetComponent("TextLabel").Text == "3" end,
    "the roll's charges")

-- The roll uses a charge, which the count shows.
touch("Skill6/mask6/imgSkill6", 3)
until_(function() return player():QueryPropInt("Charge") == 2 end, "a roll's charge to be used")
until_(function() return Run.Find(CLUSTER .. "Skill56Num/Text"):GetComponent("TextLabel").Text == "2" end,
    "the count of the charges")
print("the roll used a charge")

-- The attack, held: the combo cuts once at least.
local attack = at("Attack")
Run.TouchDown(attack.x, attack.y)
until_(function() return boarHp() < fight.BOAR_HP end, "a cut of the combo")
Run.TouchUp(attack.x, attack.y)
until_(function() return not role.AnimatorComponent.isAttack end, "the combo to end")
print(("the attack button has left the monster %d HP"):format(boarHp()))

-- Each skill button casts its skill, which hurts the monster and then cools down on the button.
for number = 1, 4 do
    if fallen() then break end
    local before = boarHp()
    local slot = "Skill" .. number
    until_(function() return not role.AnimatorComponent.isSkill and not role.AnimatorComponent.isAttack end,
        "the player to stand ready")
    -- The steps of the skill before may still run for a moment, and hold a press back: it is tapped again then.
    for _ = 1, 10 do
        touch(slot .. "/mask" .. number .. "/imgSkill" .. number, 3)
        Run.WaitSeconds(1)
        if boarHp() < before or fallen() then break end
    end
    until_(function() return boarHp() < before or fallen() end, "the hit of skill button " .. number)
    until_(function() return Run.Find(CLUSTER .. slot .. "/CD").Transform.ChildCount > 0 end,
        "the cool-down on skill button " .. number)
    print(("skill button %d hit and cools down"):format(number))
end

-- The attack again, until the monster falls.
Run.TouchDown(attack.x, attack.y)
until_(fallen, "the monster to fall")
Run.TouchUp(attack.x, attack.y)
print("the monster fell to the buttons")
Run.Quit(0)
