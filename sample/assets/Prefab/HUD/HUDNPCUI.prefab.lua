-- The plate over NPCs: the name in the villagers' gold, a quest icon, a speech bubble and the faction gauges.
local p = require "plates"
return p.plate {
    p.text("Name", "", 0, 18, "#f2c14e"),
    p.hidden("taskIcon"),
    p.hidden("speak", { p.text("speakContent", "", 30, 16) }),
    p.hidden("WarUnit", { p.hidden("Flag", { p.hidden("FlagSprite") }), p.hidden("Summon", { p.hidden("SummonSprite") }) }),
    p.hidden("emoticon"),
}
