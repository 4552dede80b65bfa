-- The overlay above the combat screen, which the compiled JoyStickOtherPanel drives: an enemy's skill names in the
-- upper left (a small one that fades, a banner for a big one), the warning line above the middle, the bar of the
-- player's progress buff on the right, and the hit combo under it. Everything is hidden until the panel shows it, and
-- nothing takes a pointer.
local CREAM = "#fff8ea"

local function at(anchor, position, size)
    return RectTransform { anchorMin = anchor, anchorMax = anchor, anchoredPosition = position, sizeDelta = size }
end

local function stretched() return RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } end

-- One style of the floating numbers' atlas, 17 by 23 pixels a glyph, in the row `fromBottom` counted from its foot.
local function digits(fromBottom)
    local sprites = {}
    for digit = 0, 10 do
        sprites[#sprites + 1] = { texture = "Textures/HUD/Digits.png", rect = { digit * 17, fromBottom * 23, 17, 23 } }
    end
    return sprites
end

-- A skill's name picture, loaded by the panel.
local function name(objectName, position, size, extra, shown)
    return Object(objectName) {
        active = shown ~= false,
        at({ 0.5, 0.5 }, position, size),
        Image { color = "#ffffff", hitTarget = false },
        GUIImageLoader {},
        extra or {},
    }
end

return Object {
    stretched(),
    Object "LT" {
        stretched(),
        Object "EnemySkillName" {
            at({ 0, 1 }, { 260, -160 }, { 0, 0 }),
            name("SmallSkill", { 0, 0 }, { 200, 50 },
                 GUITweenColor { from = "#ffffff00", to = "#ffffffff", duration = 0.2, autoPlay = false }, false),
            Object "UI_boss_skilltext" {
                active = false,
                at({ 0.5, 0.5 }, { 0, -60 }, { 320, 70 }),
                Image { color = "#401010c0", hitTarget = false },
                Object "st" {
                    at({ 0.5, 0.5 }, { 0, 0 }, { 320, 70 }),
                    name("text", { -70, 0 }, { 150, 50 }),
                    name("t", { 80, 0 }, { 150, 50 }),
                },
            },
        },
    },
    -- The line stands above the middle, clear of the plates over the player and the monsters.
    Object "CC" {
        at({ 0.5, 0.5 }, { 0, 140 }, { 0, 0 }),
        Object "DBM" {
            active = false,
            at({ 0.5, 0.5 }, { 0, 135 }, { 265, 55 }),
            Object "Bg" { at({ 0.5, 0.5 }, { 0, 0 }, { 265, 55 }), Image { color = "#401010c8", hitTarget = false } },
            Object "Text" {
                at({ 0.5, 0.5 }, { 0, 0 }, { 600, 40 }),
                TextLabel { text = "", fontSize = 24, color = "#ffd0a0", alignment = "Center" },
            },
        },
    },
    Object "RT" {
        stretched(),
        Object "BuffProgress" {
            active = false,
            at({ 1, 1 }, { -260, -200 }, { 140, 30 }),
            Object "Bar" {
                at({ 0.5, 0.5 }, { 10, 0 }, { 104, 15 }),
                Image { color = "#1b2620c0", hitTarget = false },
                Object "Progress" {
                    RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 },
                                    anchoredPosition = { 2, 0 }, sizeDelta = { 100, 11 } },
                    Image { color = "#f2c14e", hitTarget = false },
                },
            },
            Object "tiaoyuetou" {
                at({ 0.5, 0.5 }, { -55, 0 }, { 28, 28 }), Image { color = "#ffffff", hitTarget = false },
                GUIImageLoader {},
            },
        },
        Object "Combo" {
            at({ 1, 1 }, { -260, -260 }, { 0, 0 }),
            Object "Combo" {
                active = false,
                at({ 0.5, 0.5 }, { 0, 0 }, { 0, 0 }),
                Object "ComboImg" {
                    at({ 0.5, 0.5 }, { 40, 0 }, { 110, 34 }),
                    TextLabel { text = "COMBO", fontSize = 26, color = CREAM, alignment = "Left" },
                },
                -- The digits run to the right from this rectangle's left; a pop scales them about its middle.
                Object "ComboNum" {
                    at({ 0.5, 0.5 }, { -40, 0 }, { 17, 23 }),
                    CustomImageNumber { numbers = digits(8), numbers1 = digits(9), numbers2 = digits(7) },
                },
            },
        },
    },
}
