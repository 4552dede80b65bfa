-- The mini map in the upper right: a window onto the village's map picture that scrolls with the player, the
-- player's arrow at its centre, the fixed marks of the map tables and the moving markers, the place's name above
-- and the coordinates below. The compiled panel fills it; the icon layer's first child is the fixed mark, its
-- second the moving marker, and its third the route of a walk.
-- Wide enough that, from anywhere on the village's paths, the houses east and west of the player show with their
-- names whole: the houses' marks stand 14 to 16 m apart and a name spans up to 12 m of the map.
local SIZE_X, SIZE_Y = 320, 150
-- The band of the place's name stands over the map's window rather than on it: the window reaches up by the band,
-- and the map and the player's dot keep the middle of what shows under it, so a mark as far north of the player as
-- one south of him shows clear of the band.
local BAND = 24

-- The size of the one word on a round button, which keeps the longest of them ("Reset") clear of the disc's rim.
local BUTTON_WORD = 11

local function text(name, position, size, fontSize, color, alignment)
    return Object(name) {
        RectTransform { anchoredPosition = position, sizeDelta = size },
        TextLabel { text = "", fontSize = fontSize, color = color, alignment = alignment or "Center" },
    }
end

-- One picture of the camera button, which shows the view angle's name.
local function mode(name, label)
    return Object(name) {
        active = false,
        RectTransform { sizeDelta = { 40, 20 } },
        Image { color = "#00000000" },
        Object "Text" {
            RectTransform { sizeDelta = { 40, 20 } },
            TextLabel { text = label, fontSize = BUTTON_WORD, color = "#f4ead5", alignment = "Center" },
        },
    }
end

