-- Stands over everything while a scene loads.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Image { color = "#101820" },
    Object "Text" {
        RectTransform { anchoredPosition = { 0, -260 }, sizeDelta = { 800, 50 } },
        TextLabel { text = "Loading", fontSize = 30, color = "#f4ead5", alignment = "Center" },
    },
}
