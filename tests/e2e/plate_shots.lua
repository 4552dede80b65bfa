-- ./play --offscreen --script tests/e2e/plate_shots.lua: pictures of the plates where they meet what lies behind
-- them, named "plates-", in build/plates/: the lock-on mark of a boar just beyond the player as the camera looks, and
-- of one a step behind her, faded before the lens with its body,
-- the coins that the boar drops with their labels, and a stone lantern's glow behind the player's plate at night.
-- The log lists every frame in which two coin labels cover each other.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Plates")
assert(Run.Dev("still_meadow?on=1"), "the meadow still")
assert(Run.Dev("time?to=day&fade=0"), "day")

local units = UnitObjectManager.Instance()
local player = units.mRoleObject
local cameras = CameraManager.Instance()

local function shot(name)
    Run.WaitFrames(3)
    Run.Screenshot("build/plates/" .. name .. ".png")
end

local function ready() return not player.AnimatorComponent.isAttack and not player.AnimatorComponent.isSkill end

-- The player at `at`, facing `toward`, with the camera straight behind him.
local function standFacing(at, toward)
    steps.Walk(at, "the walk to " .. tostring(at))
    Run.WaitUntil(ready, steps.AWHILE, "the player to stand ready")
    player:Turn2Target(toward)
    Run.WaitFrames(5)
    cameras:ResetCameraDir()
    cameras:ResetCamera()
    Run.WaitSeconds(1.5)
end

-- The boar nearest to the meadow's south edge, approached from the south.
steps.Walk(Vector3(24, 0, -7), "the player south of the meadow")
local boar = Run.WaitUntil(function()
    local best = steps.NearestBoar(player)
    return best and best.ModelObject and best
end, steps.AWHILE, "a boar")
local function marked()
    local mark = boar.TargetEffect
    return mark and mark.ActiveInHierarchy
end

-- A boar a step beyond the player as the camera looks, locked on to by a cut: its mark hangs where the player's
-- plate is.
for _, gap in ipairs { 1.0, 1.4, 1.9 } do
    local at = boar.Position
    standFacing(Vector3(at.x, 0, at.z - gap), at)
    for _ = 1, 20 do
        if marked() then break end
        player:Turn2Target(boar)
        Run.Press(Key.J, 2)
        Run.WaitSeconds(0.4)
    end
    Run.WaitUntil(marked, steps.AWHILE, "the lock-on mark")
    Run.WaitUntil(ready, steps.AWHILE, "the cut to end")
    player:Turn2Target(boar)
    Run.WaitFrames(5)
    cameras:ResetCamera()
    Run.WaitSeconds(1)
    local mark = boar.TargetEffect.Transform.Position
    print(("plates: the mark at (%.2f, %.2f, %.2f), %.2f m beyond the player"):format(mark.x, mark.y, mark.z,
        steps.Flat(boar.Position, player.Position)))
    shot(("plates-lock-%.1f"):format(gap))
end

-- The boar still locked, a step behind the player as she faces away from it: the camera behind her has it before its
-- lens and draws it faded, and its mark, over her chest, at the same share of its pixels as its body.
do
    local at = boar.Position
    standFacing(Vector3(at.x, 0, at.z + 1.6), Vector3(at.x, 0, at.z + 10))
    local parts = boar.TargetEffect:GetComponentsInChildren("Renderer", true)
    local block = parts[1]:GetPropertyBlock()
    print(("plates: the locked boar behind her is drawn at %.2f, its mark at %.2f"):format(cameras:UnitFade(boar),
        block:HasProperty("_Fade") and block:GetFloat("_Fade") or 1))
    shot("plates-lock-faded")
end

-- The boar felled: its coins jump out, lie and fly to the player. Every frame the labels that read are compared.
local drops = ItemPickUpManager.Instance()
local root = HUDManager.Instance():HUDRoot()
local function box(coin)
    local hud = coin.mHud
    if not hud or not hud.Object.ActiveInHierarchy then return nil end
    local line = hud.Transform:Find("Name")
    local label = line and line.Object:GetComponent("TextLabel")
    if not label or not line.Object.ActiveInHierarchy or label.Text == "" then return nil end
    local centre = root:InverseTransformPoint(line.Position)
    local w, h = label.PreferredWidth, label.PreferredHeight
    return { x = centre.x - w / 2, y = centre.y - h / 2, w = w, h = h, text = label.Text }
end
local function covers(a, b) return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h end
local overlapping = 0
local function compare(frame)
    local boxes = {}
    for _, coin in ipairs(drops.StaticList) do
        local b = box(coin)
        if b then boxes[#boxes + 1] = { b = b, coin = coin } end
    end
    for i = 1, #boxes do
        for j = 1, i - 1 do
            local a, b = boxes[i], boxes[j]
            if covers(a.b, b.b) then
                overlapping = overlapping + 1
                local function describe(x)
                    local f = x.coin.Object:GetComponent("FlyToRole")
                    return ("%s at (%.1f, %.1f) %.0fx%.0f, %.3f m off, picked %s, flight %s"):format(x.b.text, x.b.x,
                        x.b.y, x.b.w, x.b.h, x.coin.mHud:GetLength(), tostring(x.coin.bPickup),
                        f and tostring(f.mStep) or "-")
                end
                print(("plates: frame %d, labels cover each other: %s / %s"):format(frame, describe(a), describe(b)))
                if overlapping <= 3 then shot("plates-coins-overlap-" .. overlapping) end
            end
        end
    end
end
-- A felled boar, or one gone once felled.
local function fallen()
    local ok, dead = pcall(function() return boar.IsDead end)
    return not ok or dead
end
for _ = 1, 60 do
    if fallen() then break end
    player:Turn2Target(boar)
    Run.Press(Key.J, 2)
    Run.WaitSeconds(0.3)
    compare(Time.FrameCount)
end
for _ = 1, 300 do
    Run.WaitFrames(1)
    compare(Time.FrameCount)
end
print(("plates: %d frames with coin labels over each other"):format(overlapping))
shot("plates-coins")

-- Night: the lantern by the elder's door a few steps beyond the player, seen from a camera that looks down on him,
-- so that its glow lies behind his plate.
local LANTERN = Vector3(-4.7, 0, 11.5)
assert(Run.Dev("time?to=night&fade=0"), "night")
Run.WaitSeconds(2)
local pitch = cameras.mCameraAngle
for _, high in ipairs { 30, 40 } do
    cameras.mCameraAngle = high
    for _, beyond in ipairs { 2.5, 3.5 } do
        standFacing(Vector3(LANTERN.x + beyond, 0, LANTERN.z), LANTERN)
        shot(("plates-glow-%d-%.1f"):format(high, beyond))
    end
end
cameras.mCameraAngle = pitch
Run.Dev("still_meadow?on=0")
Run.Quit(0)
