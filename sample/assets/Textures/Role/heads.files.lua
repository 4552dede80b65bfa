-- The head icons of the two jobs' ninjas (tables/create_role.xml names them by HeadIcon), for the player's own status
-- and the team's member cells: a bare head on a round badge in the job's colour, the hair dark, the headband red. The
-- icon stays whatever the ninja wears, so it shows no garb: a hood in one garb's cloth would stay after a change.
local layers = (require "layers")(96)
local disc, box = layers.disc, layers.box

-- The badge's rim and back come first, and nothing shows outside it.
local function badge(x, y) return disc(x, y, 0, 0, 0.98) end
local HAIR = { 0.12, 0.1, 0.09 }
local function head(back)
    return layers.paint({
        { colour = { 0.1, 0.14, 0.12 }, shape = badge },
        { colour = back, shape = function(x, y) return disc(x, y, 0, 0, 0.9) end },
        { colour = HAIR, shape = function(x, y) return disc(x, y, 0, -1.05, 0.8) end },
        { colour = HAIR, shape = function(x, y) return disc(x, y, 0, 0.12, 0.56) end },
        { colour = { 0.88, 0.74, 0.6 }, shape = function(x, y) return box(x, y, -0.36, 0.02, 0.36, 0.3) end },
        { colour = { 0.78, 0.22, 0.16 }, shape = function(x, y) return box(x, y, -0.52, 0.32, 0.52, 0.44) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, -0.16, 0.16, 0.065) end },
        { colour = { 0.1, 0.08, 0.07 }, shape = function(x, y) return disc(x, y, 0.16, 0.16, 0.065) end },
    }, badge)
end

return {
    ["LeafHead.png"] = head({ 0.42, 0.66, 0.4 }),
    ["MistHead.png"] = head({ 0.4, 0.52, 0.76 }),
}