local function button(name, position, label)
    return Object(name) {
        RectTransform { anchoredPosition = position, sizeDelta = { 40, 40 } },
        Image { sprite = "Textures/Disc.png", color = "#1f3329d8" },
        Object "Text" {
            RectTransform { sizeDelta = { 40, 20 } },
            TextLabel { text = label, fontSize = BUTTON_WORD, color = "#f4ead5", alignment = "Center" },
        },
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "content" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        -- Out of the way while the screen is cleared, as for a talk.
        CanvasGroup {},
        PanelHideTween {},
        Object "RT" {
            RectTransform { anchorMin = { 1, 1 }, anchorMax = { 1, 1 }, anchoredPosition = { -20 - SIZE_X / 2, -110 }, sizeDelta = { SIZE_X, SIZE_Y } },
            Object "MiniMap" {
                RectTransform { sizeDelta = { SIZE_X, SIZE_Y } },
                Object "Mask" {
                    RectTransform { anchoredPosition = { 0, BAND / 2 }, sizeDelta = { SIZE_X, SIZE_Y + BAND } },
                    -- Beyond the picture's edge the window shows the fields that the picture ends in, so that the
                    -- map reads as going on there rather than as a dark hole (village.png.lua's outer ground).
                    Image { color = "#6b8f57" },
                    Mask {},
                    Object "Bg" {
                        RectTransform { anchoredPosition = { 0, -BAND / 2 }, sizeDelta = { 0, 0 } },
                        Image { color = "#00000000" },
                        Object "Map" {
                            RectTransform { sizeDelta = { 0, 0 } },
                            Image { color = "#ffffff" },
                            GUIImageLoader {},
                            Object "NpcContent" {
                                RectTransform { sizeDelta = { 0, 0 } },
                                Image { color = "#00000000" },
                                Object "Static" {
                                    active = false,
                                    RectTransform { sizeDelta = { 24, 24 } },
                                    Object "0" {
                                        RectTransform { sizeDelta = { 24, 24 } },
                                        Image { sprite = "Textures/Disc.png", color = "#f2c14e" },
                                        GUISpriteName {},
                                        Object "Label" {
                                            RectTransform { anchoredPosition = { 0, -24 }, sizeDelta = { 140, 26 } },
                                            TextLabel { text = "", fontSize = 18, color = "#fff4d6", alignment = "Center" },
                                        },
                                    },
                                    Object "1" {
                                        active = false,
                                        RectTransform { sizeDelta = { 24, 24 } },
                                        Image { color = "#f2c14e80" },
                                        Object "Label" {
                                            RectTransform { anchoredPosition = { 0, -24 }, sizeDelta = { 140, 26 } },
                                            TextLabel { text = "", fontSize = 18, color = "#fff4d6", alignment = "Center" },
                                        },
                                    },
                                },
                                Object "Marker" {
                                    active = false,
                                    RectTransform { sizeDelta = { 32, 32 } },
                                    Object "Icon" {
                                        RectTransform { sizeDelta = { 32, 32 } },
                                        Image { sprite = "Textures/MapMarks.png" },
                                        GUISpriteName { mAtlas = "Textures/MapMarks.asset" },
                                        Object "Label" {
                                            active = false,
                                            RectTransform { anchoredPosition = { 0, -30 }, sizeDelta = { 200, 30 } },
                                            TextLabel { text = "", fontSize = 26, color = "#ffffff", alignment = "Center" },
                                        },
                                    },
                                    Object "Badge" { active = false, RectTransform { sizeDelta = { 12, 12 } }, Image { color = "#f2c14e" } },
                                },
                                -- The route of the player's walk, a dot every step of the way (scripts/move/PathWalk),
                                -- drawn small: the script spreads its points by as much as this shrinks them.
                                Object "GuideLine" {
                                    scale = { 0.35, 0.35, 1 },
                                    RectTransform { sizeDelta = { 0, 0 } },
                                    GuidePathLine { LineTex = "Textures/Disc.png", LineColor = "#f2c14e" },
                                },
                            },
                        },
                    },
                    Object "Role" {
                        RectTransform { anchoredPosition = { 0, -BAND / 2 }, sizeDelta = { 14, 14 } },
                        Image { sprite = "Textures/Disc.png", color = "#ffffff" },
                        Object "_pic" {
                            active = false,
                            RectTransform { anchoredPosition = { 0, 6 }, sizeDelta = { 6, 6 } },
                            Image { color = "#e24b3b" },
                        },
                        -- The player's facing, a notch ahead of the dot.
                        Object "Nose" {
                            RectTransform { anchoredPosition = { 0, 9 }, sizeDelta = { 4, 6 } },
                            Image { color = "#ffffff" },
                        },
                    },
                    -- An opaque strip under the name, which ends the map as the window's other edges do: a mark beyond it
                    -- is cut there, not seen through it under the name.
                    Object "NameBar" {
                        RectTransform { anchoredPosition = { 0, (SIZE_Y + BAND) / 2 - BAND / 2 }, sizeDelta = { SIZE_X, BAND } },
                        Image { color = "#1f3329" },
                    },
                    text("MapName", { 0, (SIZE_Y + BAND) / 2 - BAND / 2 }, { SIZE_X, BAND }, 17, "#f4ead5"),
                    Object "GroupImage" {
                        scale = { 0, 0, 0 },
                        RectTransform { anchoredPosition = { 80, (SIZE_Y + BAND) / 2 - 14 }, sizeDelta = { 56, 22 } },
                        Image { color = "#1f3329d8" },
                        text("Grouptext", { 0, 0 }, { 56, 22 }, 14, "#f4ead5"),
                    },
                },
                Object "RolePos" {
                    RectTransform { anchoredPosition = { 0, -SIZE_Y / 2 - 14 }, sizeDelta = { 120, 22 } },
                    Image { color = "#1f3329c0" },
                    text("RolePosLabX", { -28, 0 }, { 56, 22 }, 15, "#f4ead5"),
                    text("RolePosLabZ", { 28, 0 }, { 56, 22 }, 15, "#f4ead5"),
                },
            },
            Object "Btns" {
                RectTransform { anchoredPosition = { -SIZE_X / 2 - 28, 0 }, sizeDelta = { 40, SIZE_Y } },
                Object "BtnCamera" {
                    RectTransform { anchoredPosition = { 0, 50 }, sizeDelta = { 40, 40 } },
                    Image { sprite = "Textures/Disc.png", color = "#1f3329d8" },
                    -- The camera as it is: from above at a locked angle, from above, or behind the player.
                    mode("_Mode1", "Fixed"), mode("_Mode2", "2.5D"), mode("_Mode3", "3D"),
                },
                button("BtnResetCamera", { 0, 4 }, "Reset"),
                -- Auto-battle, which says whether it is on: lit gold and "On" while it fights for the player, dark
                -- and "Off" while he fights himself.
                Object "BtnAuto" {
                    RectTransform { anchoredPosition = { 0, -42 }, sizeDelta = { 40, 40 } },
                    Image { sprite = "Textures/Disc.png", color = "#1f3329d8" },
                    Object "_AutoOn" {
                        active = false,
                        RectTransform { sizeDelta = { 40, 40 } },
                        Image { sprite = "Textures/Disc.png", color = "#f2c14e" },
                        Object "Text" { RectTransform { anchoredPosition = { 0, 6 }, sizeDelta = { 40, 16 } },
                            TextLabel { text = "Auto", fontSize = 12, color = "#1f3329", alignment = "Center" } },
                        Object "State" { RectTransform { anchoredPosition = { 0, -8 }, sizeDelta = { 40, 14 } },
                            TextLabel { text = "On", fontSize = 11, color = "#1f3329", alignment = "Center" } },
                        Object "_slj" { active = false, RectTransform { sizeDelta = { 40, 40 } } },
                    },
                    Object "_AutoOff" {
                        RectTransform { sizeDelta = { 40, 40 } },
                        Object "Text" { RectTransform { anchoredPosition = { 0, 6 }, sizeDelta = { 40, 16 } },
                            TextLabel { text = "Auto", fontSize = 12, color = "#f4ead5", alignment = "Center" } },
                        Object "State" { RectTransform { anchoredPosition = { 0, -8 }, sizeDelta = { 40, 14 } },
                            TextLabel { text = "Off", fontSize = 11, color = "#9fb3a8", alignment = "Center" } },
                    },
                },
                -- The dressing room (scripts/world/MiniMapPanelCtrl.lua).
                button("BtnGarb", { 0, -88 }, "Garb"),
                -- The settings window; the map's script opens it.
                button("BtnSettings", { 0, -134 }, "Menu"),
            },
        },
    },
}
