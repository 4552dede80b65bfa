-- The scene's whole map, which a tap on the mini map opens: the map's picture with the fixed marks and their names,
-- the moving marks of team mates and quests, a bell event's circle, and the player's dot with the notch of his
-- facing, over the game; a button closes it, as Escape does. The panel's script places the marks, the circle and the
-- dot. It leaves the screen's edges clear at the interface's 1920 by 1080 units.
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
            -- The bell event's red circle, while one shows on the mini map, under every mark: the script places
            -- it and gives it the event's reach.
            Object "Bell" {
                active = false,
                RectTransform { sizeDelta = { 0, 0 } },
                Image { sprite = "Textures/Disc.png", color = "#ff202059" },
            },
            -- The moving marks of the map data provider: team mates, quest NPCs that wait for the player and
            -- the like, which the script copies from this one. They lie under the places' marks, so that a team mate
            -- by a house hides neither its mark nor its name, and under the player's dot.
            Object "Moving" {
                RectTransform { sizeDelta = { 0, 0 } },
                Object "Marker" {
                    active = false,
                    RectTransform { sizeDelta = { 26, 26 } },
                    Image { sprite = "Textures/MapMarks.png" },
                    GUISpriteName { mAtlas = "Textures/MapMarks.asset" },
                    Object "Name" {
                        RectTransform { anchoredPosition = { 0, -24 }, sizeDelta = { 240, 28 } },
                        TextLabel { text = "", fontSize = 20, color = "#d9ecff", alignment = "Center" },
                    },
                },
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
            -- The player's dot, white in a dark rim so that it reads over a name's light words and the map's
            -- light ground alike, over every mark.
            Object "Role" {
                RectTransform { sizeDelta = { 30, 30 } },
                Image { sprite = "Textures/Disc.png", color = "#1b2430" },
                -- The player's facing, a notch ahead of the dot, rimmed as the dot is.
                Object "NoseRim" {
                    RectTransform { anchoredPosition = { 0, 17 }, sizeDelta = { 10, 14 } },
                    Image { color = "#1b2430" },
                },
                Object "Dot" {
                    RectTransform { sizeDelta = { 22, 22 } },
                    Image { sprite = "Textures/Disc.png", color = "#ffffff" },
                },
                Object "Nose" {
                    RectTransform { anchoredPosition = { 0, 17 }, sizeDelta = { 6, 10 } },
                    Image { color = "#ffffff" },
                },
            },
        },
    },
}
