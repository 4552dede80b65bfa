-- The lasting interface root: the update screen that the patcher drives, and the canvases that panels open on.
local widgets = require "widgets"
local group, label, button, dialog, line = widgets.group, widgets.label, widgets.button, widgets.dialog, widgets.line

-- A version's small label, with its value beside it in "Text".
local function version(name, x)
    local function small(label, position, children)
        return Object(label) {
            RectTransform { anchoredPosition = position, sizeDelta = { 60, 18 } },
            TextLabel { text = "", fontSize = 14, color = "#a9b8c6" },
            children or {},
        }
    end
    return small(name, { x, 0 }, small("Text", { 62, 0 }))
end

-- Fills its parent.
local function stretched()
    return RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } }
end

-- The dialogs above the progress bar, and the versions in a strip along the top. Their sizes are the pixels of a
-- window of the client's own size, 1280 x 720, where a unit of the scaled canvas below is two thirds of a pixel: so
-- they are drawn half as large again, and fit any window down to the smallest, 640 x 360.
local UPDATE_SCALE = { 1.5, 1.5, 1 }
local screen = group("ResConnectInfo", {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    Image { color = "#1b2a3a" },
}, group("content", { stretched() }, {
    Object "CC" { scale = UPDATE_SCALE,
        dialog("NetError", { line("Text2", { 0, 20 }), button("Cancel", "Quit", { 110, -82 }, { 170, 44 }) }),
        -- The size stands on a line of its own under its caption.
        dialog("ResLoad", {
            line("Text2", { 0, 24 }), line("SizeText", { 0, -2 }, 22, "#fff8ea", "{0} MB"), line("Text3", { 0, -32 }),
            button("Cancel", "Quit", { 110, -82 }, { 170, 44 }),
        }),
        dialog("LowQuality", {}),
    },
    Object "CB" { scale = UPDATE_SCALE,
        group("Loading", { RectTransform { anchoredPosition = { 0, -125 }, sizeDelta = { 480, 70 } } }, {
            line("Text1", { 0, 17 }, 18, nil, "Updating the village"),
            line("Text", { 0, -32 }, 18, nil, "{0} of {1} MB"),
            -- The patcher sets the value; the slider stretches the fill and moves the handle across their areas.
            group("Slider", {
                RectTransform { anchoredPosition = { 0, -8 }, sizeDelta = { 460, 14 } }, Image { color = "#33485e" },
                Slider { fill = "Fill Area/Fill", handle = "Handle Slide Area/Handle" },
            }, {
                group("Fill Area", { stretched() }, group("Fill", { RectTransform { sizeDelta = { 0, 0 } }, Image { color = "#c98a2e" } })),
                group("Handle Slide Area", { stretched() },
                      group("Handle", { RectTransform { sizeDelta = { 10, 24 } }, Image { color = "#e8b04a" } })),
            }),
        }, false),
        group("ConnectingText", { RectTransform { anchoredPosition = { 0, -125 } } }, {
            label("Text", "Connecting"), group("Handle", {}),
        }),
    },
    -- 40 and 11 of the strip's own units in from the top left corner.
    Object "LB" { scale = UPDATE_SCALE,
        RectTransform { anchorMin = { 0, 1 }, anchorMax = { 0, 1 }, anchoredPosition = { 60, -16.5 },
                        sizeDelta = { 60, 18 } },
        version("GameVersion", 0), version("ResVersion", 130),
    },
}))

-- The panels are drawn by a camera of their own, after the scene's, so that the particles of interface effects sort
-- among them by order; it sees only the layer "UI", so effects moved to "InVisible" vanish. It stands far below the
-- world, out of every scene camera's reach. An orthographic size of half a 1080-pixel screen keeps a canvas unit
-- about a world unit, in which the effects' particles are authored.
local camera = Object "UICamera" {
    position = { 0, -5000, 0 },
    Camera { clear = "Depth", depth = 10, cullingMask = 32, orthographic = true, orthographicSize = 540,
             nearClipPlane = 1, farClipPlane = 200 },
}
-- The panels are laid out on a 1920 x 1080 canvas, which the scaler fits to the window: a smaller window shows them
-- smaller, rather than as large as on a full screen and piled over one another. The canvas is never smaller than that
-- either way, so a window wider or taller than 16 : 9 gives the panels room at its sides or above and below.
local function canvas() return Canvas { mode = "Camera", worldCamera = "../UICamera" } end
local function scaler() return CanvasScaler { referenceResolution = { 1920, 1080 }, screenMatch = "Expand" } end

return Object "UIRoot" {
    layer = "UI",
    camera,
    group("CanvasUI", { canvas(), scaler(), PointerHitTester {} }),
    -- The InlineManager that scripts/CommonCustomProvider.lua adds here, once the bundles are open, draws the emoji
    -- of the rich texts below (the plates' speech bubbles) from the three atlases of Textures/DynamicAtlas/en/, one on
    -- each SpriteGraphic, in this order: emoji, EmojiMini, System.
    group("CanvasExtend", { canvas(), scaler(), PointerHitTester {} }, {
        group("ExtendEffect", {}), group("UIBackground", {}),
        -- Name plates and floating numbers, each on a canvas of its own below the panels. They only show: a tap on a
        -- plate goes through it to the combat screen's pad, which picks the unit under it, as it would a plate's own
        -- unit standing behind another's plate.
        group("HUD", { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } }, Canvas {},
                       CanvasGroup { blocksHits = false } }),
        group("HUDNum", { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } }, Canvas {},
                          CanvasGroup { blocksHits = false } }),
        group("Emoji", { RectTransform {}, SpriteGraphic {} }),
        group("EmojiMini", { RectTransform {}, SpriteGraphic {} }),
        group("System", { RectTransform {}, SpriteGraphic {} }),
        screen,
        -- What the session tells the player, over every panel; scripts/CommonCustomProvider.lua shows it. Panels sort
        -- from 4000 up, a thousand a layer, so the notice sorts above the highest that a panel can reach. It stands
        -- low, between the chat and the skill buttons, below the player's feet: the speech bubbles stand over the heads
        -- of the units beyond him, in the upper half of the screen, and a unit between him and the camera is hidden, so
        -- no bubble lies under it; nor do the target frames and the target's buffs at the top of the screen. While a
        -- talk is open it stands above the talk's band, whose words it would cover here (CommonCustomProvider.lua).
        group("Notice", { RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, anchoredPosition = { 0, 150 },
                                          sizeDelta = { 680, 56 } },
                          Canvas { overrideSorting = true, sortingOrder = 30000 }, Image { color = "#1f3329e0" } }, {
            Object "Text" {
                RectTransform { sizeDelta = { 660, 48 } },
                TextLabel { text = "", fontSize = 24, color = "#fff8ea", alignment = "Center" },
            },
        }, false),
        label("Status", "", { 0, 0 }, nil, Status {}),
    }),
}
