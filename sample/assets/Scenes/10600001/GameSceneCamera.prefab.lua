-- The camera that follows the player, under the sky of the scene. It shakes with its child "PreviewCamera", which holds
-- the black mask that fades over the world and under the interface.
return Object {
    tag = "MainCamera",
    position = { 0, 9, 25 }, rotation = { 22, 180, 0 },
    -- Every layer but "InVisible" (20), where a unit's model goes while it is hidden.
    Camera { clear = "Sky", backgroundColor = "#8fbfe0", fieldOfView = 50, farClipPlane = 300, cullingMask = -1048577 },
    -- The class name is not capitalised, so it is written out.
    { class = "_CameraShake" },
    -- Characters shade themselves, and are tinted where the invisible occluders stand between them and the sun.
    ShadowOcclusion { occlusionEnabled = true, selfSoftShadow = true },
    -- Bloom on what is brightest, and the colour grade that follows the day and the night; the quality switches them.
    ImageEffectBehaviour {
        profile = {
            bloomPro = { m_Settings = { bloom = { intensity = 0.2, threshold = 1, softKnee = 0.5, radius = 1 } } },
            userLut = { m_Settings = { lutDay = "Textures/LutDay.png", lutNight = "Textures/LutNight.png" } },
        },
    },
    Object "PreviewCamera" {
        active = false,
        -- It draws only the mask, on the interface layer, and shakes with the game camera.
        Camera { clear = "Nothing", cullingMask = 32, depth = 1 },
        VexBlackCamera {},
        Object "PreviewUICamera" {
            layer = "UI",
            RectTransform {},
            Canvas { mode = "Camera", worldCamera = "..", planeDistance = 1, sortingOrder = -10 },
            Object "mask" {
                RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } },
                Image { color = "#00000000", hitTarget = false },
            },
        },
    },
}
