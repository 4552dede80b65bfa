-- The teams window that the team tab opens: the teams of the village, each with its leader, its size and a button to
-- join it, or a word that there is none; a team is formed from the tab, and left here or on the tab.
local widgets = require "widgets"

-- As many rows as teams of five can stand in a village of this size at once.
local ROWS, ROW_HEIGHT = 4, 56

local rows = {}
for index = 1, ROWS do
    local y = 40 - (index - 1) * ROW_HEIGHT
    rows[#rows + 1] = Object("Row" .. index) {
        active = false,
        RectTransform { anchoredPosition = { 0, y }, sizeDelta = { 580, ROW_HEIGHT - 8 } },
        Image { color = "#1f3329" },
        Object "Name" {
            RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, anchoredPosition = { 16, 0 }, sizeDelta = { 400, 40 } },
            TextLabel { text = "", fontSize = 22, color = "#f4ead5", alignment = "Left" },
        },
        widgets.button("Join", "Join", { 220, 0 }, { 120, 40 }),
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Window" {
        RectTransform { sizeDelta = { 620, 420 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 176 }, 26, "#f2c14e", "Teams"),
        widgets.line("Text", { 0, 132 }, 20, "#f4ead5", ""),
        rows,
        widgets.button("Leave", "Leave", { -200, -170 }, { 170, 48 }),
        widgets.button("Close", "Close", { 0, -170 }, { 170, 48 }),
    },
}
