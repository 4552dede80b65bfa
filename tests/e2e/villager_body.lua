-- A player who walks by hand, with W, straight at Farmer Jiro, who stands by the cross path east of the smithy, is
-- stopped at his body or slides round it, as a player in such a game is, and never walks into him: in each frame the
-- middles of the two keep a body's room apart. The villager has no collider for the player's controller to stop at.
-- Apprentice Kenta, who walks his circle south of the tea house, has his body, the place whose room a walk keeps,
-- where his model is drawn all the way round.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local FARMER = 20011
-- Metres between the two middles that the walk keeps (the mover's body room, 0.8), less a little for the frame in
-- which the slide begins; how far south of him the walk begins; and how long the player stands still against him,
-- by the clock and by frames, before the walk is over.
local APART, START, STILL_SECONDS, STILL_FRAMES = 0.75, 3, 1, 10

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject

-- Kenta walks a metre a second of the game's clock: in a few seconds of his circle his body, and the model on it, go
-- a few metres.
local KENTA, CIRCLE_SECONDS, ON_HIM, GONE_ROUND = 20012, 3, 0.05, 1.5
local kenta = steps.ShownUnit(KENTA, "Apprentice Kenta")
local from, since, farthest = kenta.Position, Time.Now, 0
while Time.Now - since < CIRCLE_SECONDS do
    Run.WaitFrames(1)
    local drawn = kenta.ModelObject.Transform.Position
    if steps.Flat(kenta.Position, drawn) > ON_HIM then
        error(("Kenta is drawn at %.2f, %.2f, %.2f m off his body at %.2f, %.2f"):format(drawn.x, drawn.z,
            steps.Flat(kenta.Position, drawn), kenta.Position.x, kenta.Position.z))
    end
    farthest = math.max(farthest, steps.Flat(kenta.Position, from))
end
if farthest < GONE_ROUND then
    error(("Kenta's body went only %.2f m round his circle in %d s"):format(farthest, CIRCLE_SECONDS))
end
print(("Kenta's body went %.2f m round his circle, his model on it"):format(farthest))
local farmer = steps.ShownUnit(FARMER, "Farmer Jiro")
local at = farmer.Position
steps.WalkTo(at.x, at.z - START, "the walk to the path south of Farmer Jiro")
-- W walks the way the camera looks: north, at him.
steps.TurnCameraTo(0, 3)

Run.KeyDown(Key.W)
local nearest, last, stillSince, stillFrames = math.huge, role.Position, nil, 0
local best, since = role.Position.z, Time.RealNow
while true do
    Run.WaitFrames(1)
    local now = role.Position
    nearest = math.min(nearest, steps.Flat(now, farmer.Position))
    if now.z > at.z + 1 then break end
    if steps.Flat(now, last) < 0.01 then
        stillSince, stillFrames = stillSince or Time.RealNow, stillFrames + 1
        if stillFrames >= STILL_FRAMES and Time.RealNow - stillSince >= STILL_SECONDS then break end
    else
        stillSince, stillFrames = nil, 0
    end
    last = now
    if now.z > best + 0.5 then best, since = now.z, Time.RealNow end
    if Time.RealNow - since > steps.AWHILE then
        Run.KeyUp(Key.W)
        error(("the walk north stopped at %.2f, %.2f, short of Farmer Jiro"):format(now.x, now.z))
    end
end
Run.KeyUp(Key.W)
local now = role.Position
print(("the walk at Farmer Jiro ended at %.2f, %.2f, %.2f m from him; it came %.2f m near him"):format(now.x, now.z,
    steps.Flat(now, farmer.Position), nearest))
if nearest < APART then
    error(("the player walked into Farmer Jiro: their middles came %.2f m apart"):format(nearest))
end
Run.Quit(0)
