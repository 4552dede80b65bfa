-- The plate over NPCs: the name in the villagers' gold, a quest icon, a speech bubble and the faction gauges.
local p = require "plates"
return p.plate {
    p.text("Name", "", 0, 20, "#f2c14e"),
    p.hidden("taskIcon", {}, { Image {}, GUISpriteName {} }),
    p.speech("speak", "speakContent", 40),
    p.hidden("WarUnit", {
        p.hidden("Flag", { p.hidden("FlagSprite", {}, { Image {}, GUISpriteName {} }) }),
        p.hidden("Summon", { p.hidden("SummonSprite", {}, { Image {}, GUISpriteName {} }) }),
    }),
    p.hidden("emoticon"),
}
