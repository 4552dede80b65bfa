-- ./play --offscreen --script tests/e2e/coin_shots.lua: the coins of a fallen boar lying under their labels, named
-- "coins-", in build/coins/, from where the player fought and from beside them. The log gives each shown label's box
-- on the screen and how many pairs of them overlap.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Coiner")
assert(Run.Dev("time?to=day&fade=0"), "day")
assert(Run.Dev("still_meadow?on=1"), "the meadow still")
local function none() end
dofile(here .. "fight_shots.lua")(none)
local drops = ItemPickUpManager.Instance()
local player = UnitObjectManager.Instance().mRoleObject
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
Time.SetScale(1)
local lying = Run.WaitUntil(function()
    steps.KeepDrops()
    local count = 0
    for _, coin in ipairs(drops.StaticList) do
        if not coin.bPickup and coin.Object.ActiveSelf then count = count + 1 end
    end
    return count >= 3 and count
end, steps.AWHILE, "the coins on the ground")
print("coins: " .. lying .. " lie")

local function labels()
    local boxes = {}
    for _, coin in ipairs(drops.StaticList) do
        local hud = coin.mHud
        if hud and not coin.bPickup then
            for _, label in pairs(hud.Object:GetComponentsInChildren("TextLabel")) do
                if label.Object.ActiveInHierarchy and label.Text ~= "" then
                    local box = steps.ScreenBox(label.Transform, ui)
                    local rect = label.Transform.LocalRect
                    local cutX = (box[3] - box[1]) * (1 - label.PreferredWidth / rect.width) / 2
                    local cutY = (box[4] - box[2]) * (1 - label.PreferredHeight / rect.height) / 2
                    boxes[#boxes + 1] = { box[1] + cutX, box[2] + cutY, box[3] - cutX, box[4] - cutY }
                end
            end
        end
    end
    local overlaps = 0
    for i = 1, #boxes do
        for j = i + 1, #boxes do
            local a, b = boxes[i], boxes[j]
            if math.min(a[3], b[3]) > math.max(a[1], b[1]) and math.min(a[4], b[4]) > math.max(a[2], b[2]) then
                overlaps = overlaps + 1
            end
        end
    end
    return boxes, overlaps
end

local function shot(name)
    for _ = 1, 4 do
        steps.KeepDrops()
        Run.WaitFrames(1)
    end
    local boxes, overlaps = labels()
    local parts = {}
    for _, b in ipairs(boxes) do parts[#parts + 1] = ("[%.0f %.0f %.0f %.0f]"):format(b[1], b[2], b[3], b[4]) end
    print(("coins %s: %d labels, %d pairs overlap %s"):format(name, #boxes, overlaps, table.concat(parts, " ")))
    Run.Screenshot("build/coins/coins-" .. name .. ".png")
end
Time.SetScale(0)
shot("fought")
-- The coins laid close together before the player, as the pieces of drops that fall side by side come to lie.
local ahead = player.Position + player.Transform.Forward * 2.5
local offsets = { Vector3(0, 0, 0), Vector3(0.3, 0, 0.15), Vector3(-0.25, 0, 0.3), Vector3(0.1, 0, -0.2) }
local index = 0
for _, coin in ipairs(drops.StaticList) do
    if not coin.bPickup and coin.Object.ActiveSelf and index < #offsets then
        index = index + 1
        coin.Transform.Position = ahead + offsets[index]
    end
end
Run.WaitFrames(10)
shot("close")
-- One behind the other as the camera looks, a little aside: each label would stand just over the nearer one's.
local forward = player.Transform.Forward
local aside = player.Transform.Right
index = 0
for _, coin in ipairs(drops.StaticList) do
    if not coin.bPickup and coin.Object.ActiveSelf and index < 3 then
        coin.Transform.Position = ahead + forward * (0.7 * index) + aside * (0.35 * index)
        index = index + 1
    end
end
Run.WaitFrames(10)
shot("behind")
Time.SetScale(1)
steps.PickUpDrops()
Run.Dev("still_meadow?on=0")
Run.Quit(0)
