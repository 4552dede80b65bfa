-- The player's plate in the upper left: name and level. The compiled main panel will replace this one.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Plate" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = { 170, -50 }, sizeDelta = { 300, 64 } },
        Image { color = "#1f3329c0" },
        Object "Name" {
            RectTransform { anchoredPosition = { 0, 10 }, sizeDelta = { 280, 30 } },
            TextLabel { text = "", fontSize = 24, color = "#f4ead5", alignment = "Center" },
        },
        Object "Level" {
            RectTransform { anchoredPosition = { 0, -16 }, sizeDelta = { 280, 24 } },
            TextLabel { text = "", fontSize = 18, color = "#f2c14e", alignment = "Center" },
        },
    },
}
