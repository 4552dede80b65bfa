-- A quest of the left panel's tracker: its title with the coloured kind, and the line of its current step. A tap runs
-- the quest.
local W, H = 284, 64

return Object {
    -- Hidden, so that a copy chooses its script only once the list has named it.
    active = false,
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { W, H } },
    -- Opaque, so that a name plate that passes under the row does not read through it.
    Image { color = "#26384b" },
    CustomCellRenderer {},
    GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
    -- The frame over the quest being run hangs here.
    Object "BG" { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } },
    Object "Title" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -6 }, sizeDelta = { W - 20, 26 } },
        TextLabel { text = "", fontSize = 19, color = "#f4ead5", richText = true },
    },
    Object "Step" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -34 }, sizeDelta = { W - 20, 24 } },
        TextLabel { text = "", fontSize = 16, color = "#c8d6c0", richText = true },
    },
}
