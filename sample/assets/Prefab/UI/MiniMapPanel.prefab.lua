-- The place's name in the upper right, where the map will be.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Frame" {
        RectTransform { anchorMin = { 1, 1 }, anchorMax = { 1, 1 }, anchoredPosition = { -110, -50 }, sizeDelta = { 200, 64 } },
        Image { color = "#1f3329c0" },
        Object "Place" {
            RectTransform { sizeDelta = { 190, 30 } },
            TextLabel { text = "", fontSize = 22, color = "#f4ead5", alignment = "Center" },
        },
    },
}
