-- The login screen: the game's name over the village's colours, a name to sign in with, the button, and under the
-- line that says how the sign-in goes, a smaller one that leaves the game.
local widgets = require "widgets"

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Image { color = "#2d4a3e" },
    Object "Band" {
        RectTransform { anchorMin = { 0, 0.18 }, anchorMax = { 1, 0.82 }, sizeDelta = { 0, 0 } },
        Image { color = "#1f3329" },
    },
    Object "Title" {
        RectTransform { anchoredPosition = { 0, 120 }, sizeDelta = { 800, 120 } },
        TextLabel { text = "KAGE", fontSize = 96, color = "#f2c14e", alignment = "Center" },
    },
    Object "Subtitle" {
        RectTransform { anchoredPosition = { 0, 30 }, sizeDelta = { 800, 50 } },
        TextLabel { text = "The hidden village", fontSize = 30, color = "#f4ead5", alignment = "Center" },
    },
    Object "Name" {
        RectTransform { anchoredPosition = { 0, -50 }, sizeDelta = { 420, 52 } },
        Image { color = "#f4ead5" },
        InputField { label = "Text", placeholder = "Placeholder", characterLimit = 16 },
        Object "Text" {
            RectTransform { sizeDelta = { 400, 44 } },
            TextLabel { text = "", fontSize = 26, color = "#1f3329", alignment = "Center" },
        },
        Object "Placeholder" {
            RectTransform { sizeDelta = { 400, 44 } },
            TextLabel { text = "Your name, or none for a guest", fontSize = 20, color = "#7d8a7a", alignment = "Center" },
        },
    },
    widgets.button("Enter", "Enter the village", { 0, -130 }, { 420, 72 }),
    Object "Message" {
        RectTransform { anchoredPosition = { 0, -200 }, sizeDelta = { 800, 40 } },
        TextLabel { text = "", fontSize = 22, color = "#ffd9c2", alignment = "Center" },
    },
    widgets.button("Leave", "Leave the game", { 0, -275 }, { 260, 52 }),
}
