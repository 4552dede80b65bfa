-- What the ninja wears under his costume piece "Body", over the same skeleton as the pieces.
local mesh = require "ninja_mesh"
return mesh.build(mesh.NINJA_PIECES, "Under")
