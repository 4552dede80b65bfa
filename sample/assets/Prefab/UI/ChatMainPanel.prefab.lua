-- The chat window on the left half of the screen: one scrolling list per channel, of which its script shows the
-- chosen one, a hint of the lines that came while the player read older ones, and the lock of the view.
local widgets = require "widgets"

local WIDTH, HEIGHT = 600, 640
local CHANNELS = {
    { "HornContent", "ChatCommonItem" }, { "WorldContent", "ChatCommonItem" }, { "GangContent", "ChatCommonItem" },
    { "TeamContent", "ChatCommonItem" }, { "GroupContent", "ChatCommonItem" }, { "CurrentContent", "ChatCommonItem" },
    { "FightContent", "ChatSimpleItem" }, { "SystemContent", "ChatSimpleItem" }, { "ViedoContent", "ChatCommonItem" },
}

local grids = {}
for _, channel in ipairs(CHANNELS) do
    grids[#grids + 1] = Object(channel[1]) {
        active = false,
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -10 }, sizeDelta = { WIDTH - 20, HEIGHT } },
        CustomGrid { cellTemplate = "Prefab/UI/" .. channel[2] .. ".prefab" },
        SmartCustomGrid { arrangeType = "Vertical", delat_x = 0, delat_y = 6 },
    }
end

local function fill() return RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } end

return Object {
    fill(),
    Object "content" {
        fill(),
        Object "LC" {
            fill(),
            Object "ChatMainLeftPanel" {
                RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, anchoredPosition = { 20, 0 }, sizeDelta = { WIDTH, HEIGHT + 80 } },
                Image { color = "#1f3329e8" },
                widgets.line("Title", { 0, HEIGHT / 2 + 12 }, 26, "#f2c14e", "World"),
                -- Centred on its pivot: the lists measure their view about it.
                Object "ChatMainContainer" {
                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, anchoredPosition = { WIDTH / 2, 10 + HEIGHT / 2 }, sizeDelta = { WIDTH, HEIGHT } },
                    Image { color = "#16241d" },
                    ScrollView { content = "ChatMainViewport/ChatMainContent", viewport = "ChatMainViewport", horizontal = false, inertia = false },
                    Object "QuestionPanel" { scale = { 0, 0, 0 }, RectTransform { sizeDelta = { 400, 200 } } },
                    Object "ChatMainViewport" {
                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 }, pivot = { 0, 1 } },
                        Mask {},
                        Object "ChatMainContent" {
                            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { WIDTH, HEIGHT } },
                            grids,
                        },
                        Object "ChatSimpleText" {
                            active = false,
                            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, sizeDelta = { 414, 400 } },
                            InlineText { text = "", fontSize = 18 },
                        },
                        Object "ChatInfoHint" {
                            active = false,
                            RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, anchoredPosition = { 0, 24 }, sizeDelta = { 220, 36 } },
                            Image { color = "#c0552f" },
                            Object "ChatInfoHintText" {
                                RectTransform { sizeDelta = { 210, 32 } },
                                TextLabel { text = "", fontSize = 18, color = "#fff8ea", alignment = "Center" },
                            },
                        },
                    },
                },
                Object "LockBtn" {
                    RectTransform { anchorMin = { 1, 1 }, anchorMax = { 1, 1 }, pivot = { 1, 1 }, anchoredPosition = { -10, -8 }, sizeDelta = { 56, 56 } },
                    Image { color = "#26384b" },
                    Button {},
                    Object "ScreenLockOn" {
                        active = false,
                        RectTransform { sizeDelta = { 36, 36 } },
                        Image { color = "#f2c14e" },
                    },
                },
            },
        },
    },
}
