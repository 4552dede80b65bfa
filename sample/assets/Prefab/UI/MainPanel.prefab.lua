-- The player's own status in the upper left, which the compiled MainPanel fills: the head icon with the level, the
-- fighting capacity, HP, MP and the will bar, under them the clock, the battery and the network, and a row of twelve
-- buffs. At the bottom centre the gathering controls and the wedding drink wait hidden until the panel shows them.
-- The target frames stand to the right of the block, the quest tracker below it.
local DISC = "Textures/Disc.png"
local CREAM, DIM, GOLD = "#f4ead5", "#f4ead5b0", "#f2c14e"
local BAR_X, BAR_W = 220, 216

-- By its centre, measured from its parent's top left corner.
local function at(position, size)
    return RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = position, sizeDelta = size }
end

local function rect(position, size) return RectTransform { anchoredPosition = position, sizeDelta = size } end

local function label(name, position, size, fontSize, color, alignment, place, text)
    return Object(name) {
        (place or rect)(position, size),
        TextLabel { text = text or "", fontSize = fontSize, color = color or CREAM, alignment = alignment or "Center" },
        Outline { effectColor = "#00000080" },
    }
end

-- A bar of the status block: a dark groove, its fill from the left, and the numbers over it.
local function bar(name, fillName, textName, y, height, color)
    return Object(name) {
        at({ BAR_X, y }, { BAR_W, height }),
        Image { color = "#101814d0", hitTarget = false },
        Object(fillName) {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -4, -4 } },
            Image { color = color, type = "Filled", fillMethod = "Horizontal", fillOrigin = "Left", fillAmount = 1,
                    hitTarget = false },
        },
        textName and label(textName, { 0, 0 }, { BAR_W, height }, height - 4) or false,
    }
end

-- A buff: its icon, the sweep of its time and its stack count. The panel shows as many as the player has.
local function buffItem(index)
    return Object("BuffItem" .. index) {
        active = false,
        at({ 14 + index * 30, -14 }, { 28, 28 }),
        Object "_Icon" { rect({ 0, 0 }, { 28, 28 }), Image { color = "#ffffff" }, GUIImageLoader {} },
        Object "_CD" {
            rect({ 0, 0 }, { 28, 28 }),
            Image { color = "#00000080", type = "Filled", fillMethod = "Radial", fillAmount = 0, hitTarget = false },
            GUITweenFill {},
        },
        label("_Layer", { 8, -8 }, { 18, 14 }, 12),
    }
end

local buffs = {}
for index = 0, 11 do buffs[#buffs + 1] = buffItem(index) end

local role = Object "Role" {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 14, -12 },
                    sizeDelta = { 340, 96 } },
    Image { color = "#1f3329", hitTarget = false },
    Object "IconBg" { at({ 50, -48 }, { 88, 88 }), Image { sprite = DISC, color = "#101814", hitTarget = false } },
    Object "Icon" { at({ 50, -48 }, { 80, 80 }), Image { color = "#ffffff", hitTarget = false }, GUIImageLoader {} },
    Object "LevelBg" { at({ 84, -80 }, { 34, 24 }), Image { sprite = DISC, color = "#101814e8", hitTarget = false } },
    label("RoleLevel", { 84, -80 }, { 34, 24 }, 16, GOLD, "Center", at),
    Object "Fight" {
        at({ BAR_X, -18 }, { BAR_W, 22 }),
        label("Caption", { -62, 0 }, { 90, 22 }, 15, DIM, "Right", nil, "Power"),
        label("FightText", { 48, 0 }, { 120, 22 }, 18, GOLD, "Left"),
    },
    bar("Hp", "RoleHpFill", "HpText", -44, 22, "#c8402e"),
    bar("Mp", "RoleMpFill", "MpText", -65, 16, "#3f7fc8"),
    bar("Ap", "RoleApFill", nil, -80, 8, "#e0c060"),
    Object "Buff" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, pivot = { 0, 1 }, anchoredPosition = { 0, -36 },
                        sizeDelta = { 360, 28 } },
        Image { color = "#00000000", hitTarget = false },
        buffs,
    },
}

