-- The stick in the lower left and the jump button in the lower right. The stick's axes are the ones that the player's
-- control reads.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Stick" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, anchoredPosition = { 150, 150 }, sizeDelta = { 200, 200 } },
        Image { sprite = "Textures/Disc.png", color = "#ffffff40" },
        TouchJoystick {
            thumb = "Thumb", joystickArea = "UserDefined", userArea = ".",
            axisX = { name = "HorizontalJoystick", keyAxis = "Horizontal" },
            axisY = { name = "VerticalJoystick", keyAxis = "Vertical" },
        },
        Object "Thumb" {
            RectTransform { sizeDelta = { 84, 84 } },
            Image { sprite = "Textures/Disc.png", color = "#f2c14ec0" },
        },
    },
    Object "Jump" {
        RectTransform { anchorMin = { 1, 0 }, anchorMax = { 1, 0 }, anchoredPosition = { -130, 130 }, sizeDelta = { 120, 120 } },
        Image { sprite = "Textures/Disc.png", color = "#c0552fd0" },
        Object "Text" {
            RectTransform { sizeDelta = { 120, 40 } },
            TextLabel { text = "Jump", fontSize = 24, color = "#fff8ea", alignment = "Center" },
        },
    },
}
