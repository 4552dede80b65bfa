-- The head icons of the two jobs' ninjas (tables/create_role.xml names them by HeadIcon), for the player's own status
-- and the team's member cells: a hooded head on a round badge, the hood in the job's colour, the headband red.
local layers = (require "layers")(96)
local disc, box = layers.disc, layers.box

-- The badge's rim and back come first, and nothing shows outside it.
local function badge(x, y) return disc(x, y, 0, 0, 0.98) end
local function head(hood, back)
    return layers.paint({
        { colour = { 0.1, 0.14, 0.12 }, shape = badge },
        { colour = back, shape = function(x, y) return disc(x, y, 0, 0, 0.9) end },
        { colour = hood, shape = function(x, y) return disc(x, y, 0, -1.05, 0.8) end },
        { colour = hood, shape = function(x, y) return disc(x, y, 0, 0.12, 0.56) end },
        { colour = { 0.88, 0.74, 0.6 }, shape = function(x, y) return box(x, y, -0.36, 0.02, 0.36, 0.3) end },
        { colour = { 0.78, 0.22, 0.16 }, shape = function(x, y) return box(x, y, -0.52, 0.32, 0.52, 0.44) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, -0.16, 0.16, 0.065) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, 0.16, 0.16, 0.065) end },
    }, badge)
end

return {
    ["LeafHead.png"] = head({ 0.2, 0.42, 0.26 }, { 0.62, 0.78, 0.6 }),
    ["MistHead.png"] = head({ 0.2, 0.3, 0.52 }, { 0.6, 0.7, 0.84 }),
}
