-- The body of every ninja: hood and mask, headband, scarf, sash and the sword on the back.
local mesh = require "ninja_mesh"
return mesh.build(mesh.NINJA)
