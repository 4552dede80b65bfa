-- A member of the left panel's team list: name and level, the HP and MP bars, and the captain, follow and aggro
-- marks, at the paths that the member cell reads.
local W, H = 284, 68

local function bar(name, fill, y, color)
    return Object(name) {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 64, y }, sizeDelta = { W - 76, 8 } },
        Image { color = "#10181480" },
        Object(fill) {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
            Image { color = color, type = "Filled", fillMethod = "Horizontal" },
        },
    }
end

-- The grid places a cell by its middle.
return Object {
    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, sizeDelta = { W, H } },
    Object "Frm_Member" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        -- Opaque, as the tracker's rows: a name plate that passes under the cell does not read through it.
        Image { color = "#26384b" },
        Object "Img_iconbg" {
            RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, anchoredPosition = { 32, 0 }, sizeDelta = { 52, 52 } },
            Image { sprite = "Textures/Disc.png", color = "#1f3329" },
            -- White, as the status's portrait: the member's portrait, loaded over the disc, shows in its own colours.
            Object "Img_icon" { RectTransform { sizeDelta = { 44, 44 } }, Image { sprite = "Textures/Disc.png", color = "#ffffff" }, GUIImageLoader {} },
        },
        -- Short of the captain's mark at the line's end, so that a long name does not run under it.
        Object "Txt_Name" {
            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 64, -6 }, sizeDelta = { 138, 24 } },
            TextLabel { text = "", fontSize = 18, color = "#f4ead5" },
        },
        Object "Img_LevelBg" {
            RectTransform { anchorMin = { 1, 1 }, anchorMax = { 1, 1 }, pivot = { 1, 1 }, anchoredPosition = { -8, -6 }, sizeDelta = { 52, 24 } },
            Image { color = "#10181480" },
            Object "LevelText" { RectTransform { sizeDelta = { 52, 24 } }, TextLabel { text = "", fontSize = 15, color = "#f2c14e", alignment = "Center" } },
        },
        bar("Img_ProgHpBg", "Img_ProgHp", -38, "#d9534f"),
        bar("Img_ProgMpBg", "Img_ProgMp", -52, "#4f8fd9"),
        -- The captain's mark on the name's line, between the name and the level, clear of the portrait.
        Object "Img_Header" { active = false, RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = { 213, -18 }, sizeDelta = { 14, 14 } }, Image { color = "#f2c14e" } },
        Object "Img_AggroArrow" { active = false, RectTransform { anchorMin = { 1, 0.5 }, anchorMax = { 1, 0.5 }, anchoredPosition = { 10, 0 }, sizeDelta = { 16, 24 } }, Image { color = "#e0413a" } },
        Object "follow" { active = false, RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, anchoredPosition = { 12, 12 }, sizeDelta = { 16, 16 } }, Image { color = "#8fd3ff" } },
        Object "yongb" { active = false, RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, anchoredPosition = { 52, 12 }, sizeDelta = { 16, 16 } } },
    },
}
