-- The plate over players: the name, the guild line below it and an emoticon above.
local p = require "plates"
return p.plate {
    p.text("Name", "", 0, 18),
    p.text("Guild", "", -22, 14, "#b8c4b0"),
    p.hidden("emoticon"),
}
