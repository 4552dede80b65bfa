-- The purse: the copper coins that the player holds, in a strip to the right of the clock's under the status block.
local CREAM, GOLD = "#f4ead5", "#f2c14e"

local function at(position, size)
    return RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = position, sizeDelta = size }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "Purse" {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 222, -114 },
                        sizeDelta = { 120, 22 } },
        Image { color = "#1f3329", hitTarget = false },
        -- Out of the way with the rest of the main screen while the screen is cleared, as for a talk.
        CanvasGroup {},
        PanelHideTween {},
        Object "Coin" {
            at({ 14, -11 }, { 16, 16 }),
            Image { sprite = "Textures/Disc.png", color = GOLD, hitTarget = false },
        },
        Object "Amount" {
            at({ 70, -11 }, { 88, 22 }),
            TextLabel { text = "0", fontSize = 15, color = CREAM, alignment = "Left" },
            Outline { effectColor = "#00000080" },
        },
    },
}
