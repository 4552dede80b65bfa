-- The box that asks a member to answer the leader's call to gather: a title, the question that names the leader, a
-- sentence a line, and Go and Stay below, over a shade that keeps the taps off the screen behind it while it asks.
local widgets = require "widgets"

return Object {
    widgets.stretched(),
    Object "Shade" { widgets.stretched(), Image { color = "#0b0f1460" } },
    Object "Window" {
        RectTransform { sizeDelta = { 520, 230 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 80 }, 26, "#f2c14e"),
        Object "Info" {
            RectTransform { anchoredPosition = { 0, 8 }, sizeDelta = { 480, 96 } },
            TextLabel { text = "", fontSize = 20, color = "#f4ead5", alignment = "Center" },
        },
        widgets.button("OK", "Go", { -110, -70 }, { 170, 48 }),
        widgets.button("Cancel", "Stay", { 110, -70 }, { 170, 48 }),
    },
}
