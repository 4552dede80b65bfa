-- The square's bench keeps bodies out of its plank: the player takes a route across it, sits on it and stands up,
-- while Smith Tetsu walks his circle beside it (a walk into it by hand is tested over its collider in
-- tests/scene/village_bodies_test.cpp). Each is measured as the
-- clearance between the walker's body and the plank, and fails below a centimetre's overlap; the pictures go to
-- build/bench/.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local BENCH, SMITH = 20102, 20002
local EVENT_NPC, USE, LET_GO = 467, 1, 3
-- The plank where the development server puts the bench: its middle, half its length along x and half its depth.
local PLANK = { x = -2, z = 2.5, halfX = 1, halfZ = 0.225 }
-- The local player's radius and another unit's.
local PLAYER_ROOM, OTHER_ROOM = 0.3, 0.25
local OVERLAP = -0.01

local function clearance(at, room)
    local outX = math.abs(at.x - PLANK.x) - PLANK.halfX
    local outZ = math.abs(at.z - PLANK.z) - PLANK.halfZ
    local out = (outX > 0 and outZ > 0) and math.sqrt(outX * outX + outZ * outZ) or math.max(outX, outZ)
    return out - room
end

steps.IntoTheVillage("Kaede")
local units = UnitObjectManager.Instance()
local role = units.mRoleObject
local bench = steps.ShownUnit(BENCH, "the bench")
local smith = steps.ShownUnit(SMITH, "Smith Tetsu")
local shots = 0
local function shot(name)
    shots = shots + 1
    Run.Screenshot(string.format("build/bench/%02d-%s.png", shots, name))
end

local smithLeast, roleLeast, failures = math.huge, math.huge, {}
local function watch()
    smithLeast = math.min(smithLeast, clearance(smith.Position, OTHER_ROOM))
    roleLeast = math.min(roleLeast, clearance(role.Position, PLAYER_ROOM))
end
local function report(what, value)
    print(("bench_room: %s %.3f m"):format(what, value))
    if value < OVERLAP then failures[#failures + 1] = what end
end

-- A route from behind it to before it, which the walkable grid draws straight through it.
steps.WalkTo(-2.3, 4.2, "the walk behind the bench")
roleLeast = math.huge
steps.Walk(Vector3(-2.3, 0, 0.8), "the route across the bench", watch)
report("the route across it, at its nearest", roleLeast)
shot("across")
-- A seat, and the stand-up.
steps.WalkTo(-2, 1.4, "the walk to the seat")
GameCommand.SendCustom(EVENT_NPC, { USE, bench.Ident })
Run.WaitUntil(function() return role.mSitDownState and role.AnimatorComponent.isSitIdle end, steps.AWHILE, "a seat")
report("the seated player", clearance(role.Position, PLAYER_ROOM))
shot("seated")
GameCommand.SendCustom(EVENT_NPC, { LET_GO })
Run.WaitUntil(function() return not role.mSitDownState end, steps.AWHILE, "the stand-up")
Run.WaitFrames(30)
report("the player stood up", clearance(role.Position, PLAYER_ROOM))
shot("stood")
-- The smith's walk, watched a while longer.
local watchUntil = Time.RealNow + 40
while Time.RealNow < watchUntil do
    watch()
    Run.WaitFrames(1)
end
report("Smith Tetsu's walk, at its nearest", smithLeast)
shot("smith")
if #failures > 0 then error("in the bench: " .. table.concat(failures, "; ")) end
Run.Quit(0)
