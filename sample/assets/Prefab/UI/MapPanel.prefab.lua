-- The scene's whole map, which a tap on the mini map opens: the map's picture with the fixed marks and their names,
-- and the player's dot with the notch of his facing, over the game; a button closes it, as Escape does. The panel's
-- script places the marks and the dot. It leaves the screen's edges clear at the interface's 1920 by 1080 units.
local widgets = require "widgets"

-- The picture's size on the screen: the village's map stands for 128 by 72 m, at 8 units a metre.
local MAP_X, MAP_Y = 1024, 576

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Window" {
        RectTransform { sizeDelta = { MAP_X + 32, MAP_Y + 84 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, MAP_Y / 2 + 18 }, 28, "#f2c14e", "Map"),
        widgets.button("Close", "Close", { MAP_X / 2 - 60, MAP_Y / 2 + 18 }, { 120, 44 }),
        Object "Frame" {
            RectTransform { anchoredPosition = { 0, -20 }, sizeDelta = { MAP_X, MAP_Y } },
            Image { color = "#6b8f57" },
            Mask {},
            Object "Map" {
                RectTransform { sizeDelta = { MAP_X, MAP_Y } },
                Image { color = "#ffffff" },
                GUIImageLoader {},
            },
            Object "Marks" {
                RectTransform { sizeDelta = { 0, 0 } },
                -- One mark, which the script copies for each of the scene's marks.
                Object "Mark" {
                    active = false,
                    RectTransform { sizeDelta = { 18, 18 } },
                    Image { sprite = "Textures/Disc.png", color = "#f2c14e" },
                    Object "Name" {
                        RectTransform { anchoredPosition = { 0, 24 }, sizeDelta = { 240, 32 } },
                        TextLabel { text = "", fontSize = 24, color = "#fff4d6", alignment = "Center" },
                    },
                },
            },
            Object "Role" {
                RectTransform { sizeDelta = { 22, 22 } },
                Image { sprite = "Textures/Disc.png", color = "#ffffff" },
                -- The player's facing, a notch ahead of the dot.
                Object "Nose" {
                    RectTransform { anchoredPosition = { 0, 14 }, sizeDelta = { 6, 9 } },
                    Image { color = "#ffffff" },
                },
            },
        },
    },
}
