-- The label over an item on the ground: its name in its quality's colour.
local p = require "plates"
return p.plate { p.text("Name", "", 0, 16) }
