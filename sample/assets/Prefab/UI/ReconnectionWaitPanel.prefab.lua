-- Dims the screen while the client connects again.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Image { color = "#00000080" },
    Object "Text" {
        RectTransform { sizeDelta = { 600, 50 } },
        TextLabel { text = "Connecting again", fontSize = 30, color = "#f4ead5", alignment = "Center" },
    },
}
