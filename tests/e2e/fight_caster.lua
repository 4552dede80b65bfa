-- The fighter of fight.lua.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local fight = dofile(here .. "fight.lua")
local AWHILE = fight.steps.AWHILE

local role = fight.walkTo("Ayame", fight.FIGHTER_AT)
-- The watcher stands where it sees the meadow before anything is cast.
Run.WaitUntil(function()
    local watcher = fight.player("Kenji")
    return watcher and fight.distance(watcher.unit.Transform.Position, fight.WATCHER_AT) < 1.5
end, 2 * AWHILE, "the watcher at its place")
Run.WaitUntil(function() return fight.boar() end, AWHILE, "the monster")
local function boarHp()
    local boar = fight.boar()
    return boar and boar.object:QueryPropInt64("Hp") or 0
end
local function pressed(key)
    Run.KeyDown(key)
    Run.WaitFrames(3)
    Run.KeyUp(key)
end
local function until_(holds, what, seconds) Run.WaitUntil(holds, seconds or AWHILE, what) end

-- The combo, held, cuts three times at least.
Run.KeyDown(Key.J)
until_(function() return boarHp() <= fight.BOAR_HP - 360 end, "three cuts of the combo")
Run.KeyUp(Key.J)
-- A throw of the combo may still be on its way: the skills come once the combo is over, so that the watcher, however
-- slow, sees each of them replayed before the next cast replaces it.
until_(function() return not role.AnimatorComponent.isAttack end, "the combo to end")
Run.WaitSeconds(3)
print(("the combo has left the monster %d HP"):format(boarHp()))

-- The area skill: it hurts, its buff shows on the fighter, and it cools down.
local before = boarHp()
-- The cool-down starts after this, so a cool-down's length from here on has surely let it end.
local cooledFrom = Time.RealNow
pressed(Key.K)
until_(function() return boarHp() < before end, "the area skill's hit")
until_(function() return role.BuffComponent:HasBuff(fight.FOCUS) end, "the area skill's buff")
print("the buff shows")
local area = SkillData.GetSkillInfo(fight.AREA)
until_(function() return role.BuffComponent:InSkillCD(area.mCoolDownType) end, "the area skill's cool-down")
-- While it cools down the button holds it back, and a cast sent all the same is refused by the server: neither hurts.
local cooling = boarHp()
pressed(Key.K)
ClientBattleManager.Instance:ReleaseSkillWithParams(role, role.Position, fight.AREA, ObjID.zero)
local sentWithin = Time.RealNow - cooledFrom < area.mCoolDownTime
Run.WaitSeconds(2)
assert(boarHp() == cooling or not sentWithin, "a cast while the skill cooled down hurt the monster")
-- Unless a slow client's frames have let the whole cool-down go by in the meantime.
assert(role.BuffComponent:InSkillCD(area.mCoolDownType) or Time.RealNow - cooledFrom >= area.mCoolDownTime,
    "the cool-down ended at once")
print("the cool-down held the skill back")
until_(function() return not role.BuffComponent:HasBuff(fight.FOCUS) end, "the buff to run out")
print("the buff ran out")

-- The flying blade, and then the combo until the monster falls.
-- A press that a slow client's last step still holds back is pressed again, once the player stands ready.
before = boarHp()
local blade = SkillData.GetSkillInfo(fight.BLADE)
local started = Time.RealNow
while boarHp() >= before do
    if Time.RealNow - started > AWHILE then error("waited in vain for the blade's hit") end
    local driver = role.AnimatorComponent
    if not driver.isSkill and not driver.isAttack and not role.BuffComponent:InSkillCD(blade.mCoolDownType) then
        pressed(Key.L)
    end
    Run.WaitSeconds(2)
