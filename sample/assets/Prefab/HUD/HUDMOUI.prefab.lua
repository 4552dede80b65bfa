-- The HUDMOUI plate, which this world does not show yet: a name line only.
local p = require "plates"
return p.plate { p.text("Name", "", 0, 18) }
