-- The plate over bosses that ask for the boss bar: the monster plate's parts, with a longer, thicker bar.
-- The world-war buttons stand over the boss's body.
local p = require "plates"
local hidden = p.hidden
return p.plate {
    p.text("Name", "", 14, 20, nil, {
        hidden("Icon", {}, { Image { color = "#f2c14e" }, GUISpriteName {} }),
    }),
    p.bar("HpBg", "Hp", -10, 180, "#b8322a", nil, true),
    p.speech("speak", "speakContent", 60),
    hidden("emoticon"),
    Object "WarUnit" {
        RectTransform { sizeDelta = { 0, 0 } },
        Canvas { overrideSorting = true },
        hidden("Seal", {
            Object "SealBg" { RectTransform { sizeDelta = { 56, 56 } }, Image { color = "#2a2118c0" } },
            Object "SealImage" { RectTransform { sizeDelta = { 56, 56 } },
                                 Image { color = "#8fd3ff", type = "Filled", fillMethod = "Radial", fillAmount = 0 } },
        }),
        hidden("Charge", {
            Object "ChargeBg" { RectTransform { sizeDelta = { 56, 56 } }, Image { color = "#2a2118c0" } },
            Object "ChargeImage" { RectTransform { sizeDelta = { 56, 56 } },
                                   Image { color = "#f2c14e", type = "Filled", fillMethod = "Radial", fillAmount = 0 } },
        }),
    },
}
