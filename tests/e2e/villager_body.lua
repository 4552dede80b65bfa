-- A player who walks by hand, with W, straight at Farmer Jiro, who stands by the cross path east of the smithy, is
-- stopped at his body or slides round it, as a player in such a game is, and never walks into him: in each frame the
-- middles of the two keep a body's room apart. The villager has no collider for the player's controller to stop at.
-- Apprentice Kenta, who walks his circle south of the tea house, has his body, the place whose room a walk keeps,
-- where his model is drawn all the way round. A walk to the bare point where the farmer stands ends at his room. The
-- watchman and Kenta, whose walks the client runs, keep that room from a player who stands in their way, and the
-- watchman goes round one who stands just before a turn of his beat.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local FARMER = 20011
-- Metres between the two middles that the walk keeps (the mover's body room, 0.8), less a little for the frame in
-- which the slide begins; and how far south of him the walk begins.
local APART, START = 0.75, 3

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject

-- Kenta walks a metre a second of the game's clock, in his walk: in a few seconds of his circle his body, and the
-- model on it, go a few metres.
local KENTA, CIRCLE_SECONDS, ON_HIM, GONE_ROUND, START_WALK = 20012, 3, 0.05, 1.5, 0.5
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
    -- His walk starts in the first frame of his circle that has his model and its animator.
    if Time.Now - since > START_WALK and not kenta.AnimatorComponent.isRun then
        error("Kenta goes round his circle in his stand, not his walk")
    end
end
if farthest < GONE_ROUND then
    error(("Kenta's body went only %.2f m round his circle in %d s"):format(farthest, CIRCLE_SECONDS))
end
print(("Kenta's body went %.2f m round his circle, his model on it"):format(farthest))
local farmer = steps.ShownUnit(FARMER, "Farmer Jiro")
local at = farmer.Position
steps.WalkTo(at.x, at.z - START, "the walk to the path south of Farmer Jiro")
local nearest = steps.WalkAtBody(farmer, "Farmer Jiro", "north", APART)
if nearest < APART then
    error(("the player walked into Farmer Jiro: their middles came %.2f m apart"):format(nearest))
end

-- A tap on the ground under Farmer Jiro's feet, and a walk to the bare point where he stands, as a go-to request that
-- names no NPC sends the player there (the waystone's walk to the square, a quest step's place), never take the player
-- into his body. The farmer is one of the scenery folk whom the client makes itself, whom a tap does not pick, and a
-- tap on the ground walks nobody: the player stays where he stood. The walk ends at his room on the side that it comes
-- from, as the walk by hand stops at him, though it has no arrival that steps aside, as a walk to an NPC has.
-- `BESIDE` is how far from his middle such a walk may end: his room and the mover's arrival reach.
local BESIDE = 0.8 + 0.3 + 0.05
steps.WalkTo(at.x + START, at.z, "the walk to the path east of Farmer Jiro")
-- The camera looks west a little north of him, so that his feet show beside the player rather than behind him.
steps.TurnCameraTo(300, 10)
local stood = role.Position
local feet = Camera.Main:WorldToScreenPoint(at + Vector3(0, 0.05, 0))
if feet.z <= 0 or feet.x < 0 or feet.y < 0 or feet.x > Screen.Width or feet.y > Screen.Height then
    error(("Farmer Jiro's feet are off the screen at %.0f, %.0f"):format(feet.x, feet.y))
end
steps.Screenshot("villager_body_tap.png")
Run.Tap(feet.x, feet.y)
Run.WaitFrames(15)
if role.IsFindingPath or steps.Flat(role.Position, stood) > 0.1 then
    error(("a tap on the ground under Farmer Jiro walked the player %.2f m"):format(steps.Flat(role.Position, stood)))
end
FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to where Farmer Jiro stands")
local closest = math.huge
while role.IsFindingPath do
    Run.WaitFrames(1)
    closest = math.min(closest, steps.Flat(role.Position, farmer.Position))
end
local ended = role.Position
print(("the walk to where Farmer Jiro stands ended at %.2f, %.2f, %.2f m from him; it came %.2f m near him"):format(
    ended.x, ended.z, steps.Flat(ended, farmer.Position), closest))
-- The picture looks north, with the two side by side.
steps.TurnCameraTo(0, 15)
steps.Screenshot("villager_body_bare_point.png")
if closest < APART then error(("the walk went into Farmer Jiro: %.2f m apart"):format(closest)) end
if steps.Flat(ended, farmer.Position) > BESIDE then
    error(("the walk to where Farmer Jiro stands ended %.2f m from him"):format(steps.Flat(ended, farmer.Position)))
end
if ended.x < at.x then error("the walk to where Farmer Jiro stands ended beyond him, not on the side it came from") end

-- Watchman Goro and Kenta, whom the client walks, keep a body's room from the player who stands in their way: the
-- player stands on the watchman's beat, between its first two points, until the watchman has come by him and gone
-- on or turned back, and then on Kenta's circle, where Kenta comes up to him and waits. `CAME_BY` is how near the
-- watchman comes for his walk to count as one by the player, `BEAT_SECONDS` the game's seconds of a beat there and
-- back (about 12 m at a metre a second, and four rests of 2 s), and `CIRCLE_TURN` those of Kenta's circle, by which he
-- comes to the player however far round it he had gone while the player stepped onto it. He waits when he stays
-- within `HELD` of one place for a second.
-- The player walks up to a couple of metres off the beat, and steps onto it once the watchman rests at its far end,
-- its third point, some 7 s along it from where the player comes to stand. A walk onto it as the watchman passes that
-- spot would measure where the player's walk ended as the watchman came up to him, rather than how near the watchman
-- comes to a player who stands on his beat.
local WATCHMAN, CAME_BY, BEAT_SECONDS, CIRCLE_TURN, HELD = 20013, 1.5, 26, 14, 0.05
local FAR_END, AT_FAR_END = Vector3(5.8, 0, 14.4), 0.1
local function watch(walker, seconds, enough)
    local closest, since = math.huge, Time.Now
    while Time.Now - since < seconds do
        Run.WaitFrames(1)
        closest = math.min(closest, steps.Flat(walker.Position, role.Position))
        if enough and enough(closest) then break end
    end
    return closest
end
local goro = steps.ShownUnit(WATCHMAN, "Watchman Goro")
steps.WalkTo(5.1, 12.5, "the walk up to the watchman's beat")
Run.WaitUntil(function() return steps.Flat(goro.Position, FAR_END) < AT_FAR_END end, steps.AWHILE,
    "the watchman at the far end of his beat")
steps.WalkTo(3.3, 12.9, "the walk onto the watchman's beat")
local onTheBeat = steps.Flat(goro.Position, role.Position)
local side = goro.Position.z > role.Position.z
local byGoro = watch(goro, BEAT_SECONDS, function(closest)
    return closest < CAME_BY and (goro.Position.z > role.Position.z) ~= side
end)
print(("Watchman Goro came %.2f m near the player who stood on his beat, %.2f m off as he stepped on"):format(byGoro,
    onTheBeat))
if byGoro < APART then error(("the watchman walked into the player: %.2f m apart"):format(byGoro)) end
if byGoro > CAME_BY then error(("the watchman never came by the player on his beat (%.2f m)"):format(byGoro)) end

-- Head on at a turn of his beat: the player stands on its first leg just before its second point, where it turns east;
-- a walk from the south to `TURN` stops a few tenths of a metre short of it, within a body's room of the point.
-- A leg that ends at the player ends a body's room from him, and after his rest the watchman goes round him on the
-- next leg and walks on, rather than standing against him until he steps away. He may stand still near the player for
-- his rest of 2 s, and `HELD_SECONDS` in all; he has gone on once he is `GONE_ON` from the player again (the beat's far
-- points stand 2.5 and 2.7 m from him).
local TURN, HELD_SECONDS, GONE_ON = Vector3(3.38, 0, 14.5), 4, 2
steps.WalkTo(TURN.x, TURN.z, "the walk to just before the turn of the watchman's beat")
local nearTurn, stillAt, stillSince, passed, shot = math.huge, goro.Position, Time.Now, 0, nil
local since = Time.Now
while Time.Now - since < BEAT_SECONDS do
    Run.WaitFrames(1)
    local apart = steps.Flat(goro.Position, role.Position)
    nearTurn = math.min(nearTurn, apart)
    if steps.Flat(goro.Position, stillAt) > HELD then stillAt, stillSince = goro.Position, Time.Now end
    if apart < CAME_BY and Time.Now - stillSince > HELD_SECONDS then
        steps.Screenshot("villager_body_held.png")
        error(("the watchman stands held %.2f m from the player before the turn of his beat"):format(apart))
    end
    if nearTurn < CAME_BY and apart > GONE_ON then passed = passed + 1 end
    -- The picture: the watchman on his way round the player, once he has rested against him.
    if not shot and apart < 1 and Time.Now - stillSince > 1.5 then shot = "rested" end
    if shot == "rested" and Time.Now - stillSince < 0.1 and apart < 1 then
        steps.Screenshot("villager_body_turn.png")
        shot = "taken"
    end
end
print(("Watchman Goro came %.2f m near the player who stood before the turn of his beat, at %.2f, %.2f"):format(
    nearTurn, role.Position.x, role.Position.z))
if nearTurn < APART then error(("the watchman walked into the player at the turn: %.2f m apart"):format(nearTurn)) end
if passed == 0 then
    error(("the watchman never came by and went on past the player at the turn (%.2f m)"):format(nearTurn))
end

local centre, radius = Vector3(-3.5, 0, -7), 2
steps.WalkTo(centre.x + radius + 1.5, centre.z, "the walk to Kenta's circle")
-- He goes round clockwise as seen from above: the player stands a third of the circle before him.
local angle = math.atan(kenta.Position.z - centre.z, kenta.Position.x - centre.x) - 2 * math.pi / 3
steps.WalkTo(centre.x + radius * math.cos(angle), centre.z + radius * math.sin(angle), "the walk onto Kenta's circle")
local still, stillSince, held = kenta.Position, Time.Now, false
local byKenta = watch(kenta, CIRCLE_TURN, function(closest)
    if steps.Flat(kenta.Position, still) > HELD then still, stillSince = kenta.Position, Time.Now end
    held = closest < CAME_BY and Time.Now - stillSince >= 1
    return held
end)
print(("Kenta came %.2f m near the player who stood on his circle, and waits there: %s"):format(byKenta,
    tostring(held)))
if byKenta < APART then error(("Kenta walked into the player: %.2f m apart"):format(byKenta)) end
if not held then error("Kenta did not wait at the player who stood on his circle") end
if kenta.AnimatorComponent.isRun then error("Kenta waits at the player in his walk") end
Run.Quit(0)
