-- The tracker at the left edge, which quests will fill.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Tracker" {
        RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, anchoredPosition = { 130, 160 }, sizeDelta = { 240, 90 } },
        Image { color = "#1f332990" },
        Object "Text" {
            RectTransform { sizeDelta = { 220, 80 } },
            TextLabel { text = "Walk about the village.", fontSize = 18, color = "#f4ead5", alignment = "Center" },
        },
    },
}
