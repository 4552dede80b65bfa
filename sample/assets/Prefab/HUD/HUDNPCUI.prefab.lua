-- The plate over NPCs: the name in the villagers' gold, a quest icon, a speech bubble and the faction gauges.
local p = require "plates"
return p.plate {
    p.text("Name", "", 0, 20, "#f2c14e"),
    -- The quest marker over the name: the sign of what the NPC has for the player, which the quest flag table names.
    -- It stands on the name by its foot, so that it keeps close over it as it shrinks with the camera's distance.
    Object "taskIcon" {
        active = false,
        RectTransform { anchoredPosition = { 0, 16 }, pivot = { 0.5, 0 }, sizeDelta = { 40, 46 } },
        Image { sprite = "Textures/HUD/QuestMarks.png" },
        GUISpriteName { mAtlas = "Textures/HUD/QuestMarks.asset" },
    },
    p.speech("speak", "speakContent", 96),
    p.hidden("WarUnit", {
        p.hidden("Flag", { p.hidden("FlagSprite", {}, { Image {}, GUISpriteName {} }) }),
        p.hidden("Summon", { p.hidden("SummonSprite", {}, { Image {}, GUISpriteName {} }) }),
    }),
    p.hidden("emoticon"),
}
