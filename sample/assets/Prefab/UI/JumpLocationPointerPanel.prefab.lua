-- The pointers to the scene's jump points (tables/player_snatch.xml), which the compiled JumpLocationPointerPanel
-- copies from the layer's template, one a point: each stands over its point while the player is within its range,
-- at the screen's edge when the point is off it, with the distance, and a tap on it, or F, asks for the leap.
local DISC = "Textures/Disc.png"

return Object {
    RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
    -- The pointers find the interface camera through it.
    Canvas {},
    -- The pointers' area, which a pointer keeps inside: the whole screen, so that a point on the ground low on the
    -- screen has its pointer on it. The stick, the chat box and the combat screen's buttons there are blocks that a
    -- pointer stands beside rather than over, as are the panels above.
    Object "LingdangPointer" {
        RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
        PrefabsCollector { prefabs = { "Pointer" } },
        -- Active, for its copies to be, and parked off the screen; only the copies place themselves.
        Object "Pointer" {
            RectTransform { anchoredPosition = { -9999, -9999 }, sizeDelta = { 72, 72 } },
            Image { sprite = DISC, color = "#1f3329d8" },
            GUIPlaySound { audioClip = "Sound/ui/Click.wav", volume = 0.6 },
            -- Faded by the pointer while it stands over a head plate, so that the plate reads through it.
            CanvasGroup {},
            -- Turned by the pointer so that its tip points from the screen's middle toward the point.
            Object "Arrow" {
                RectTransform { sizeDelta = { 72, 72 } },
                Object "Tip" {
                    RectTransform { anchoredPosition = { 0, 40 }, sizeDelta = { 14, 14 } },
                    Image { sprite = DISC, color = "#f2c14e", hitTarget = false },
                },
            },
            Object "Caption" {
                RectTransform { anchoredPosition = { 0, 10 }, sizeDelta = { 72, 22 } },
                TextLabel { text = "Leap", fontSize = 17, color = "#f2c14e", alignment = "Center" },
            },
            Object "Text" {
                RectTransform { anchoredPosition = { 0, -12 }, sizeDelta = { 72, 22 } },
                TextLabel { text = "", fontSize = 16, color = "#f4ead5", alignment = "Center" },
            },
            -- The key that taps the nearest pointer on the screen, on a small cap at the disc's lower right rim, as
            -- the combat screen's buttons show theirs.
            Object "KeyHint" {
                RectTransform { anchoredPosition = { 26, -26 }, sizeDelta = { 22, 20 } },
                Image { sprite = DISC, color = "#1b2620e0", hitTarget = false },
                Object "Key" {
                    RectTransform { sizeDelta = { 22, 20 } },
                    TextLabel { text = "F", fontSize = 14, color = "#f4ead5", alignment = "Center" },
                },
            },
        },
    },
}
