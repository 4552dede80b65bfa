-- The body of the village elder: a villager's, with a grey beard, which takes the colour of a model's metal.
local mesh = require "ninja_mesh"
return mesh.build(mesh.ELDER)
