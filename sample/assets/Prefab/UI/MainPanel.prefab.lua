-- The player's plate in the upper left: name and level. In the lower right, beside the jump button of the stick's
-- panel, the attack button and two skill buttons, until the combat screen comes; each also answers a key, through its
-- axis: J attacks, K and L cast the skills. The compiled main panel will replace this one.
local function fightButton(name, label, key, keyAxis, position, size, color)
    return Object(name) {
        RectTransform { anchorMin = { 1, 0 }, anchorMax = { 1, 0 }, anchoredPosition = position, sizeDelta = { size, size } },
        Image { sprite = "Textures/Disc.png", color = color },
        TouchButton {
            axis = { name = name, keyAxis = keyAxis }, normalSprite = "Textures/Disc.png", normalColor = color,
            pressedSprite = "Textures/Disc.png", pressedColor = "#70707090",
        },
        Object "Text" {
            RectTransform { sizeDelta = { size, 30 } },
            TextLabel { text = label, fontSize = size > 120 and 26 or 20, color = "#fff8ea", alignment = "Center" },
        },
        Object "Key" {
            RectTransform { anchoredPosition = { 0, -size * 0.3 }, sizeDelta = { size, 20 } },
            TextLabel { text = key, fontSize = 15, color = "#fff8eac0", alignment = "Center" },
        },
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Plate" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = { 170, -50 }, sizeDelta = { 300, 64 } },
        Image { color = "#1f3329c0" },
        Object "Name" {
            RectTransform { anchoredPosition = { 0, 10 }, sizeDelta = { 280, 30 } },
            TextLabel { text = "", fontSize = 24, color = "#f4ead5", alignment = "Center" },
        },
        Object "Level" {
            RectTransform { anchoredPosition = { 0, -16 }, sizeDelta = { 280, 24 } },
            TextLabel { text = "", fontSize = 18, color = "#f2c14e", alignment = "Center" },
        },
    },
    Object "Fight" {
        RectTransform { anchorMin = { 1, 0 }, anchorMax = { 1, 0 }, sizeDelta = { 0, 0 } },
        fightButton("Attack", "Attack", "J", "Fire1", { -300, 110 }, 140, "#a8332ad8"),
        fightButton("Skill1", "", "K", "Fire2", { -290, 280 }, 100, "#2f7a5ad8"),
        fightButton("Skill2", "", "L", "Fire3", { -140, 300 }, 100, "#2f5a8ad8"),
    },
}
