-- A death while the quest tracker walks the player to Elder Haru from beside the store (the server kills him where
-- he stands, as a bite on his last HP does): the walk ends there with no arrival. His body lies where he fell, the
-- tracker's cell no longer frames the quest, and when he rises at the server's spawn place no talk opens there, far
-- from the elder. So twice: the second time under the world's PK flag, where the death stops no follow and leaves the
-- walk's request as it is. The tracker's walk asked again then frames the cell and opens the talk in front of the
-- elder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local CELL = steps.TRACKER_CELL
local NAME = "Yuki"
-- Metres from the elder within which an opened talk is one in front of him, and that a body lying dead may shift on
-- the ground as its fall settles.
local NEAR, LIES_STILL = 2, 0.15
-- Seconds of the walk before the death, and for which no talk may open once he has risen.
local WALKED, WATCH = 1.5, 3

local role, elder = steps.BeforeTheEldersQuest(NAME)
local views = GUIManager.Instance()

local function fromElder() return steps.Flat(role.Position, elder.Position) end
local function dead() return role.DataObject ~= nil and role.DataObject:QueryPropInt("Dead") == 1 end
local framed = steps.TrackerFramed
local function noTalk(where)
    assert(not views:InShow("TalkDialogPanel"), ("the elder's talk opened %s, %.2f m from him"):format(where, fromElder()))
end

-- Taps the tracker's line, and once the walk is under way, has the server kill the player; watches him lie dead and
-- rise. `how` tells which death it is.
local function dieOnTheWay(how)
    Run.Click(CELL)
    Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the quest's walk")
    assert(framed(), "the cell of the quest being walked to wears no frame")
    local started = Time.RealNow
    while Time.RealNow - started < WALKED do Run.WaitFrames(1) end

    assert(Run.Dev(("kill?to=%s"):format(NAME)), "the player killed")
    Run.WaitUntil(dead, steps.AWHILE, "the player's death")
    local fell = role.Position
    print(("%s: the player fell %.2f m from the elder"):format(how, fromElder()))
    local slid = 0
    while dead() do
        slid = math.max(slid, steps.Flat(role.Position, fell))
        assert(slid <= LIES_STILL, ("%s: the dead body slid %.2f m from where it fell"):format(how, slid))
        assert(not role.IsFindingPath, how .. ": the quest's walk goes on with the player dead")
        noTalk("while the player lay dead")
        Run.WaitFrames(1)
    end
    assert(not framed() and not QuestManager.Excuting,
        how .. ": the tracker's cell still wears the frame of the quest being run after the player's death")
    local risen = Time.RealNow
    while Time.RealNow - risen < WATCH do
        noTalk("as the player rose")
        Run.WaitFrames(1)
    end
    assert(fromElder() > NEAR, ("%s: the player rose %.2f m from the elder"):format(how, fromElder()))
    print(("%s: the dead body lay within %.2f m of where it fell; no talk opened as he rose %.2f m from the elder")
        :format(how, slid, fromElder()))
end

steps.Walk(Vector3(7.5, 0, -6.5), "the player beside the store")
dieOnTheWay("a death")
-- Under the world's PK flag a death keeps the tracker's follow and its walk's request: only the walk sees it end.
steps.Walk(Vector3(7.5, 0, -6.5), "the player beside the store again")
role.mWorldPkFlag = 1
dieOnTheWay("a death under the world's PK flag")
role.mWorldPkFlag = 0

steps.ElderTalksAfterTheTrackerWalksAgain(role, elder, NEAR)
Run.Quit(0)
