-- The head icons of the ninjas: a bare head on a round badge, the hair dark, under a headband. Each job has one
-- (tables/create_role.xml names them by HeadIcon), for the team's member cells and for a ninja in no garb; each garb
-- has one too (tables/fashion.xml), the badge and the headband in its cloth and its accent, which the player's own
-- status shows while he wears it, so that the portrait is in his own garb. No hood: it shows the same head whatever
-- of the garb the dressing room cuts away.
local layers = (require "layers")(96)
local disc, box = layers.disc, layers.box

-- The badge's rim and back come first, and nothing shows outside it.
local function badge(x, y) return disc(x, y, 0, 0, 0.98) end
local HAIR = { 0.12, 0.1, 0.09 }
local function head(back, band)
    return layers.paint({
        { colour = { 0.1, 0.14, 0.12 }, shape = badge },
        { colour = back, shape = function(x, y) return disc(x, y, 0, 0, 0.9) end },
        { colour = HAIR, shape = function(x, y) return disc(x, y, 0, -1.05, 0.8) end },
        { colour = HAIR, shape = function(x, y) return disc(x, y, 0, 0.12, 0.56) end },
        { colour = { 0.88, 0.74, 0.6 }, shape = function(x, y) return box(x, y, -0.36, 0.02, 0.36, 0.3) end },
        { colour = band, shape = function(x, y) return box(x, y, -0.52, 0.32, 0.52, 0.44) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, -0.16, 0.16, 0.065) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, 0.16, 0.16, 0.065) end },
    }, badge)
end

local RED = { 0.78, 0.22, 0.16 }
return {
    ["LeafHead.png"] = head({ 0.42, 0.66, 0.4 }, RED),
    ["MistHead.png"] = head({ 0.4, 0.52, 0.76 }, RED),
    -- The dusk garb's violet cloth, a shade lighter to read on the badge, and its amber scarf.
    ["DuskHead.png"] = head({ 0.56, 0.46, 0.72 }, { 0.82, 0.54, 0.23 }),
}
