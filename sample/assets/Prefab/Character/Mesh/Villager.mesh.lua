-- The body of the villagers: a long tunic and a straw hat.
local mesh = require "ninja_mesh"
return mesh.build(mesh.VILLAGER)
