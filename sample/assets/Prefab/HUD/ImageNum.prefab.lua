-- One character of a floating combat number, or an effect word: the number names its sprite in the atlas by style
-- and character, and lays copies of it side by side, each at the sprite's own size.
return Object {
    layer = "UI",
    RectTransform { sizeDelta = { 19, 25 } },
    Image { sprite = "Textures/HUD/Digits.png" },
    GUISpriteName { mAtlas = "Textures/HUD/Digits.asset" },
}
