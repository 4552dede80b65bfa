-- The other player of escort_walk_home.lua: takes up Elder Haru's quest, walks to the meadow with the first, and once
-- told that Sen came to the first, fights the boars with J held while the first walks home with her, until the first
-- is home or has left.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local EDGE = Vector3(19, 0, 5.5)

local role = steps.IntoTheVillageWith("Sora", "Mio")
steps.TakeUpTheEldersQuest()
FindPathManager.Instance():FindPathByLua(5, 0, EDGE, 0, nil, nil, "", false, ObjID(), true)
steps.Approach(function() return steps.Flat(role.Transform.Position, EDGE) end,
    function() return not role.IsFindingPath end, "the walk to the meadow")
steps.WaitToBeTold("Mio", "Sen is with me", "the first player's escort")

Run.KeyDown(Key.J)
while not steps.WasTold("Mio", "home") and steps.Player("Mio") do
    local boar, distance = steps.NearestBoar(role)
    if boar and distance > 2.5 and not role.IsFindingPath then
        local at = boar.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.2, 0, at.z), 0, nil, nil, "", false, ObjID(),
            true)
    end
    Run.WaitFrames(1)
end
Run.KeyUp(Key.J)
print("the first player is home or gone; the fight ends")
if steps.Player("Mio") then steps.Tell("Mio", "bye") end
Run.Quit(0)
