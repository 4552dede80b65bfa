-- The dressing room: the ninja stands in the world before the game camera while everyone else is hidden, and the
-- player turns it by dragging over the open screen and taps a piece of its costume to choose it. The column on the
-- left names the garb and the chosen piece, tries the other garb on, cuts the chosen piece away or puts the cut pieces
-- back, and keeps what is tried or closes, which leaves the ninja as it was.
local widgets = require "widgets"

local function line(name, position, size, color)
    return Object(name) {
        RectTransform { anchoredPosition = position, sizeDelta = { 380, 40 } },
        TextLabel { text = "", fontSize = size, color = color, alignment = "Center" },
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    -- The surface that drags and taps land on, see-through: the ninja is drawn in the world behind it.
    Object "Model" {
        RectTransform { anchorMin = { 0.3, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        RawImage { color = "#00000000" },
        ModelViewOperator {},
    },
    Object "Side" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0.3, 1 }, sizeDelta = { 0, 0 } },
        Image { color = "#1f3329" },
        Object "Heading" {
            RectTransform { anchorMin = { 0.5, 1 }, anchorMax = { 0.5, 1 }, anchoredPosition = { 0, -70 }, sizeDelta = { 380, 50 } },
            TextLabel { text = "Dressing room", fontSize = 34, color = "#f2c14e", alignment = "Center" },
        },
        line("GarbName", { 0, 200 }, 28, "#f4ead5"),
        line("PieceName", { 0, 150 }, 22, "#f2c14e"),
        widgets.button("Try", "Try the other garb", { 0, 70 }, { 300, 52 }),
        widgets.button("Cut", "Cut the piece away", { 0, 0 }, { 300, 52 }),
        widgets.button("Reset", "Put the pieces back", { 0, -70 }, { 300, 52 }),
        widgets.button("Keep", "Keep and close", { 0, -170 }, { 300, 52 }),
        widgets.button("Close", "Close", { 0, -240 }, { 300, 52 }),
    },
}
