-- ./play --offscreen --script tests/e2e/map_shots.lua: pictures of the mini map from the village's paths, named
-- "map-", in build/map/: on the square, before the smithy, and by the tea house.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Mapper")
for _, spot in ipairs { { 0, -2 }, { 4, 5 }, { -9, 5 }, { 13, 4 } } do
    steps.WalkTo(spot[1], spot[2], "the walk to " .. spot[1] .. ", " .. spot[2])
    Run.WaitSeconds(1)
    Run.Screenshot(("build/map/map-%d-%d.png"):format(spot[1], spot[2]))
end
Run.Quit(0)
