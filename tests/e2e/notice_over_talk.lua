-- The notice of the day that turns, shown while the elder talks, stands above the talk's band and covers none of his
-- words; once the talk closes it goes back to its low place; and a notice already up when a talk opens moves above
-- the band at once. With NOTICE_PICTURES set, a picture of each goes to that folder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, TALK = 2001, "TalkDialogPanel"
local DAY, NIGHT = "Day breaks over the village.", "Night falls over the village."
local pictures = os.getenv("NOTICE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local views = GUIManager.Instance()

local function tell(text)
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.TipsPanel_ShowTip, text)
    steps.ExpectNotice(text)
    Run.WaitFrames(3)
end

local function noticeBox() return steps.ScreenBox(SceneObject.Find("UIRoot/CanvasExtend/Notice").Transform, ui) end

local function meet(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

local function text(box) return ("%.0f..%.0f, %.0f..%.0f"):format(box[1], box[3], box[2], box[4]) end

local function openTalk()
    local driver = QuestManager.Instance()
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the quest on offer")
    driver:ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
    Run.WaitUntil(function() return views:InShow(TALK) end, steps.AWHILE, "the elder's talk")
    Run.WaitFrames(5)
end

local function closeTalk()
    Run.Click(TALK .. "/Band/Close")
    Run.WaitUntil(function() return not views:HasView(TALK) end, steps.AWHILE, "the talk to close")
    Run.WaitFrames(3)
end

-- The notice clear of the band as a whole, and so of the speaker's name, his words and the answers.
local function expectClearOfTheBand(what)
    local band = steps.ScreenBox(Run.Find(TALK .. "/Band").Transform, ui)
    local box = noticeBox()
    if pictures then Run.Screenshot(("%s/%s.png"):format(pictures, what)) end
    print(("%s: notice at %s, band at %s"):format(what, text(box), text(band)))
    if meet(box, band) then error(what .. ": the notice stands over the talk's band") end
end

local function expectAt(low, what)
    local box = noticeBox()
    print(("%s: notice at %s"):format(what, text(box)))
    for index = 1, 4 do
        if math.abs(box[index] - low[index]) > 1 then
            error(("%s: the notice stands at %s, not at its place %s"):format(what, text(box), text(low)))
        end
    end
end

steps.IntoTheVillage("Kaede")
tell(NIGHT)
local low = noticeBox()

openTalk()
tell(DAY)
expectClearOfTheBand("told-during-the-talk")
closeTalk()
expectAt(low, "after the talk")

-- For as long as the walk to the elder and the opening of his talk may take.
ShowNotice(NIGHT, steps.AWHILE)
steps.ExpectNotice(NIGHT)
openTalk()
expectClearOfTheBand("up-as-the-talk-opens")
closeTalk()
print("the notice stood clear of the talk")
Run.Quit(0)
