-- Auto-battle switched on at the elder, with no monster near, tells the player so in the notice over the panels; the
-- elder's bubble over his quest's step stands beside him all the while. The notice must cover the bubble in none of
-- the camera's turns around him. With NOTICE_PICTURES set, a picture of each turn goes to that folder.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local elders = dofile(here .. "elder_steps.lua")
local WAITS = "No monster is near: auto-battle waits until one comes within reach."
local pictures = os.getenv("NOTICE_PICTURES")
if pictures then os.execute("mkdir -p '" .. pictures:gsub("'", "") .. "'") end

steps.IntoTheVillage("Kaede")
local elder = elders.TakeUpHisQuest()
local function bubble() return elders.Bubble(elder) end
-- Up to him from the square's side: where the quest's walk ends beside him, east of him, a boar that strays to the
-- meadow's edge can come within auto-battle's reach.
steps.Walk(elder.Position + Vector3(-4, 0, -4), "the player on the square's side of the elder")
elders.WalkUpTo(elder, 3)
local role = UnitObjectManager.Instance().mRoleObject

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local BUTTON = "MiniMapPanel/content/RT/Btns/BtnAuto"
Run.WaitUntil(function() return role.AutoFightComponent end, steps.AWHILE, "auto-battle")

local at = role.Position
local toElder = math.deg(math.atan(elder.Position.x - at.x, elder.Position.z - at.z))
local covers, both = {}, 0
for step = -2, 2 do
    steps.TurnCameraTo(toElder + 20 * step, 4)
    Run.WaitFrames(10)
    Run.Click(BUTTON)
    steps.ExpectNotice(WAITS)
    local notice = SceneObject.Find("UIRoot/CanvasExtend/Notice")
    Run.WaitFrames(5)
    local speak = bubble()
    if pictures then Run.Screenshot(("%s/turn-%+d.png"):format(pictures, step)) end
    local box = steps.ScreenBox(notice.Transform, ui)
    local over = speak and steps.ScreenBox(speak, ui)
    local met = over and box[1] < over[3] and over[1] < box[3] and box[2] < over[4] and over[2] < box[4]
    print(("turned %d degrees from the elder: notice at %.0f..%.0f, %.0f..%.0f; bubble %s"):format(20 * step,
        box[1], box[3], box[2], box[4], over and ("at %.0f..%.0f, %.0f..%.0f%s"):format(over[1], over[3], over[2],
        over[4], met and ", under it" or "") or "not shown"))
    if speak and notice.ActiveInHierarchy then both = both + 1 end
    if met then covers[#covers + 1] = 20 * step end
    Run.Click(BUTTON)
    Run.WaitUntil(function() return not role.AutoFightComponent.AutoFight end, steps.AWHILE, "auto-battle off")
end
if both < 3 then error(("the notice and the bubble showed together in only %d pictures"):format(both)) end
if #covers > 0 then error("the notice covered the elder's bubble at turns " .. table.concat(covers, ", ")) end
Run.Quit(0)
