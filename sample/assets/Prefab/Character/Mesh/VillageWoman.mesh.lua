-- The body of the village women: bareheaded, the hair in a knot, in a kimono to the ankles.
local mesh = require "ninja_mesh"
return mesh.build(mesh.VILLAGE_WOMAN)
