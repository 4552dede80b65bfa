-- The portraits of the target frame (tables/npc.xml names them by Photo): a boar's head for the meadow's monsters,
-- a darker one with long tusks and red eyes for their chief, and a plain head for any other unit.
local layers = (require "layers")(64)
local disc = layers.disc

local BOAR = {
    { colour = { 0.42, 0.3, 0.22 }, shape = function(x, y) return disc(x, y, 0, 0.05, 0.8) end },
    { colour = { 0.34, 0.23, 0.17 }, shape = function(x, y) return disc(x, y, -0.55, 0.65, 0.22) end },
    { colour = { 0.34, 0.23, 0.17 }, shape = function(x, y) return disc(x, y, 0.55, 0.65, 0.22) end },
    { colour = { 0.62, 0.45, 0.38 }, shape = function(x, y) return disc(x, y, 0, -0.3, 0.36) end },
    { colour = { 0.2, 0.12, 0.1 }, shape = function(x, y) return disc(x, y, -0.13, -0.3, 0.07) end },
    { colour = { 0.2, 0.12, 0.1 }, shape = function(x, y) return disc(x, y, 0.13, -0.3, 0.07) end },
    { colour = { 0.95, 0.92, 0.82 }, shape = function(x, y) return disc(x, y, -0.42, -0.5, 0.1) end },
    { colour = { 0.95, 0.92, 0.82 }, shape = function(x, y) return disc(x, y, 0.42, -0.5, 0.1) end },
    { colour = { 0.1, 0.06, 0.05 }, shape = function(x, y) return disc(x, y, -0.3, 0.22, 0.09) end },
    { colour = { 0.1, 0.06, 0.05 }, shape = function(x, y) return disc(x, y, 0.3, 0.22, 0.09) end },
}

local CHIEF = {
    { colour = { 0.24, 0.17, 0.14 }, shape = function(x, y) return disc(x, y, 0, 0.05, 0.82) end },
    { colour = { 0.16, 0.1, 0.08 }, shape = function(x, y) return disc(x, y, -0.58, 0.66, 0.24) end },
    { colour = { 0.16, 0.1, 0.08 }, shape = function(x, y) return disc(x, y, 0.58, 0.66, 0.24) end },
    { colour = { 0.5, 0.36, 0.3 }, shape = function(x, y) return disc(x, y, 0, -0.3, 0.38) end },
    { colour = { 0.15, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, -0.14, -0.3, 0.08) end },
    { colour = { 0.15, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, 0.14, -0.3, 0.08) end },
    { colour = { 0.97, 0.94, 0.84 }, shape = function(x, y) return disc(x, y, -0.46, -0.56, 0.14) end },
    { colour = { 0.97, 0.94, 0.84 }, shape = function(x, y) return disc(x, y, 0.46, -0.56, 0.14) end },
    { colour = { 0.9, 0.16, 0.1 }, shape = function(x, y) return disc(x, y, -0.3, 0.22, 0.1) end },
    { colour = { 0.9, 0.16, 0.1 }, shape = function(x, y) return disc(x, y, 0.3, 0.22, 0.1) end },
}

local HEAD = {
    { colour = { 0.3, 0.36, 0.32 }, shape = function(x, y) return disc(x, y, 0, -0.85, 0.75) end },
    { colour = { 0.86, 0.72, 0.58 }, shape = function(x, y) return disc(x, y, 0, 0.2, 0.5) end },
}

return { ["Boar.png"] = layers.paint(BOAR), ["BoarChief.png"] = layers.paint(CHIEF), ["icon.png"] = layers.paint(HEAD) }
