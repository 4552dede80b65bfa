-- Auto-battle at the meadow: the player stands beside the monsters, which the test holds still, switches auto-battle
-- on and presses nothing; auto-battle takes the nearest monster and fights it until it falls. The sample's scenes
-- have no navigation mesh, so the approach walk, which needs one, is left to the unit tests.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local AWHILE = fight.steps.AWHILE

local role = fight.walkTo("Sora", fight.FIGHTER_AT)
Run.WaitUntil(function() return fight.boar() end, AWHILE, "the monster")
Run.WaitUntil(function() return role.AutoFightComponent end, AWHILE, "auto-battle")

UnitObjectManager.Instance():SetAutoFight(true)
assert(role.AutoFightComponent.AutoFight, "auto-battle did not switch on")
print("auto-battle is on")

Run.WaitUntil(function()
    local boar = fight.boar()
    return not boar or boar.object:QueryPropInt("Dead") == 1
end, 2 * AWHILE, "the monster to fall to auto-battle")
print("the monster fell to auto-battle")

UnitObjectManager.Instance():SetAutoFight(false)
assert(not role.AutoFightComponent.AutoFight, "auto-battle did not switch off")
print("auto-battle is off")
Run.Quit(0)
