-- The ring about the tracker's cell of the quest run last: a soft gold wash over the cell, scaled to its height.
return Object {
    layer = "UI",
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 284, 64 } },
    Image { color = "#f2c14e26" },
    Object "Edge" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, sizeDelta = { 4, 0 } },
        Image { color = "#f2c14e" },
    },
}
