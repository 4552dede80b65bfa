-- Two new players take up Elder Haru's first quest side by side and tap its tracker line within a moment of each
-- other, as two friends do: both are walked to the boars' spot in the meadow, a bare point, by one way. Once each sees
-- himself and the other stand there, each tells where he stands, and the two must stand apart as drawn, ground to be
-- seen between them, as each client has them (meadow_together_*.lua give the names and who taps first). Each takes a
-- picture of the two as they stand (build/meadow_together/), boars and all. The way runs through the air wall across
-- the cross path, which breaks the walk without stopping it: each must see the other walk on past it.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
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
local READY, GO, STANDS, SEEN = "ready", "go", "stands at", "seen"

return function(name, other, first)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    steps.WaitForShownPlayer(other)
    local function mate() return steps.Player(other) end
    steps.TakeUpTheEldersQuest()
    print(name .. ": the elder's quest is taken up")

    -- The first taps as soon as the other is ready, and the other as soon as he hears it.
    if first then
        steps.WaitToBeTold(other, READY, "the other to have the quest")
        steps.Tell(other, GO)
    else
        steps.Tell(other, READY)
        steps.WaitToBeTold(other, GO, "the other to tap")
    end
    local cell = Run.Find(CELL, steps.AWHILE)
    Run.WaitUntil(function() return cell.ActiveInHierarchy end, steps.AWHILE, "the quest's cell")
    Run.Click(CELL)
    Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to the meadow")
    -- Both stand by the spot, as this client sees them.
    local mateOnTheWay
    local ok, failed = pcall(Run.WaitUntil, function()
        local unit = mate()
        if unit and unit.Position.x > PAST_THE_WALL and unit.Position.x < SHORT_OF_THE_SPOT then
            mateOnTheWay = mateOnTheWay or unit.Position.x
        end
        return unit and not role.IsFindingPath and steps.Flat(role.Position, SPOT) < NEAR_THE_SPOT and
            steps.Flat(unit.Position, SPOT) < NEAR_THE_SPOT and not role.MoveComponent:WalkerNear(unit.Position, MIRROR)
    end, steps.AWHILE, "both to stand by the boars' spot")
    if not ok then
        local unit = mate()
        print(("%s at %.2f, %.2f, %.2f m from the spot, sees %s %.2f m from the spot"):format(name, role.Position.x,
            role.Position.z, steps.Flat(role.Position, SPOT), other, unit and steps.Flat(unit.Position, SPOT) or -1))
        error(failed)
    end
    -- A step aside that the other's stand starts, if any, has ended.
    Run.WaitSeconds(2)
    Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the player to stand")
    steps.TellPlace(other, STANDS, role.Position)
    local told = steps.WaitToBeToldPlace(other, STANDS, "the other to say where he stands")
    local apart = steps.Flat(role.Position, told)
    print(("%s stands at %.2f, %.2f, %.2f m from the spot and %.2f m from where %s says he stands, %.2f m from him"
        .. " as this client draws him"):format(name, role.Position.x, role.Position.z, steps.Flat(role.Position, SPOT),
        apart, other, steps.Flat(role.Position, mate().Position)))
    Run.WaitFrames(5)
    steps.Screenshot(("build/meadow_together/%s.png"):format(first and "first" or "second"))
    assert(mateOnTheWay, ("%s was not seen on his way past the cross path's wall"):format(other))
    assert(apart >= APART, ("the two walks to the meadow ended %.2f m apart"):format(apart))
    steps.Tell(other, SEEN)
    steps.WaitToBeTold(other, SEEN, "the other to have looked")
    if first then Run.WaitUntil(function() return not mate() end, 2 * steps.AWHILE, "the other to leave") end
    Run.Quit(0)
end
