-- The chat box, low on the left: the newest lines of chat, one row each, which the compiled panel binds as they
-- scroll into view. The hidden text measures the lines before their rows exist. The panel keeps the newest line in
-- view by the container's top edge plus 52, so the container stands 52 below the bottom of its parent. A line's row
-- is 30 high with a gap of 2 under it, and the newest line ends at the box's bottom: a box five rows high, the rows
-- starting 2 below its top, shows whole lines, where one of 150 would cut the top line in half. A line of two rows
-- still puts the rows above it off that beat; the panel's script leaves out the one that the top edge would cut.
local WIDTH, HEIGHT, ALLOWANCE = 360, 5 * 32, 52

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Object "content" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        -- Out of the way while the screen is cleared, as for a talk.
        CanvasGroup {},
        PanelHideTween {},
        Object "CB" {
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
            Object "ChatContent" {
                RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, pivot = { 0, 0 }, anchoredPosition = { 250, 20 + ALLOWANCE }, sizeDelta = { WIDTH, HEIGHT } },
                Object "ChatContainer" {
                    RectTransform {
                        anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, pivot = { 0, 0 },
                        anchoredPosition = { 0, -ALLOWANCE }, sizeDelta = { WIDTH, HEIGHT },
                    },
                    Object "ScrollView" {
                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                        Image { color = "#1f3329" },
                        ScrollView { content = "Viewport/Content", viewport = "Viewport", horizontal = false, inertia = false },
                        -- Until the first line comes, the box says what a tap on it does.
                        Object "Hint" {
                            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { -24, 0 } },
                            TextLabel { text = "No chat yet. Tap here to chat.", fontSize = 18, color = "#b8c4b0", alignment = "Center" },
                        },
                        Object "Viewport" {
                            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 }, pivot = { 0, 1 } },
                            Mask {},
                            Object "Content" {
                                RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { WIDTH, HEIGHT } },
                                Object "ChatContent" {
                                    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 6, -2 }, sizeDelta = { WIDTH - 12, HEIGHT } },
                                    CustomGrid { cellTemplate = "Prefab/UI/ChatMainItem.prefab" },
                                    SmartCustomGrid { arrangeType = "Vertical", delat_x = 0, delat_y = 2 },
                                },
                            },
                            Object "SimpleText" {
                                active = false,
                                RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 327, 300 } },
                                InlineText { text = "", fontSize = 16 },
                            },
                        },
                    },
                },
            },
        },
    },
}
