-- Small builders for interface descriptions, shared by the scenes and the panel templates.
local widgets = {}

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

function widgets.button(name, caption, position, size)
    return Object(name) {
        RectTransform { anchoredPosition = position or { 0, 0 }, sizeDelta = size or { 200, 56 } },
        Image { color = "#c0552f" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        Object "Text" {
            RectTransform { sizeDelta = size or { 200, 56 } },
            TextLabel { text = caption or name, fontSize = 24, color = "#fff8ea", alignment = "Center" },
        },
    }
end

-- A hidden dialog with a title, a text and an OK button, and whatever else it holds.
function widgets.dialog(name, more)
    return Object(name) {
        active = false,
        RectTransform { sizeDelta = { 640, 300 } },
        Image { color = "#26384b" },
        widgets.label("Title", "", { 0, 110 }),
        widgets.label("Text1", "", { 0, 40 }),
        widgets.button("OK", "OK", { -120, -70 }),
        more,
    }
end

return widgets
