-- The flash over a tracker's cell whose quest has just changed; the panel takes it away after a second and a half.
return Object {
    layer = "UI",
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 284, 75 } },
    Image { color = "#fff1c040" },
}
