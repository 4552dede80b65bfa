-- A single line of the chat window's battle and system channels.
return Object {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 580, 30 } },
    CustomGridItem {},
    Object "Text" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 12, 0 }, sizeDelta = { 414, 30 } },
        InlineText { text = "", fontSize = 18, color = "#f4ead5" },
    },
}
