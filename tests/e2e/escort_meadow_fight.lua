-- The other player of escort_walk_home.lua: takes up Elder Haru's quest, walks to the meadow with the first, and once
-- told that Sen came to the first, fights the boars with J held while the first walks home with her, until the first
-- is home or has left.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local EDGE = Vector3(19, 0, 5.5)

steps.IntoTheVillageWith("Sora", "Mio")
local role = steps.OnTheEldersQuestToTheMeadow(EDGE)
steps.WaitToBeTold("Mio", "Sen is with me", "the first player's escort")

steps.FightTheBoarsUntil(role, function() return steps.WasTold("Mio", "home") or not steps.Player("Mio") end)
Run.KeyUp(Key.J)
print("the first player is home or gone; the fight ends")
if steps.Player("Mio") then steps.Tell("Mio", "bye") end
Run.Quit(0)
