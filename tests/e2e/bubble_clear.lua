-- The elder's bubble over the step of his quest that sends the player to the meadow, seen from the square as the
-- camera turns him to the right and up under the mini map's buttons: the bubble must lie under none of them, nor under
-- the map. With BUBBLE_PICTURES set, a picture of each step of the turn goes to that folder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local elders = dofile(here .. "elder_steps.lua")
local pictures = os.getenv("BUBBLE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end

steps.IntoTheVillage("Hanae")
local elder = elders.TakeUpHisQuest()
local function bubble() return elders.Bubble(elder) end
elders.WalkUpTo(elder, 3.5)
local role = UnitObjectManager.Instance().mRoleObject

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local blocks = elders.MiniMapBlocks()
local function covered()
    local speak = bubble()
    if not speak then return nil end
    local box = steps.ScreenBox(speak, ui)
    for _, block in ipairs(blocks) do
        if block.rect.Object.ActiveInHierarchy then
            local under = steps.ScreenBox(block.rect, ui)
            if box[1] < under[3] and under[1] < box[3] and box[2] < under[4] and under[2] < box[4] then
                return block.name
            end
        end
    end
end

local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local under, shown = {}, 0
-- From half of a right angle, where the bubble is still clear, to well past where it comes under the buttons (70 to
-- 90 degrees), in steps of ten: each turn is a few drags, which a loaded client takes seconds over.
for step = 5, 11 do
    steps.TurnCameraTo(toElder - 10 * step, 4)
    Run.WaitFrames(10)
    local name = covered()
    if pictures then Run.Screenshot(("%s/turn-%02d.png"):format(pictures, step)) end
    local speak = bubble()
    local box = speak and steps.ScreenBox(speak, ui)
    print(("turned %d degrees left of the elder: the bubble is %s%s"):format(10 * step,
        name and ("under " .. name) or (speak and "clear" or "not shown"),
        box and (" at %.0f..%.0f, %.0f..%.0f of %dx%d"):format(box[1], box[3], box[2], box[4], Screen.Width,
                                                             Screen.Height) or ""))
    if name then under[#under + 1] = name end
    if speak then shown = shown + 1 end
end
if shown < 5 then error(("the elder's bubble showed in only %d pictures of the turn"):format(shown)) end
if #under > 0 then error("the elder's bubble lay under " .. table.concat(under, ", ")) end
Run.Quit(0)
