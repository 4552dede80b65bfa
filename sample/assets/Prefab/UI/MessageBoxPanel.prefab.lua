-- The shared question box: a title, the question, and OK and Cancel below it, over a shade that keeps the taps off the
-- screen behind it while it asks. Its script fills it from the data that the asker hands over.
local widgets = require "widgets"

return Object {
    widgets.stretched(),
    Object "Shade" { widgets.stretched(), Image { color = "#0b0f1480" } },
    Object "Window" {
        RectTransform { sizeDelta = { 520, 230 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 80 }, 26, "#f2c14e"),
        Object "Info" {
            RectTransform { anchoredPosition = { 0, 16 }, sizeDelta = { 480, 70 } },
            TextLabel { text = "", fontSize = 24, color = "#f4ead5", alignment = "Center" },
        },
        widgets.button("OK", "OK", { -110, -70 }, { 170, 48 }),
        widgets.button("Cancel", "Cancel", { 110, -70 }, { 170, 48 }),
    },
}
