-- The talk with a quest NPC: a band across the foot of the screen with the speaker's name, what he says, and the
-- answer that takes up or hands in his quest.
local widgets = require "widgets"

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Band" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, anchoredPosition = { 0, 130 }, sizeDelta = { 0, 240 } },
        Image { color = "#1f3329" },
        Object "Speaker" {
            RectTransform { anchoredPosition = { -420, 82 }, sizeDelta = { 360, 40 } },
            TextLabel { text = "", fontSize = 28, color = "#f2c14e", alignment = "Left" },
        },
        Object "Words" {
            RectTransform { anchoredPosition = { -60, 0 }, sizeDelta = { 1080, 110 } },
            TextLabel { text = "", fontSize = 24, color = "#f4ead5", alignment = "Left" },
        },
        widgets.button("Answer", "Accept", { 480, -72 }, { 220, 56 }),
        widgets.button("Close", "Farewell", { 220, -72 }, { 220, 56 }),
    },
}
