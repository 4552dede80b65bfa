-- The frame of the unit that the player has locked on to, which the compiled MainFightPanel fills: beside the
-- player's plate the frame of a monster or of another player, at the top of the screen that of a boss, and under them
-- a row of the target's buffs. Every frame is hidden until a lock shows it.
local DISC = "Textures/Disc.png"
local CREAM = "#fff8ea"

local function at(anchor, position, size, pivot)
    return RectTransform { anchorMin = anchor, anchorMax = anchor, pivot = pivot or { 0.5, 0.5 },
                           anchoredPosition = position, sizeDelta = size }
end

local function rect(position, size) return at({ 0.5, 0.5 }, position, size) end

local function label(name, position, size, fontSize, alignment, color)
    return Object(name) {
        rect(position, size),
        TextLabel { text = "", fontSize = fontSize, color = color or CREAM, alignment = alignment or "Center" },
    }
end

-- A bar filled from the left: its fill and, for HP, the two shield overlays, with the numbers over it, and whatever
-- else it holds.
local function bar(name, position, size, fillColor, fillName, textName, shields, more, active)
    local function fill(child, color, shown, origin)
        return Object(child) {
            active = shown,
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -4, -4 } },
            Image { color = color, type = "Filled", fillMethod = "Horizontal", fillOrigin = origin or "Left",
                    fillAmount = 1, hitTarget = false },
        }
    end
    return Object(name) {
        active = active,
        rect(position, size),
        Image { color = "#101814d0", hitTarget = false },
        shields and fill("Shield1", "#e8e4d8c0", false) or false,
        fill(fillName, fillColor),
        -- The shield alone, when it and the hit points together would overflow the bar: from the bar's far end.
        shields and fill("Shield2", "#e8e4d8c0", false, "Right") or false,
        textName and label(textName, { 0, 0 }, size, math.floor(size[2] * 0.8)) or false,
        more or {},
    }
end

-- The frame of a monster or a boss: portrait, name, level, HP with its shields, and the will gauge with its lock.
local function targetFrame(name, anchor, position, more)
    return Object(name) {
        active = false,
        at(anchor, position, { 400, 86 }),
        Image { color = "#1f3329c0", hitTarget = false },
        Object "EnemyIcon" {
            rect({ -160, 0 }, { 70, 70 }), Image { sprite = DISC, color = "#101814", hitTarget = false },
            Object "Photo" { rect({ 0, 0 }, { 64, 64 }), Image { color = "#ffffff", hitTarget = false },
                             GUIImageLoader {} },
        },
        Object "LevelBg" {
            rect({ -132, -28 }, { 30, 22 }), Image { sprite = DISC, color = "#101814e0", hitTarget = false },
        },
        label("EnemyLevel", { -132, -28 }, { 30, 22 }, 15, "Center", "#f2c14e"),
        label("EnemyName", { 40, 22 }, { 285, 26 }, 20, "Left"),
        bar("EnemyHp", { 40, -4 }, { 285, 20 }, "#c8402e", "EnemyHpFill", "EnemyHpText", true),
        bar("EnemyWill", { 40, -24 }, { 285, 8 }, "#6aa8e0", "EnemyWillFill", nil, false, {
            Object "EnemyWillFillLock" {
                active = false, rect({ 148, 0 }, { 14, 14 }),
                Image { sprite = DISC, color = "#f2c14e", hitTarget = false },
            },
            label("EnemyWillText", { 0, -12 }, { 285, 14 }, 12),
        }, false),
        more or {},
    }
end

local function buffItem(index)
    return Object("BuffItem" .. index) {
        active = false,
        at({ 0, 0.5 }, { 17 + index * 36, 0 }, { 32, 32 }),
        Object "_Icon" { rect({ 0, 0 }, { 32, 32 }), Image { color = "#ffffff" }, GUIImageLoader {} },
        Object "_CD" {
            rect({ 0, 0 }, { 32, 32 }),
            Image { color = "#00000080", type = "Filled", fillMethod = "Radial", fillAmount = 0, hitTarget = false },
            GUITweenFill {},
        },
        label("_Layer", { 10, -10 }, { 20, 16 }, 13),
    }
end

local buffs = {}
for index = 0, 11 do buffs[#buffs + 1] = buffItem(index) end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "content" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        Object "LT" {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
            -- Beside the player's plate in the upper left.
            targetFrame("Enemy", { 0, 1 }, { 560, -62 }),
            -- A boss's, across the top; its hate ball shows the player's share of its threat.
            targetFrame("HudBoss", { 0.5, 1 }, { 0, -62 }, {
                Object "Image" {
                    active = false, rect({ 230, 0 }, { 52, 52 }),
                    Image { sprite = DISC, color = "#101814d0", hitTarget = false },
                    Object "stdi" {
                        rect({ 0, 0 }, { 40, 40 }), Image { sprite = DISC, color = "#40c040", hitTarget = false },
                    },
                    label("Text", { 0, 0 }, { 52, 20 }, 12),
                },
            }),
            -- Another player's.
            Object "OtherPlayerInfo" {
                active = false,
                at({ 0, 1 }, { 560, -62 }, { 400, 86 }),
                Image { color = "#1f3329c0" },
                Object "Icon" { rect({ -160, 0 }, { 64, 64 }), Image { color = "#ffffff", hitTarget = false },
                                GUIImageLoader {} },
                label("Level", { -132, -28 }, { 30, 22 }, 15, "Center", "#f2c14e"),
                label("Name", { 40, 26 }, { 285, 24 }, 20, "Left"),
                bar("Hp", { 40, 2 }, { 285, 18 }, "#c8402e", "HpFill", "HpText", true),
                bar("Mp", { 40, -16 }, { 285, 12 }, "#3f7fc8", "MpFill", "MpText", false),
                bar("Will", { 40, -30 }, { 285, 6 }, "#6aa8e0", "WillFill", nil, false, nil, false),
            },
            -- The target's buffs, under its frame.
            Object "EnemyBuff" {
                active = false,
                at({ 0, 1 }, { 380, -124 }, { 440, 34 }, { 0, 0.5 }),
                Image { color = "#00000000", hitTarget = false },
                buffs,
            },
            Object "BuffDescBg" {
                active = false, rect({ 0, 0 }, { 300, 110 }),
                Object "Bg" { rect({ 0, 0 }, { 300, 110 }), Image { color = "#1b2620e8", hitTarget = false } },
                Object "_Bg" { rect({ 0, 36 }, { 200, 37 }), Image { color = "#2f4a3ce8", hitTarget = false } },
                label("BuffName", { 0, 36 }, { 260, 24 }, 18, "Center", "#f2c14e"),
                label("BuffDesc", { 0, 0 }, { 250, 20 }, 15),
                label("BuffTime", { 0, -32 }, { 250, 20 }, 14),
            },
        },
    },
}
