-- A quest of the left panel's tracker: its title with the coloured kind, and under it a line for each step under way
-- (what the step asks, with its count) or one for where the quest stands. The cell is as tall as its lines, and a tap
-- runs the quest.
local W, H = 284, 64

return Object {
    -- Hidden until the list shows it.
    active = false,
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { W, H } },
    -- Opaque, so that a name plate that passes under the row does not read through it.
    Image { color = "#26384b" },
    -- A compiled cell, which runs no cell script: the copy would look for one as it is made, before the cell's own
    -- start says that it has none.
    QuestSCCellRenderer { mUseLua = false },
    GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
    -- The frame over the quest being run hangs here.
    Object "BG" { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } },
    Object "Title" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -6 }, sizeDelta = { W - 20, 26 } },
        TextLabel { text = "", fontSize = 19, color = "#f4ead5", richText = true },
    },
    -- The first line, and the one that the lines of further steps are copied from; the cell places them. A line too
    -- long for the row wraps below, and the cell grows with it.
    Object "Condition" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -34 }, sizeDelta = { W - 20, 24 } },
        TextLabel { text = "", fontSize = 16, color = "#c8d6c0", richText = true, verticalOverflow = "Overflow" },
    },
}
