-- Builders of the head-up plates: name lines, bars, and the marks and bubbles that the plates switch on. A plate's
-- code finds each part by its path, so the names are the plate classes' own.
local plates = {}

function plates.text(name, text, y, size, color, children)
    return Object(name) {
        RectTransform { anchoredPosition = { 0, y or 0 }, sizeDelta = { 260, 28 } },
        TextLabel { text = text or "", fontSize = size or 18, color = color or "#fff8ea", alignment = "Center" },
        -- Readable over a bright sky and a dark roof alike.
        Outline { effectColor = "#14100ce0", effectDistance = { 1.5, -1.5 } },
        children or {},
    }
end

-- A part that starts hidden, with an optional component and children.
function plates.hidden(name, children, component)
    return Object(name) { active = false, RectTransform { sizeDelta = { 32, 32 } }, component or false, children or {} }
end

-- A mark beside the name, which the plate shows by its scale.
function plates.mark(name, component)
    return Object(name) {
        scale = { 0, 0, 0 },
        RectTransform { anchoredPosition = { -96, 0 }, sizeDelta = { 24, 24 } },
        component or Image { color = "#d9453b" },
    }
end

-- A bar: its background, and a fill that the plate sets from 0 to 1. With `shields`, the two shield overlays of a
-- fighter's bar across its whole length: Shield1 under the fill, which stretches the bar past the hit points, and
-- Shield2 over it, which shows the shield alone when the two together would overflow the bar.
function plates.bar(name, fill, y, width, color, children, shields)
    local function shield(shieldName, shieldColor)
        return Object(shieldName) {
            active = false, RectTransform { sizeDelta = { width, 6 } },
            Image { color = shieldColor, type = "Filled", fillMethod = "Horizontal", fillAmount = 1 },
        }
    end
    return Object(name) {
        RectTransform { anchoredPosition = { 0, y }, sizeDelta = { width, 6 } },
        -- Opaque, so that what the fill leaves reads as lost even over a lantern's halo or a bright sky.
        Image { color = "#1d1a16" },
        shields and shield("Shield1", "#e8e4d8") or false,
        Object(fill) {
            RectTransform { sizeDelta = { width, 6 } },
            Image { color = color, type = "Filled", fillMethod = "Horizontal", fillAmount = 1 },
            GUISpriteName {},
        },
        shields and shield("Shield2", "#e8e4d8c0") or false,
        children or {},
    }
end

-- A speech bubble over the name, whose text may hold emoji, its middle at `y` at its least height. It stands on its
-- lower edge, so that a bubble made taller for its text grows upwards, clear of the name below.
function plates.speech(name, textName, y)
    return Object(name) {
        active = false,
        RectTransform { anchoredPosition = { 0, y - 22 }, pivot = { 0.5, 0 }, sizeDelta = { 240, 44 } },
        Image { color = "#fff8eae0" },
        -- The text fills the bubble but for its margins, so that a line wraps within whatever width the plate gives
        -- the bubble.
        Object(textName) {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -12, -4 } },
            InlineText { text = "", fontSize = 16, color = "#2a2118", alignment = "Center" },
        },
    }
end

function plates.plate(children)
    return Object { layer = "UI", RectTransform { sizeDelta = { 260, 80 } }, children }
end

return plates
