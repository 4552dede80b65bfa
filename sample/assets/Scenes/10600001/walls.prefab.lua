-- What NPCs walk around, for the navigation mesh alone (Walk.navmesh): the houses, the shrine, the tree trunks and
-- the stone lanterns as solid blocks, placed as lib/village.lua places them. No scene loads it, so the player's
-- own walk still passes only what colliders.prefab holds.
local function solid(name, x, z, width, depth, height)
    return Object(name) { position = { x, height / 2, z }, BoxCollider { size = { width, height, depth } } }
end

local walls = {}
-- The houses stand turned by 90 degrees, so their 4 m by 3.2 m walls lie 3.2 m along x; each block takes in the
-- windows' frames and the door, 5 cm out of the walls, as colliders.prefab does.
for index, house in ipairs { { -7, 10 }, { 7, 10 }, { -8, -4 }, { 8, -4 } } do
    walls[#walls + 1] = solid("House" .. index, house[1], house[2], 3.3, 4.1, 3)
end
walls[#walls + 1] = solid("Shrine", 0, -19.5, 3, 2, 3.2)
local posts = { { -3, 16 }, { 4, 17 }, { -13, 3 }, { 13, 2 }, { -12, -10 }, { 12, -11 } }
for _, lantern in ipairs((require "village").lanterns) do posts[#posts + 1] = lantern end
for index, post in ipairs(posts) do
    walls[#walls + 1] = solid("Post" .. index, post[1], post[2], 0.5, 0.5, 2.5)
end

return Object { walls }
