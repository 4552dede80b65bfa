-- The stick in the lower left and the jump button in the lower right, over a pad whose drags turn the camera. The
-- stick's axes are the ones that the player's control reads, and the pad's the ones that the camera reads. The pad takes every touch that nothing above
-- it takes, so buttons of the other main panels belong above this one.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Pad" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        Image { color = "#00000001" },
        -- A move of 40 units turns the camera by the 10 degrees of PointRotateAdd in tables/cameraparam.xml: a quarter
        -- of a degree a unit, as long as no single move is longer.
        TouchPad { fullDrag = 40 },
        PadMoveController {},
    },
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
        GUIPlaySound { audioClip = "Sound/ui/Jump.wav", volume = 0.8 },
        Object "Text" {
            RectTransform { sizeDelta = { 120, 40 } },
            TextLabel { text = "Jump", fontSize = 24, color = "#fff8ea", alignment = "Center" },
        },
    },
}
