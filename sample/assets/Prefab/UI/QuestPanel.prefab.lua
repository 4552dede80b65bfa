-- The quests window that a second tap on the quest tab opens: the quests themselves are on the tracker.
local widgets = require "widgets"

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Window" {
        RectTransform { sizeDelta = { 620, 220 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 70 }, 26, "#f2c14e", "Quests"),
        widgets.line("Text", { 0, 20 }, 20, "#f4ead5", "Tap a quest on the left, and you walk to where it goes on."),
        widgets.button("Close", "Close", { 0, -60 }, { 170, 48 }),
    },
}
