-- The last line of chat, low in the middle.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Line" {
        RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, anchoredPosition = { 0, 30 }, sizeDelta = { 420, 36 } },
        Image { color = "#1f332980" },
        Object "Text" {
            RectTransform { sizeDelta = { 400, 30 } },
            TextLabel { text = "Welcome to the village.", fontSize = 18, color = "#f4ead5", alignment = "Center" },
        },
    },
}
