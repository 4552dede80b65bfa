-- The watcher of fight.lua: it sees the fighter's area skill and flying blade replayed on the fighter's unit, and the
-- monster fall (dead, or gone after it was seen, for a watcher so slow that its body went within one frame).
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")

fight.walkTo("Kenji", fight.WATCHER_AT)
Run.WaitUntil(function() return fight.player("Ayame") end, 2 * fight.steps.AWHILE, "the fighter's unit")
local seen, fell, met = {}, false, false
Run.WaitUntil(function()
    local fighter = fight.player("Ayame")
    if fighter and fighter.unit.SkillComponent then seen[fighter.unit.SkillComponent.SkillId] = true end
    local boar = fight.boar()
    fell = fell or (boar and boar.object:QueryPropInt("Dead") == 1) or (met and not boar)
    met = met or boar ~= nil
    return seen[fight.AREA] and seen[fight.BLADE] and fell
end, 3 * fight.steps.AWHILE, "the fighter's casts and the monster's fall")
print("the watcher saw the casts and the fall")
Run.Quit(0)
