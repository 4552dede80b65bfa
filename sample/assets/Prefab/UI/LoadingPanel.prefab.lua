-- Stands over everything while a scene loads.
return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Image { color = "#101820" },
    Object "Title" {
        RectTransform { anchoredPosition = { 0, 40 }, sizeDelta = { 800, 120 } },
        TextLabel { text = "KAGE", fontSize = 80, color = "#f2c14e", alignment = "Center" },
    },
    Object "Hint" {
        RectTransform { anchoredPosition = { 0, -50 }, sizeDelta = { 900, 40 } },
        TextLabel { text = "Walk with the stick or W/A/S/D, jump with space, drag to look about.", fontSize = 22,
                    color = "#b8c4b0", alignment = "Center" },
    },
    Object "Text" {
        RectTransform { anchoredPosition = { 0, -260 }, sizeDelta = { 800, 50 } },
        TextLabel { text = "Loading", fontSize = 30, color = "#f4ead5", alignment = "Center" },
    },
}
