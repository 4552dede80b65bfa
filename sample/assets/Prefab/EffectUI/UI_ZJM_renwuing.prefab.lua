-- The mark on the tracker's cell of the quest run last: a gold bar down its left side, scaled to its height. The panel
-- lays it over the cell's text, which a wash over the whole cell would dim.
return Object {
    layer = "UI",
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 284, 64 } },
    Image { color = "#00000000" },
    Object "Edge" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, sizeDelta = { 4, 0 } },
        Image { color = "#f2c14e" },
    },
}
