-- The teams window that the team tab opens: in this village a team is formed from the tab, and joined by asking.
local widgets = require "widgets"

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Window" {
        RectTransform { sizeDelta = { 620, 220 } },
        Image { color = "#26384bf0" },
        widgets.line("Title", { 0, 70 }, 26, "#f2c14e", "Teams"),
        widgets.line("Text", { 0, 20 }, 20, "#f4ead5", "Form a team on the Team tab, or ask to join one."),
        widgets.button("Close", "Close", { 0, -60 }, { 170, 48 }),
    },
}
