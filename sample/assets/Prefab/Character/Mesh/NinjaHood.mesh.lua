-- The ninja's costume piece "Hood", over the same skeleton as the others.
local mesh = require "ninja_mesh"
return mesh.build(mesh.NINJA_PIECES, "Hood")