end
Run.WaitSeconds(5)
Run.KeyDown(Key.J)
until_(function()
    local boar = fight.boar()
    return not boar or boar.object:QueryPropInt("Dead") == 1
end, "the monster to fall")
Run.KeyUp(Key.J)
print("the monster fell")
-- It drops its coins in three pieces, which jump out around it, show their names, fly to the fighter who stands
-- within reach, or are picked up once their time on the ground is over, and are reported to the server.
local drops = ItemPickUpManager.Instance()
until_(function() return #drops.StaticList == 3 end, "the monster's coins on the ground")
for _, coin in ipairs(drops.StaticList) do
    assert(coin.mPickUpData.ItemId == 39999911 and coin.mPickUpData.amount == 10, "a coin of another drop")
end
until_(function()
    for _, coin in ipairs(drops.StaticList) do
        if not coin.bPickup then return false end
    end
    return true
end, "the coins to be picked up")
print("the coins were picked up")
-- The server puts them into the player's purse, which shows them beside the clock.
until_(function()
    local purse = SceneObject.Find("CapitalPanel")
    local amount = purse and purse.Transform:Find("Purse/Amount")
    return amount and amount.Object:GetComponent("TextLabel").Text == "30"
end, "the purse to show the 30 coins")
print("the purse shows the coins")
until_(function() return not role.BuffComponent:InSkillCD(area.mCoolDownType) end, "the cool-down to end")

-- What lies over the world as the player sees it: the camera's image effects that are on, and whether the red of
-- low health covers the screen.
local function overTheWorld()
    local on = {}
    for _, effect in ipairs(CameraManager.Instance().mCurrentCamera.Object:GetComponents("ImageEffect")) do
        if effect.Enabled then on[#on + 1] = tostring(effect):match("^[^:]+") end
    end
    local red = SceneObject.Find("JoyStickPanel/BloodDead")
    return table.concat(on, ", "), red ~= nil and red.ActiveInHierarchy
end
local effectsBefore, redBefore = overTheWorld()
assert(not redBefore, "the red of low health before the fight's end")

-- The other monsters come for the fighter, who falls and stands again in the village. He falls with the quests
-- window open, which a tap on the quest tab that shows opens, and which the fall closes.
local views = GUIManager.Instance()
local QUEST_TAB = "MainLeftPanel/content/LT/ShortCut/SCLeft/Task"
until_(function()
    if not views:InShow("QuestPanel") then Run.Click(QUEST_TAB) end
    return views:InShow("QuestPanel")
end, "the quests window")
print("ready for the monsters")
local function dead() return NetManager.Instance().GameClient:GetCurrentPlayer():QueryPropInt("Dead") == 1 end
until_(dead, "the fighter to fall", 2 * AWHILE)
print("the fighter fell to the monsters")
until_(function() return not views:InShow("QuestPanel") end, "the quests window to close with the fall")
-- The word of the fall comes with a veil over the whole screen, over the main screen's panels and buttons too.
local MAIN_SCREEN = { "MainPanel", "MainLeftPanel", "MiniMapPanel", "ChatPanel", "JoyStickPanel", "MainFightPanel",
                      "CapitalPanel" }
local function coversTheMainScreen()
    for _, name in ipairs(MAIN_SCREEN) do
        if views:InShow(name) and views:GetViewSortOrder(name) >= views:GetViewSortOrder("RevivePanel") then
            error(name .. " lies over the word of the fall")
        end
    end
end
local veil = Run.Find("RevivePanel/Veil", AWHILE)
local lens = SceneObject.Find("UICamera"):GetComponent(Camera)
local corners = veil:GetComponent("RectTransform"):WorldCorners()
local low, high = lens:WorldToScreenPoint(corners[1]), lens:WorldToScreenPoint(corners[3])
assert(veil.ActiveInHierarchy and low.x <= 1 and low.y <= 1 and high.x >= Screen.Width - 1 and
           high.y >= Screen.Height - 1, "the fall's veil does not cover the screen")
coversTheMainScreen()
print("the fall's veil lies over the main screen")
-- The fall's clip ends lying down, and its cue has the fighter wait for the revival, which stands it up again.
local driver = role.AnimatorComponent
until_(function() return driver.mCheckRelive or not dead() end, "the fall's clip to end")
assert(driver.mCheckRelive, "the fall's clip did not wait for the revival")
print("the fighter lies waiting for the revival")
-- Players rise side by side in the square, within 3 m of its middle.
until_(function() return not dead() and fight.distance(role.Transform.Position, { 0, 0 }) < 3 end,
    "the fighter to stand again in the village")
until_(function() return driver.mAnimator:CurrentState(0):IsName("Idle") end, "the fighter to stand up")
assert(not driver.mCheckRelive, "the revival was not seen")
assert(NetManager.Instance().GameClient:GetCurrentPlayer():QueryPropInt64("Hp") > 0, "no HP after the revival")
print("the fighter stands again")
-- Raised whole, the fighter sees the world as before the fall: the grey of death and the red of low health are gone.
local effectsAfter, redAfter = overTheWorld()
assert(not redAfter, "the red of low health still covers the raised fighter's world")
assert(effectsAfter == effectsBefore,
    ("the camera's effects were %s before the fall and are %s after it"):format(effectsBefore, effectsAfter))
print("the raised fighter's world is in its own colours")
-- A window opened while the word of the fall is up stays under it: here the teams window, opened from the team tab.
views:CreateView("RevivePanel")
Run.Click("MainLeftPanel/content/LT/ShortCut/SCLeft/Army")
until_(function() return views:InShow("JoinGroupPanel") end, "the teams window")
assert(views:GetViewSortOrder("JoinGroupPanel") < views:GetViewSortOrder("RevivePanel"),
    "the teams window lies over the word of the fall")
coversTheMainScreen()
views:DestroyView("RevivePanel")
print("a window opened after the fall lies under its word")
Run.Quit(0)
