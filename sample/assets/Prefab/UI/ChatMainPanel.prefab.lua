-- The chat window on the left half of the screen: a tab per channel that a player reads, one scrolling list per
-- channel, of which its script shows the chosen one, a hint of the lines that came while the player read older ones,
-- the lock of the view, and under the list the line to send. The private tab shows its conversation as lines of its
-- own, which its script writes.
local widgets = require "widgets"

local WIDTH, HEIGHT = 600, 480
-- The window stands above the chat box, which it leaves in view.
local WINDOW_HEIGHT, RAISED = 660, 30
-- Above the list the tabs, below it the line to send.
local TABS_AT, SEND_ROW = 246, 60
local TABS = {
    { "World", "World" }, { "Nearby", "Nearby" }, { "Team", "Team" }, { "System", "System" }, { "Private", "Private" },
}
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

local TAB_WIDTH = 108
local tabs = {}
for index, tab in ipairs(TABS) do
    tabs[#tabs + 1] = Object(tab[1]) {
        RectTransform { anchoredPosition = { (index - (#TABS + 1) / 2) * (TAB_WIDTH + 8), TABS_AT }, sizeDelta = { TAB_WIDTH, 40 } },
        Image { color = "#26384b" },
        GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
        Object "Text" {
            RectTransform { sizeDelta = { TAB_WIDTH, 40 } },
            TextLabel { text = tab[2], fontSize = 20, color = "#fff8ea", alignment = "Center" },
        },
        -- Marks the open tab.
        Object "On" {
            active = false,
            RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, sizeDelta = { 0, 5 } },
            Image { color = "#f2c14e" },
        },
    }
end

return Object {
    fill(),
    Object "content" {
        fill(),
        Object "LC" {
            fill(),
            Object "ChatMainLeftPanel" {
                RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, anchoredPosition = { 20, RAISED }, sizeDelta = { WIDTH, WINDOW_HEIGHT } },
                Image { color = "#1f3329" },
                widgets.line("Title", { 0, WINDOW_HEIGHT / 2 - 28 }, 26, "#f2c14e", "Chat"),
                Object "Close" {
                    RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 10, -8 }, sizeDelta = { 96, 48 } },
                    Image { color = "#26384b" },
                    GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
                    Object "Text" {
                        RectTransform { sizeDelta = { 96, 48 } },
                        TextLabel { text = "Close", fontSize = 22, color = "#fff8ea", alignment = "Center" },
                    },
                },
                tabs,
                -- Centred on its pivot: the lists measure their view about it.
                Object "ChatMainContainer" {
                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 0, 0 }, anchoredPosition = { WIDTH / 2, 10 + SEND_ROW + HEIGHT / 2 }, sizeDelta = { WIDTH, HEIGHT } },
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
                        Object "PrivateLines" {
                            active = false,
                            RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, pivot = { 0, 1 }, anchoredPosition = { 16, -12 }, sizeDelta = { WIDTH - 32, HEIGHT - 24 } },
                            TextLabel { text = "", fontSize = 18, color = "#f4ead5", alignment = "TopLeft", verticalOverflow = "Overflow" },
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
                -- The line to send, in the channel of the tab that is open; Return sends it too.
                Object "Send" {
                    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, anchoredPosition = { 0, 8 }, sizeDelta = { 0, 52 } },
                    Object "Line" {
                        RectTransform { anchorMin = { 0, 0.5 }, anchorMax = { 0, 0.5 }, pivot = { 0, 0.5 }, anchoredPosition = { 10, 0 }, sizeDelta = { 456, 48 } },
                        Image { color = "#f4ead5" },
                        InputField { label = "Text", placeholder = "Placeholder", characterLimit = 80 },
                        Object "Text" {
                            RectTransform { sizeDelta = { 436, 40 } },
                            TextLabel { text = "", fontSize = 20, color = "#1f3329", alignment = "Left" },
                        },
                        Object "Placeholder" {
                            RectTransform { sizeDelta = { 436, 40 } },
                            TextLabel { text = "Say something", fontSize = 20, color = "#7d8a7a", alignment = "Left" },
                        },
                    },
                    widgets.button("SendBtn", "Send", { 233, 0 }, { 114, 48 }),
                },
                Object "LockBtn" {
                    RectTransform { anchorMin = { 1, 1 }, anchorMax = { 1, 1 }, pivot = { 1, 1 }, anchoredPosition = { -10, -8 }, sizeDelta = { 56, 56 } },
                    Image { color = "#26384b" },
                    Button {},
                    -- Holds the view where the player scrolled it while lines come.
                    Object "Text" {
                        RectTransform { sizeDelta = { 56, 24 } },
                        TextLabel { text = "Lock", fontSize = 16, color = "#fff8ea", alignment = "Center" },
                    },
                    -- Marks the lock, as the open tab is marked.
                    Object "ScreenLockOn" {
                        active = false,
                        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, sizeDelta = { 0, 5 } },
                        Image { color = "#f2c14e" },
                    },
                },
            },
        },
    },
}
