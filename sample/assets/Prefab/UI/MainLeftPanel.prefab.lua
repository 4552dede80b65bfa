-- The left panel of the main screen: a column of tabs (quests, team, the current activity) beside the page of the
-- chosen one, and the arrow that slides the block away. Between the player's plate above and the stick below. The
-- quest page is as tall as its rows, up to the block's height, where it scrolls; what it leaves empty is see-through,
-- and a tap there reaches the world under it, as a villager who walks behind the block is tapped.
local TAB_W, TAB_H, PAGE_W, H = 96, 60, 296, 400
-- The grounds under the texts are opaque: the name plates, drawn below the panels, would read through them and over
-- the tracker's own lines.
local PAGE = "#1f3329"
local TEXT = "#f4ead5"

local function rect(position, size, extra)
    return RectTransform {
        anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = position, sizeDelta = size,
        extra,
    }
end

local function text(name, caption, size, position, box, color, alignment)
    return Object(name) {
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = position, sizeDelta = box },
        TextLabel { text = caption or "", fontSize = size, color = color or TEXT, alignment = alignment or "Center", richText = true },
    }
end

-- Texts sit by their centres, measured from their parent's top left corner.
-- A tab of the column, with its selected mark and its label.
local function tab(name, label, y, active, more)
    return Object(name) {
        active = active,
        rect({ 0, y }, { TAB_W, TAB_H }),
        Image { color = "#26384b" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        Object "Select" {
            active = false,
            RectTransform { anchorMin = { 1, 0 }, anchorMax = { 1, 1 }, pivot = { 1, 0.5 }, sizeDelta = { 6, 0 } },
            Image { color = "#f2c14e" },
        },
        Object(label) {
            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = { TAB_W / 2, -TAB_H / 2 }, sizeDelta = { TAB_W - 6, TAB_H } },
            TextLabel { text = "", fontSize = 19, color = TEXT, alignment = "Center", richText = true },
            Outline { effectColor = "#00000080" },
        },
        more or {},
    }
end

-- A team page's ground, 6 in from the sides as the quest page's: `height` tall, or the whole block's height.
local function ground(height)
    return Object "Ground" {
        height and rect({ 6, 0 }, { PAGE_W - 12, height })
            or RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -12, 0 } },
        Image { color = PAGE },
    }
end

