-- Small builders for interface descriptions, shared by the scenes and the panel templates.
local widgets = {}

-- The place of an element stretched over its parent between the anchors `from` and `to`, fractions of the parent's
-- width and height from its lower left corner: over the whole parent by default.
function widgets.stretched(from, to)
    return RectTransform { anchorMin = from or { 0, 0 }, anchorMax = to or { 1, 1 }, sizeDelta = { 0, 0 } }
end

-- An element with the given components and children; `active` false leaves it hidden.
function widgets.group(name, components, children, active)
    return Object(name) { active = active, components or {}, children or {} }
end

function widgets.label(name, text, position, children, extra)
    return Object(name) {
        RectTransform { anchoredPosition = position or { 0, 0 }, sizeDelta = { 560, 40 } },
        TextLabel { text = text or "", fontSize = 24, color = "#f4ead5" },
        extra or false,
        children or {},
    }
end

-- A button at `position` from the point `anchor` of its parent (its centre by default), with an `extra` component.
function widgets.button(name, caption, position, size, anchor, extra)
    return Object(name) {
        RectTransform {
            anchorMin = anchor, anchorMax = anchor, anchoredPosition = position or { 0, 0 }, sizeDelta = size or { 200, 56 },
        },
        Image { color = "#c0552f" },
        extra or false,
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        Object "Text" {
            RectTransform { sizeDelta = size or { 200, 56 } },
            TextLabel { text = caption or name, fontSize = 24, color = "#fff8ea", alignment = "Center" },
        },
    }
end

-- A hidden dialog of the update screen: a title, a line of text and an OK button over a panel, and whatever else it
-- holds. It fits the smallest window that the client is opened at, 640 by 360, where the screen's units are pixels.
function widgets.dialog(name, more)
    return Object(name) {
        active = false,
        RectTransform { anchoredPosition = { 0, 40 }, sizeDelta = { 600, 236 } },
        Image { color = "#26384b" },
        widgets.line("Title", { 0, 92 }, 24, "#f2c14e"),
        widgets.line("Text1", { 0, 56 }),
        widgets.button("OK", "OK", { -110, -82 }, { 170, 44 }),
        more,
    }
end

-- A centred line of a dialog, which the start-up strings fill in unless it is a format of the layout's own.
function widgets.line(name, position, size, color, text)
    return Object(name) {
        RectTransform { anchoredPosition = position, sizeDelta = { 580, 30 } },
        TextLabel { text = text or "", fontSize = size or 18, color = color or "#f4ead5", alignment = "Center" },
    }
end

return widgets
