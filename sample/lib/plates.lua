-- Builders of the head-up plates: a name line, and the optional parts that the plates switch on.
local plates = {}

function plates.text(name, text, y, size, color)
    return Object(name) {
        RectTransform { anchoredPosition = { 0, y or 0 }, sizeDelta = { 240, 28 } },
        TextLabel { text = text or "", fontSize = size or 18, color = color or "#fff8ea", alignment = "Center" },
    }
end

function plates.hidden(name, children)
    return Object(name) { active = false, RectTransform { sizeDelta = { 32, 32 } }, children or {} }
end

function plates.plate(children)
    return Object { layer = "UI", RectTransform { sizeDelta = { 240, 80 } }, children }
end

return plates
