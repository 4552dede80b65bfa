-- The settings window that the mini map's Menu button opens: the music and the sounds, each switched on or off and
-- turned up or down in tenths, and a button to close it.
local widgets = require "widgets"

local function row(name, caption, y)
    return Object(name) {
        RectTransform { anchoredPosition = { 0, y }, sizeDelta = { 520, 56 } },
        Image { color = "#1f3329" },
        Object "Caption" {
            RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, anchoredPosition = { 16, 0 }, sizeDelta = { 150, 40 } },
            TextLabel { text = caption, fontSize = 22, color = "#f4ead5", alignment = "Left" },
        },
        widgets.button("Switch", "On", { -30, 0 }, { 90, 40 }),
        widgets.button("Down", "-", { 60, 0 }, { 44, 40 }),
        Object "Volume" {
            RectTransform { anchoredPosition = { 130, 0 }, sizeDelta = { 80, 40 } },
            TextLabel { text = "", fontSize = 22, color = "#f4ead5", alignment = "Center" },
        },
        widgets.button("Up", "+", { 200, 0 }, { 44, 40 }),
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Window" {
        RectTransform { sizeDelta = { 580, 330 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 130 }, 26, "#f2c14e", "Settings"),
        row("Music", "Music", 60),
        row("Sounds", "Sounds", -8),
        widgets.button("Close", "Close", { 0, -116 }, { 170, 48 }),
    },
}
