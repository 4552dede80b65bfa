-- Auto-battle at the meadow: the player stands beside the monsters, which the test holds still, switches auto-battle
-- on with the mini map's button and presses nothing; auto-battle takes the nearest monster and fights it until it
-- falls, and the same button switches it off. The button says "On" or "Off" as auto-battle is. The sample's scenes
-- have no navigation mesh, so the approach walk, which needs one, is left to the unit tests.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local AWHILE = fight.steps.AWHILE

local role = fight.walkTo("Sora", fight.FIGHTER_AT)
Run.WaitUntil(function() return fight.boar() end, AWHILE, "the monster")
Run.WaitUntil(function() return role.AutoFightComponent end, AWHILE, "auto-battle")

local BUTTON = "MiniMapPanel/content/RT/Btns/BtnAuto"
-- The button's "on" look alone shows while auto-battle is on, saying so, and its "off" look alone while it is off.
local function shows(on)
    local button = SceneObject.Find(BUTTON)
    if not button then return false end
    local look = button.Transform:Find(on and "_AutoOn" or "_AutoOff")
    local other = button.Transform:Find(on and "_AutoOff" or "_AutoOn")
    local state = look and look:Find("State")
    return state and look.Object.ActiveSelf and not other.Object.ActiveSelf
        and state.Object:GetComponent(TextLabel).Text == (on and "On" or "Off")
end
Run.WaitUntil(function() return shows(false) end, AWHILE, "the mini map's auto-battle button to say Off")

Run.Click(BUTTON)
Run.WaitUntil(function() return role.AutoFightComponent.AutoFight end, AWHILE, "auto-battle to switch on")
assert(shows(true), "the button does not say On while auto-battle is on")
print("auto-battle is on")

Run.WaitUntil(function()
    local boar = fight.boar()
    return not boar or boar.object:QueryPropInt("Dead") == 1
end, 2 * AWHILE, "the monster to fall to auto-battle")
print("the monster fell to auto-battle")

Run.Click(BUTTON)
Run.WaitUntil(function() return not role.AutoFightComponent.AutoFight end, AWHILE, "auto-battle to switch off")
assert(shows(false), "the button does not say Off once auto-battle is off")
print("auto-battle is off")
Run.Quit(0)
