-- The plate over monsters: the name coloured by whether the player may attack, a rank icon beside it, the bar with
-- its two shields, a speech bubble, the emoji holder and the world-war buttons, which stand over the monster's body.
local p = require "plates"
local hidden = p.hidden
return p.plate {
    p.text("Name", "", 12, 18, nil, {
        hidden("Icon", {}, { Image { color = "#f2c14e" }, GUISpriteName {} }),
    }),
    p.bar("HpBg", "Hp", -8, 96, "#d9453b", nil, true),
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
