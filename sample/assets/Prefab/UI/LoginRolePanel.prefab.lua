-- The role screen's panel: the ninja's name, a field for the name of a new one, and buttons to make one or to enter
-- the village with it; below them the garb that the ninja wears, and a button that changes it; at the foot the way back
-- to the sign-in.
local widgets = require "widgets"

return Object {
    widgets.stretched(),
    -- Solid, so that the gate's post behind it does not show through its words.
    Object "Side" {
        widgets.stretched({ 0, 0 }, { 0.34, 1 }),
        Image { color = "#1f3329" },
        Object "Heading" {
            RectTransform { anchorMin = { 0.5, 1 }, anchorMax = { 0.5, 1 }, anchoredPosition = { 0, -70 }, sizeDelta = { 380, 50 } },
            TextLabel { text = "Your ninja", fontSize = 34, color = "#f2c14e", alignment = "Center" },
        },
        Object "RoleName" {
            RectTransform { anchoredPosition = { 0, 60 }, sizeDelta = { 380, 50 } },
            TextLabel { text = "", fontSize = 30, color = "#f4ead5", alignment = "Center" },
        },
        Object "Name" {
            RectTransform { anchoredPosition = { 0, -10 }, sizeDelta = { 300, 52 } },
            Image { color = "#f4ead5" },
            InputField { label = "Text", placeholder = "Placeholder", characterLimit = 16 },
            Object "Text" {
                RectTransform { sizeDelta = { 280, 44 } },
                TextLabel { text = "", fontSize = 26, color = "#1f3329", alignment = "Center" },
            },
            Object "Placeholder" {
                RectTransform { sizeDelta = { 280, 44 } },
                TextLabel { text = "Your ninja's name", fontSize = 20, color = "#7d8a7a", alignment = "Center" },
            },
        },
        widgets.button("Create", "Make a ninja", { 0, -90 }, { 300, 64 }),
        widgets.button("Enter", "Enter the village", { 0, -120 }, { 300, 64 }),
        Object "GarbName" {
            RectTransform { anchoredPosition = { 0, -200 }, sizeDelta = { 380, 40 } },
            TextLabel { text = "", fontSize = 24, color = "#f2c14e", alignment = "Center" },
        },
        widgets.button("Garb", "Change garb", { 0, -250 }, { 300, 52 }),
        widgets.button("Back", "Back", { 0, -440 }, { 300, 52 }),
    },
}
