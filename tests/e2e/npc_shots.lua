-- The village's NPCs of other kinds, in pictures: the watchman on his beat ("looks-patrol") and in his talk
-- ("looks-patrol-talk"), the thorn trap that stings the player who steps in ("looks-trap"), and the founder's statue
-- under its guild's plate ("looks-statue"), and the treasure dog at the birch, to which it led the player
-- ("looks-treasure"). `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

return function(shot)
    dofile(here .. "patrol.lua")(shot, steps.AWHILE, true)
    dofile(here .. "npc_kinds.lua")(shot, steps.AWHILE, true)
    dofile(here .. "treasure.lua")(shot, steps.AWHILE)
end
