-- The word over the screen while the player lies fallen, until the village raises him again. A dark red veil lies
-- over the whole screen, the main screen's panels and buttons among them, so that nothing reads as ready while he lies
-- there; taps pass through it, for the chat, the menu and the windows still answer.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Veil" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        Image { color = "#3a080690", hitTarget = false },
    },
    Object "Shade" {
        RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 1, 0.5 }, anchoredPosition = { 0, 120 }, sizeDelta = { 0, 90 } },
        Image { color = "#1a0d0bb0", hitTarget = false },
        Object "Text" {
            RectTransform { sizeDelta = { 900, 60 } },
            TextLabel { text = "You have fallen. The village will raise you.", fontSize = 30, color = "#f4ead5", alignment = "Center" },
        },
    },
}
