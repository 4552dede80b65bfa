-- The watcher of fight.lua: it sees the fighter's area skill and flying blade replayed on the fighter's unit, and the
-- monster fall (dead, or gone after it was seen, for a watcher so slow that its body went within one frame).
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local SKILL_ACTION, SKILL_SUCCESS = 701, 702

fight.walkTo("Kenji", fight.WATCHER_AT)
Run.WaitUntil(function() return fight.player("Ayame") end, 2 * fight.steps.AWHILE, "the fighter's unit")
-- Each replayed cast is recorded as its message is handled, after the client's own handler has set the skill on the
-- fighter's unit: the next cast replaces that skill at once, and a slow frame would miss it between two looks.
local seen = {}
local function record()
    local fighter = fight.player("Ayame")
    local skills = fighter and fighter.unit.SkillComponent
    if skills and skills.SkillId > 0 then seen[skills.SkillId] = true end
end
CustomSystem.RegistCustomCallback(SKILL_ACTION, record)
CustomSystem.RegistCustomCallback(SKILL_SUCCESS, record)
local fell, met = false, false
Run.WaitUntil(function()
    local boar = fight.boar()
    fell = fell or (boar and boar.object:QueryPropInt("Dead") == 1) or (met and not boar)
    met = met or boar ~= nil
    return seen[fight.AREA] and seen[fight.BLADE] and fell
end, 3 * fight.steps.AWHILE, "the fighter's casts and the monster's fall")
print("the watcher saw the casts and the fall")
Run.Quit(0)