local function button(name, caption, position, size, more)
    return Object(name) {
        rect(position, size),
        Image { color = "#c0552f" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        text("Text", caption, 20, { size[1] / 2, -size[2] / 2 }, size, "#fff8ea"),
        more or {},
    }
end

-- One side of a frame, `thickness` wide along the side from `from` to `to` (anchors of the framed rectangle).
local function edge(name, from, to, thickness)
    return Object(name) {
        RectTransform {
            anchorMin = from, anchorMax = to, pivot = { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2 },
            sizeDelta = thickness,
        },
        Image { color = "#f2c14e" },
    }
end

-- A button of the member page's row: what it does above, and below the state that the panel writes, at 14 unless
-- `labelSize` is given, its centre lifted to keep a larger size's baseline inside the button.
local function small(name, caption, label, x, more, labelSize)
    local size = labelSize or 14
    return Object(name) {
        rect({ x, 0 }, { 70, 44 }),
        Image { color = "#26384b" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        text("Caption", caption, 15, { 35, -13 }, { 70, 20 }),
        text(label, "", size, { 35, -32 + (size - 14) / 2 }, { 70, size + 4 }, "#f2c14e"),
        more or {},
    }
end

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "content" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        Object "LT" {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
            Object "ShortCut" {
                RectTransform {
                    anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 },
                    anchoredPosition = { 12, 60 }, sizeDelta = { TAB_W + PAGE_W + 4, H },
                },
                Image { color = "#00000000", hitTarget = false },
                CanvasGroup {},
                PanelHideTween {},
                Object "BG" { active = false, rect({ 0, 0 }, { TAB_W + PAGE_W + 4, H }), Image { color = PAGE } },
                Object "SCLeft" {
                    rect({ 0, 0 }, { TAB_W, H }),
                    Image { color = "#00000000", hitTarget = false },
                    tab("Task", "TaskText", 0, true, {
                        Object "RedPoint" {
                            active = false,
                            rect({ TAB_W - 16, -4 }, { 12, 12 }),
                            Image { sprite = "Textures/Disc.png", color = "#e0413a" },
                        },
                    }),
                    tab("Army", "ArmyText", -(TAB_H + 4), true, {
                        Object "Img_MsgTips" {
                            active = false,
                            rect({ TAB_W - 26, -4 }, { 24, 24 }),
                            Image { sprite = "Textures/Disc.png", color = "#e0413a" },
                            text("Txt_reqNum", "", 15, { 12, -12 }, { 24, 24 }, "#fff8ea"),
                        },
                    }),
                    tab("CurrentActivity", "CurrentTex", -2 * (TAB_H + 4), false),
                },
                Object "SCRight" {
                    -- Each page draws its own ground, 6 in from the sides.
                    rect({ TAB_W - 2, 0 }, { PAGE_W, H }),
                    Image { color = "#00000000", hitTarget = false },
                    -- Over the quest being run: a thin gold frame, parked at nothing until then. The panel lays it
                    -- over the quest's text, so only its edges are drawn: a fill would tint the lines it covers.
                    Object "ExcuteTask" {
                        scale = { 0, 0, 0 },
                        RectTransform { sizeDelta = { PAGE_W - 12, 72 } },
                        Image { color = "#00000000" },
                        edge("Top", { 0, 1 }, { 1, 1 }, { 0, 2 }),
                        edge("Bottom", { 0, 0 }, { 1, 0 }, { 0, 2 }),
                        edge("Left", { 0, 0 }, { 0, 1 }, { 2, 0 }),
                        edge("Right", { 1, 0 }, { 1, 1 }, { 2, 0 }),
                    },
                    Object "Task" {
                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                        Object "Band" { rect({ 6, 0 }, { PAGE_W - 12, 46 }), Image { color = PAGE } },
                        Object "TaskTab" {
                            rect({ 8, -6 }, { PAGE_W - 16, 34 }),
                            Object "TaskBtn" {
                                rect({ 0, 0 }, { 140, 34 }),
                                Image { color = "#26384b" },
                                Object "CheckImage" {
                                    active = false,
                                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, sizeDelta = { 0, 4 } },
                                    Image { color = "#f2c14e" },
                                },
                                text("Text", "Quests", 18, { 70, -17 }, { 140, 34 }),
                            },
                            Object "AdventureBtn" {
                                active = false,
                                rect({ 144, 0 }, { 140, 34 }),
                                Image { color = "#26384b" },
                                Object "CheckImage" {
                                    active = false,
                                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, sizeDelta = { 0, 4 } },
                                    Image { color = "#f2c14e" },
                                },
                                text("Text", "Adventures", 18, { 70, -17 }, { 140, 34 }),
                            },
                        },
                        Object "TaskView" {
                            rect({ 6, -46 }, { PAGE_W - 12, H - 46 }),
                            Image { color = "#00000000", hitTarget = false },
                            ScrollView { content = "_Viewport/Content", viewport = "_Viewport", horizontal = false, inertia = false },
                            Object "_Viewport" {
                                RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 }, pivot = { 0, 1 } },
                                Mask {},
                                -- The list sizes it to its rows, and its ground with it, which reaches 6 below them.
                                Object "Content" {
                                    rect({ 0, 0 }, { PAGE_W - 12, 0 }),
                                    CustomList { cellTemplate = "Prefab/UI/QuestTrackItem.prefab" },
                                    Object "Ground" {
                                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, sizeDelta = { 0, 6 } },
                                        Image { color = PAGE },
                                    },
                                },
                            },
                            -- In the list's place while it lists no quest: a row's ground and a line that says so.
                            Object "Empty" {
                                active = false,
                                rect({ 0, 0 }, { PAGE_W - 12, 36 }),
                                Image { color = "#26384b" },
                                text("Text", "", 16, { (PAGE_W - 12) / 2, -18 }, { PAGE_W - 32, 30 }, "#c8d6c0"),
                            },
                        },
                    },
                    Object "Team" {
                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                        -- The village has no team hall, no team targets and no invitations, so neither the hall's
                        -- buttons nor the match row are here.
                        Object "Tab_CreateTeam" {
                            active = false,
                            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                            Image { color = "#00000000" },
                            -- Down to below its button; the wait for a match draws its own.
                            ground(178),
                            text("Hint", "Not in a team", 20, { PAGE_W / 2, -60 }, { PAGE_W - 20, 30 }),
                            button("ImgBtn_NewTeam", "Form a team", { 40, -110 }, { 220, 48 }),
                            Object "Img_Wait" {
                                scale = { 0, 0, 0 },
                                rect({ 20, -100 }, { PAGE_W - 40, 200 }),
                                Image { color = "#26384b" },
                                text("STxt_Pare", "", 18, { (PAGE_W - 40) / 2, -60 }, { PAGE_W - 60, 80 }),
                                button("Btndi", "", { 50, -130 }, { PAGE_W - 140, 44 }),
                            },
                        },
                        Object "Tab_TeamMember" {
                            active = false,
                            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                            Image { color = "#00000000" },
                            -- The whole page's height for a team; the panel shortens it for a team of one.
                            ground(H),
                            Object "Scrv_Team" {
                                rect({ 6, -6 }, { PAGE_W - 12, H - 110 }),
                                Image { color = "#00000000" },
                                ScrollView { content = "Viewport/Content", viewport = "Viewport", horizontal = false, inertia = false },
                                Object "Viewport" {
                                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 }, pivot = { 0, 1 } },
                                    Mask {},
                                    Object "Content" {
                                        rect({ 0, 0 }, { PAGE_W - 12, H - 110 }),
                                        SmartGridEx { cell_x = PAGE_W - 12, cell_y = 72, arrangeType = "Vertical", ConstraintCount = 1 },
                                    },
                                    Object "Img_Wait" {
                                        active = false,
                                        rect({ 0, 0 }, { PAGE_W - 12, 64 }),
                                        Image { color = "#26384b" },
                                        text("STxt_Pare", "", 18, { (PAGE_W - 12) / 2, -20 }, { PAGE_W - 20, 28 }),
                                        text("STxt_Target", "", 15, { (PAGE_W - 12) / 2, -46 }, { PAGE_W - 20, 24 }),
                                    },
                                },
                            },
                            Object "Tab_BtnList" {
                                rect({ 8, -(H - 50) }, { PAGE_W - 16, 40 }),
                                small("ImgBtn_Exit", "Leave", "_STxt_Exit", 0),
                                small("ImgBtn_Array", "Gather", "_STxt_Array", 72),
                                -- The dots that run under "Stop" while the player follows, large enough to read
                                -- as a row that grows and not as a speck under the word.
                                small("ImgBtn_Follow", "Follow", "_STxt_Follow", 72, nil, 26),
                                small("ImgBtn_mac", "Mic", "_STxt_Exit", 144, { GUISpriteName {} }),
                                small("ImgBtn_speak", "Sound", "_STxt_Exit", 216, { GUISpriteName {} }),
                            },
                            -- In the row's place while the team is the player alone, who has nobody to gather or to
                            -- talk to but must still be able to leave: a button as the create page's, at the top of
                            -- the page, which the panel makes as short as the captain's word over it and this.
                            Object "Tab_LeaveAlone" {
                                scale = { 0, 0, 0 },
                                rect({ 8, -60 }, { PAGE_W - 16, 48 }),
                                button("ImgBtn_Exit", "Leave the team", { (PAGE_W - 16 - 220) / 2, 0 }, { 220, 48 }),
                            },
                            -- The captain's corner, which the panel shows while the team has room: with no
                            -- matching or invitations in the village, a word on how the team grows. It sits above the
                            -- button row and below four members, or, for a team of one, above its lone Leave.
                            Object "TeamBtnCtrl" {
                                active = false,
                                rect({ 8, -(H - 100) }, { PAGE_W - 16, 46 }),
                                text("Hint", "Others join from their teams window.",
                                     15, { (PAGE_W - 16) / 2, -23 }, { PAGE_W - 24, 46 }, "#b6b0a2"),
                            },
                            Object "NinjaTeam" {
                                position = { -2000, 0, 0 },
                                rect({ 0, 0 }, { PAGE_W, H - 60 }),
                                Object "Grid" { rect({ 0, 0 }, { PAGE_W, H - 60 }) },
                            },
                        },
                    },
                },
            },
            -- The arrow that slides the block away and back.
            Object "Image" {
                RectTransform {
                    anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, anchoredPosition = { TAB_W + PAGE_W + 34, 60 + H / 2 - 24 },
                    sizeDelta = { 40, 40 },
                },
                Image { sprite = "Textures/Disc.png", color = "#26384bd8" },
                GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
                -- It steps aside with the block while the screen is cleared, folded or not.
                CanvasGroup {},
                PanelHideTween {},
                text("Arrow", "<", 24, { 20, -20 }, { 40, 40 }),
            },
            Object "RevListen" { AudioSource { playOnEnable = false } },
        },
        Object "CB" {
            RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, anchoredPosition = { 0, 220 }, sizeDelta = { 120, 120 } },
            Object "HiredKiller" { active = false, RectTransform { sizeDelta = { 100, 100 } }, Image { color = "#c0552f" } },
        },
    },
}
