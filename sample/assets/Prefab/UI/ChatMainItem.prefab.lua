-- One line of the chat box: its script writes the line that the compiled cell composed.
return Object {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 340, 30 } },
    CustomGridItem {},
    Object "Text" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 327, 30 } },
        InlineText { text = "", fontSize = 16, color = "#f4ead5", alignment = "Left" },
    },
}
