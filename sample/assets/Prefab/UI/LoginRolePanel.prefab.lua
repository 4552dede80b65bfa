-- The role screen's panel: the ninja's name, a field for the name of a new one, and buttons to make one or to enter
-- the village with it; below them the garb that the ninja wears, and a button that changes it; at the foot the way back
-- to the sign-in. The rows stand in a column from the top of the side, so that the field and the button that a ninja
-- of the account hides leave no hole, and a taller screen adds its room below them rather than above.
local widgets = require "widgets"

return Object {
    widgets.stretched(),
    -- Solid, so that the gate's post behind it does not show through its words.
    Object "Side" {
        widgets.stretched({ 0, 0 }, { 0.34, 1 }),
        Image { color = "#1f3329" },
        ColumnLayout { padding = { top = 35 }, spacing = 24, childAlignment = "Top" },
        Object "Heading" {
            RectTransform { sizeDelta = { 380, 70 } },
            TextLabel { text = "Your ninja", fontSize = 34, color = "#f2c14e", alignment = "Center" },
        },
        Object "RoleName" {
            RectTransform { sizeDelta = { 380, 50 } },
            TextLabel { text = "", fontSize = 30, color = "#f4ead5", alignment = "Center" },
        },
        Object "Name" {
            RectTransform { sizeDelta = { 300, 52 } },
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
        -- The script shows one of the two.
        widgets.button("Create", "Make a ninja", nil, { 300, 64 }),
        widgets.button("Enter", "Enter the village", nil, { 300, 64 }),
        -- Sets the garb apart from the ninja's name.
        Object "Gap" { RectTransform { sizeDelta = { 300, 30 } } },
        Object "GarbName" {
            RectTransform { sizeDelta = { 380, 40 } },
            TextLabel { text = "", fontSize = 24, color = "#f2c14e", alignment = "Center" },
        },
        widgets.button("Garb", "Change garb", nil, { 300, 52 }),
        -- At the foot, out of the column.
        widgets.button("Back", "Back", { 0, 100 }, { 300, 52 }, { 0.5, 0 }, LayoutElement { ignoreLayout = true }),
    },
}
