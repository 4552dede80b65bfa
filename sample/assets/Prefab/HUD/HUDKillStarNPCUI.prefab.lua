-- The plate over trial NPCs: the name, and crossed swords while the NPC fights.
local p = require "plates"
return p.plate {
    p.text("Name", "", 0, 18),
    p.hidden("fightIcon", {}, Image { color = "#d9453b" }),
}
