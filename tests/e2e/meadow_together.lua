-- Two new players take up Elder Haru's first quest side by side and tap its tracker line within a moment of each
-- other, as two friends do: both are walked to the boars' spot in the meadow, a bare point, by one way. Once each sees
-- himself and the other stand there, each tells where he stands, and the two must stand apart as drawn, ground to be
-- seen between them, as each client has them (meadow_together_*.lua give the names and who taps first). Each takes a
-- picture of the two as they stand (build/meadow_together/), boars and all. The way runs through the air wall across
-- the cross path, which breaks the walk without stopping it: each must see the other walk on past it.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- The boars' spot that the quest's kill step names, on the ground.
local SPOT = Vector3(24, 0, 4)
-- Metres from the spot within which the walk there has ended; between two middles that stand apart as drawn: the
-- path walk steps one of the two to a metre off the other as his client draws him, and leaves a stand up to a tenth
-- inside that, the slack of a mirror that stands, so that a quarter metre of ground shows between two ninjas at rest,
-- each about a third of a metre across from his middle; how far from his own place another client may show a player
-- who stands (tracker_team.lua).
local NEAR_THE_SPOT, APART, MIRROR = 4, 0.9, 0.1
-- Where the way runs on from the air wall across the cross path (at x 9) toward the spot: the other's mirror must be
-- seen walking there, and not stand at the wall until it is put at his walk's end.
local PAST_THE_WALL, SHORT_OF_THE_SPOT = 12, 20

return function(name, other, first)
    steps.IntoTheVillage(name)
    steps.WaitForShownPlayer(other)
    steps.TakeUpTheEldersQuest()
    print(name .. ": the elder's quest is taken up")

    local mateOnTheWay
    local apart = steps.WalkTogetherFromTheTracker({
        name = name, other = other, first = first, at = SPOT, place = "the boars' spot",
        shot = ("build/meadow_together/%s.png"):format(first and "first" or "second"),
        near = NEAR_THE_SPOT, mirror = MIRROR,
        -- Where the other is first seen on the way past the cross path's wall.
        also = function(unit)
            if unit and unit.Position.x > PAST_THE_WALL and unit.Position.x < SHORT_OF_THE_SPOT then
                mateOnTheWay = mateOnTheWay or unit.Position.x
            end
            return {}
        end,
    })
    assert(mateOnTheWay, ("%s was not seen on his way past the cross path's wall"):format(other))
    assert(apart >= APART, ("the two walks to the meadow ended %.2f m apart"):format(apart))
    steps.PartAfterLooking(other, first)
end
