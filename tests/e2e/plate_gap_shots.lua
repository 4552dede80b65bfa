-- ./play --offscreen --script tests/e2e/plate_gap_shots.lua: the quest tracker's walk to Elder Haru, from the square
-- and from behind his house, and pictures of the player's and the elder's plates where it ends, named "gap-", in
-- build/plate_gap/. The log gives, for each end, how far the player stands from the elder, how much the two names
-- overlap across the screen, and the room left between the lower name's top and the upper one's bottom, in pixels;
-- names that overlap across must leave 10 pixels or more between them, more than the lines of one plate leave.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ELDER = 2001, 20001
local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"

steps.IntoTheVillage("Gapper")
assert(Run.Dev("time?to=day&fade=0"), "day")
local units = UnitObjectManager.Instance()
local role = units.mRoleObject
local views = GUIManager.Instance()
local elder = steps.ShownUnit(ELDER, "the elder")
Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(QUEST) ~= nil end, steps.AWHILE, "the elder's quest")
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)

-- The screen box of the text of a plate's label that reads `name`: the label's rectangle cut to the text's width
-- and height about its middle.
local function nameBox(unit, name)
    local plate = unit.HudComponent
    if not plate then return nil end
    for _, label in pairs(plate.Object:GetComponentsInChildren("TextLabel")) do
        if label.Object.ActiveInHierarchy and label.Text:find(name, 1, true) then
            local box = steps.ScreenBox(label.Transform, ui)
            local rect = label.Transform.LocalRect
            local cutX = (box[3] - box[1]) * (1 - label.PreferredWidth / rect.width) / 2
            local cutY = (box[4] - box[2]) * (1 - label.PreferredHeight / rect.height) / 2
            return { box[1] + math.max(cutX, 0), box[2] + math.max(cutY, 0), box[3] - math.max(cutX, 0),
                     box[4] - math.max(cutY, 0) }
        end
    end
end

for index, from in ipairs({ Vector3(-4, 0, -4), Vector3(3, 0, 4) }) do
    steps.Walk(elder.Position + from, "the player away from the elder")
    Run.Click(CELL)
    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk")
    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
    Run.WaitSeconds(1)
    local own, his = nameBox(role, "Gapper"), nameBox(elder, "Elder Haru")
    assert(own and his, "a plate without its name")
    local lower, upper = own, his
    if his[2] < own[2] then lower, upper = his, own end
    print(("the walk from %+.0f, %+.0f ended %.2f m from the elder: names %.0f and %.0f px wide, their middles %.0f px"
        .. " apart across, overlapping %.0f px across, %.1f px apart up the screen")
        :format(from.x, from.z, steps.Flat(role.Position, elder.Position), own[3] - own[1], his[3] - his[1],
            math.abs((own[1] + own[3]) - (his[1] + his[3])) / 2,
            math.min(own[3], his[3]) - math.max(own[1], his[1]), upper[2] - lower[4]))
    Run.Screenshot(("build/plate_gap/gap-%d.png"):format(index))
    -- Names that overlap across stand in a column, with room between them to read as two plates: at least 10 pixels.
    local across = math.min(own[3], his[3]) - math.max(own[1], his[1])
    assert(across <= 0 or upper[2] - lower[4] >= 10, "the two names read as one plate")
end
Run.Quit(0)
