-- The elder's quest up to its escort, and a player who fights on after the last boar has fallen: Sen's follow, which
-- began as it fell, walks him after her only until he presses a strike himself. From then on he stays where he
-- fights, however long he holds the key, and a tap on the tracker's line sends him to her again.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, SEN, KILLS, ESCORT = 2001, 20202, 200101, 200102
local TRACKER = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
-- Seconds of real time for which he holds the key, as the player who met this did, and then stands.
local HOLD = 10
-- Metres that a strike and its step may carry him, at most; the walk home is some twenty.
local STRIKE_STEP = 3

steps.IntoTheVillage("Akane")
local units, driver = UnitObjectManager.Instance(), QuestManager.Instance()
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the elder's quest")
driver:ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
Run.Click("TalkDialogPanel/Band/Answer")
local function held() return QuestData.GetOneServerData(QUEST) end
local function step() return held() and held().subTaskId or 0 end
Run.WaitUntil(function() return held() and held().taskState == 1 end, steps.AWHILE, "the quest taken up")
Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, steps.AWHILE,
              "the talk to close")
driver:ExcutTask(held())
local role = steps.Role()
Run.WaitUntil(function() return role.Transform.Position.x > 18 end, steps.AWHILE, "the meadow")
Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the walk to the meadow to end")

-- The boars, held still by the test, fought off beside each in turn with the combo and the strike.
local since, press = Time.RealNow, 0
while step() == KILLS do
    if Time.RealNow - since > steps.AWHILE then error("waited in vain for the three kills") end
    local boar, distance = steps.NearestBoar(role)
    if boar and distance > 1.8 and not role.IsDead then
        local at = boar.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.2, 0, at.z), 0, nil, nil, "", false, ObjID(),
            true)
        Run.WaitFrames(1)
        while role.IsFindingPath and Time.RealNow - since < steps.AWHILE do Run.WaitFrames(1) end
    elseif boar and not role.IsDead and not role.AnimatorComponent.isSkill then
        press = press + 1
        local key = press % 2 == 1 and Key.J or Key.K
        Run.KeyDown(key)
        Run.WaitFrames(1)
        Run.KeyUp(key)
    end
    Run.WaitFrames(1)
end
Run.WaitUntil(function() return step() == ESCORT end, steps.AWHILE, "the escort's step")
local sen = Run.WaitUntil(function() return units:FindUnitObjectByConfigId(SEN) end, steps.AWHILE, "Sen")
Run.WaitUntil(function() return not role.AnimatorComponent.isSkill and not role.AnimatorComponent.isAttack end,
              steps.AWHILE, "the last strike to end")
print(("the escort: Sen at (%.2f, %.2f), the player at (%.2f, %.2f), following her: %s"):format(sen.Position.x,
    sen.Position.z, role.Position.x, role.Position.z, tostring(role.mIsFlowQuestNpc)))

-- J held, which strikes once, and let go: he stands where the strike leaves him, then and for as long again.
local from, farthest = role.Position, 0
local function watch(seconds)
    local begun = Time.RealNow
    while Time.RealNow - begun < seconds do
        farthest = math.max(farthest, steps.Flat(role.Position, from))
        Run.WaitFrames(1)
    end
end
Run.KeyDown(Key.J)
watch(HOLD)
Run.KeyUp(Key.J)
watch(HOLD)
print(("the escort: %.2f m from where the strike began, at most, in %d s; following her: %s"):format(farthest,
    2 * HOLD, tostring(role.mIsFlowQuestNpc)))
assert(farthest < STRIKE_STEP, ("the follow carried the player %.1f m while he fought"):format(farthest))
assert(not role.mIsFlowQuestNpc, "the player who fights still follows Sen")

-- The tracker's line sends him to her.
local tapped = Time.RealNow
while not role.mIsFlowQuestNpc do
    if Time.RealNow - tapped > steps.AWHILE then error("waited in vain for the tracker's line to follow Sen") end
    Run.Click(TRACKER)
    Run.WaitFrames(10)
end
Run.WaitUntil(function() return steps.Flat(role.Position, sen.Position) < 3 end, steps.AWHILE, "the player beside Sen")
print("the escort: the tracker's line walks him to Sen")
Run.Quit(0)
