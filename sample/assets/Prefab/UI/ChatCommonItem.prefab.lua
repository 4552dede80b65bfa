-- A conversation bubble of the chat window: the sender's name over a bubble that its script sizes to the cell's measure.
return Object {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 580, 80 } },
    CustomGridItem {},
    Object "Name" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 12, 0 }, sizeDelta = { 400, 24 } },
        TextLabel { text = "", fontSize = 16, color = "#f2c14e" },
    },
    Object "Bg" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 8, -26 }, sizeDelta = { 315, 55 } },
        Image { color = "#f4ead5" },
        Object "Text" {
            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 16, -12 }, sizeDelta = { 255, 40 } },
            InlineText { text = "", fontSize = 18, color = "#2a2118" },
        },
    },
}