-- The clock, the battery and the network bar with the last ping, in a strip between the block and its buffs.
local system = Object "System" {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 14, -114 },
                    sizeDelta = { 200, 22 } },
    Image { color = "#1f3329", hitTarget = false },
    label("Time", { 30, -11 }, { 56, 22 }, 15, CREAM, "Center", at),
    -- The panel colours the frame and the fill alike; the dark inside keeps the frame a rim.
    Object "Poewer" {
        at({ 84, -11 }, { 34, 14 }),
        Image { color = "#00ff00", hitTarget = false },
        Object "Inside" { rect({ 0, 0 }, { 30, 10 }), Image { color = "#101814", hitTarget = false } },
        Object "PowerFill" {
            rect({ 0, 0 }, { 26, 6 }),
            Image { color = "#00ff00", type = "Filled", fillMethod = "Horizontal", fillOrigin = "Left",
                    fillAmount = 1, hitTarget = false },
        },
    },
    Object "Ping" {
        at({ 124, -11 }, { 24, 14 }),
        Object "PingCell" {
            rect({ 0, 0 }, { 24, 10 }),
            Image { color = "#101814", hitTarget = false },
            Object "PingCellFill" {
                rect({ 0, 0 }, { 22, 8 }),
                Image { color = "#00ff00", type = "Filled", fillMethod = "Horizontal", fillOrigin = "Left",
                        fillAmount = 1, hitTarget = false },
            },
        },
    },
    label("PingTime", { 168, -11 }, { 56, 22 }, 15, "#00ff00", "Center", at),
}

-- The description of a pressed buff, which the panel moves under the buff and sizes to its texts.
local buffTip = Object "RoleBuffDescBg" {
    active = false,
    rect({ 0, 0 }, { 300, 110 }),
    Object "Bg" { rect({ 0, 0 }, { 300, 110 }), Image { color = "#1b2620e8", hitTarget = false } },
    Object "_Bg" { rect({ 0, 36 }, { 200, 37 }), Image { color = "#2f4a3ce8", hitTarget = false } },
    label("BuffName", { 0, 36 }, { 260, 24 }, 18, GOLD),
    label("BuffDesc", { 0, 0 }, { 250, 20 }, 15),
    label("BuffTime", { 0, -32 }, { 250, 20 }, 14, DIM),
}

-- A round button of the gathering controls, with its icon.
local function roundButton(name, icon, size, more)
    return Object(name) {
        rect({ 0, 0 }, { size, size }),
        Image { sprite = DISC, color = "#1f3329e0" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        Object(icon) { rect({ 0, 0 }, { size - 16, size - 16 }), Image { color = "#ffffff", hitTarget = false },
                       GUIImageLoader {} },
        more or {},
    }
end

local gather = Object "Gather" {
    active = false,
    rect({ 0, 330 }, { 400, 120 }),
    roundButton("GatherBtn", "BtnIcon", 84, { label("cutTime", { 0, -54 }, { 80, 22 }, 18, GOLD) }),
    Object "GatherBtnList" {
        rect({ 0, 0 }, { 400, 84 }),
        RowLayout { spacing = 12, childAlignment = "Center" },
        Object "TempBtn" {
            active = false,
            rect({ 0, 0 }, { 72, 72 }),
            Image { sprite = DISC, color = "#1f3329e0" },
            Object "Image" { rect({ 0, 0 }, { 56, 56 }), Image { color = "#ffffff", hitTarget = false }, GUIImageLoader {} },
        },
    },
    Object "YaoyiyaoDi" {
        rect({ 0, 0 }, { 220, 60 }),
        Image { color = "#1f3329e0" },
        label("Text", { 0, 0 }, { 220, 60 }, 20, CREAM, "Center", nil, "Shake to gather"),
    },
    Object "GatherBar" {
        rect({ 0, -60 }, { 240, 40 }),
        Image { color = "#1f3329e0", hitTarget = false },
        Object "GatherIcon" {
            rect({ -104, 0 }, { 32, 32 }),
            Object "Icon" { rect({ 0, 0 }, { 32, 32 }), Image { color = "#ffffff", hitTarget = false }, GUIImageLoader {} },
        },
        Object "GatherProgress" {
            RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 },
                            anchoredPosition = { 34, -10 }, sizeDelta = { 0, 8 } },
            Image { color = GOLD, hitTarget = false },
        },
        label("_Text_PickUp01", { 16, 6 }, { 200, 20 }, 16),
    },
}

local drink = Object "MarryDrink" {
    active = false,
    rect({ 0, 260 }, { 240, 30 }),
    Object "CgBar" {
        rect({ 0, 0 }, { 240, 14 }),
        Image { color = "#101814d0", hitTarget = false },
        Object "CgProgress" {
            RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, sizeDelta = { 236, 10 } },
            Image { color = GOLD, hitTarget = false },
            GUIImageProg {},
        },
    },
}

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "content" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        -- Out of the way while the screen is cleared, as for a talk.
        CanvasGroup {},
        PanelHideTween {},
        Object "LT" {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
            role, system, buffTip,
        },
        Object "CB" {
            RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, sizeDelta = { 0, 0 } },
            gather, drink,
        },
        Object "CC" {
            RectTransform { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, sizeDelta = { 0, 0 } },
            Object "MarryDrinkBtn" {
                active = false,
                rect({ 0, -160 }, { 84, 84 }),
                Image { sprite = DISC, color = "#c0552f" },
                GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
                label("Text", { 0, 0 }, { 84, 24 }, 18, "#fff8ea", "Center", nil, "Drink"),
            },
        },
    },
}
