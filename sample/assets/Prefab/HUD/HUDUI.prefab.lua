-- The plate over players: the name with its marks, the bars, the title and the bubbles. Most parts start hidden, and
-- the plate switches them on by the owner's team, guild, PK state and scene.
local p = require "plates"
local hidden, mark = p.hidden, p.mark
return p.plate {
    Object "Frame" {
        RectTransform { sizeDelta = { 260, 80 } },
        Object "AllowClose" {
            RectTransform { sizeDelta = { 260, 80 } },
            -- The leader's flag: the plate stands it on the name's line, just before the name, however long that is.
            Object "Zudu" {
                active = false, RectTransform { anchoredPosition = { -124, 20 }, sizeDelta = { 24, 24 } },
                Image { color = "#f2c14e" }, hidden("1"), hidden("2"),
            },
            p.text("Name", "", 0, 18, nil, {
                hidden("PKDi", { Object "PKStatus" { RectTransform { sizeDelta = { 24, 24 } }, Image {}, GUISpriteName {} } },
                       Image { color = "#00000000" }),
                mark("RiskTitle", GUISpriteName {}),
                mark("HostileGuilgSign"),
                mark("WarTeamIcon", GUISpriteName {}),
                mark("AdversaryIma"),
                mark("GuoQiIma", GUIImageLoader {}),
            }),
            -- The bars hang just under the name, whose foot the plate keeps at 10: in a column of plates each bar
            -- reads as its own name's, and a plate stacked over a nearer one stands only a gap over it.
            -- A shield shows as a pale stretch of the bar: after the hit points (Shield1, under the fill) or, when
            -- the two together would overflow the bar, over them from the left (Shield2).
            Object "HPbg" {
                RectTransform { anchoredPosition = { 0, 3 }, sizeDelta = { 96, 6 } },
                -- The bars' grounds are opaque, so that what a fill leaves reads as lost over a lantern's halo too.
                Image { color = "#1d1a16" },
                Object "Shield1" { active = false, RectTransform { sizeDelta = { 96, 6 } },
                                   Image { color = "#e8e4d8", type = "Filled", fillMethod = "Horizontal", fillAmount = 1 } },
                Object "Hp" {
                    RectTransform { sizeDelta = { 96, 6 } },
                    Image { color = "#d9453b", type = "Filled", fillMethod = "Horizontal", fillAmount = 1 },
                    GUISpriteName {},
                },
                Object "Shield2" { active = false, RectTransform { sizeDelta = { 96, 6 } },
                                   Image { color = "#e8e4d8c0", type = "Filled", fillMethod = "Horizontal", fillAmount = 1 } },
                Object "mpBg" {
                    active = false,
                    RectTransform { anchoredPosition = { 0, -8 }, sizeDelta = { 96, 4 } },
                    Image { color = "#1d1a16" },
                    Object "mp" { RectTransform { sizeDelta = { 96, 4 } },
                                  Image { color = "#4a8fd9", type = "Filled", fillMethod = "Horizontal", fillAmount = 1 } },
                },
                Object "willBg" {
                    active = false,
                    RectTransform { anchoredPosition = { 0, -14 }, sizeDelta = { 96, 4 } },
                    Image { color = "#1d1a16" },
                    Object "will" { RectTransform { sizeDelta = { 96, 4 } },
                                    Image { color = "#e8b04a", type = "Filled", fillMethod = "Horizontal", fillAmount = 1 } },
                },
            },
            hidden("emoticon"),
            hidden("PK", {}, Image { color = "#d9453b" }),
            hidden("TitleObj", {
                p.text("TitleText", "", 0, 15, "#e8b04a"),
                Object "TitleImage" { RectTransform { sizeDelta = { 120, 28 } }, Image {}, GUIImageLoader {} },
            }),
            hidden("ToKill", {}, Image { color = "#d9453b" }),
            hidden("GatherObj", { p.text("GatherText", "", 0, 14) }),
        },
        hidden("WarUnit", { hidden("ReviveImage", {}, Image { color = "#4bfa6c" }) }, Canvas {}),
        hidden("Emoji", { Object "pic" { RectTransform { sizeDelta = { 48, 48 } }, Image {}, GUISpriteAnimation { AutoPlay = true } } }),
        p.speech("speak", "speakContent", 60),
        hidden("chase", {}, Image { color = "#d9453b" }),
        hidden("yongb", {}, Image { color = "#b8c4b0" }),
    },
}
