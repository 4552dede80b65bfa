-- The treasure dog between the store and the birch, which the development server puts there: the player who stands
-- beside it sets it off, the player's behaviour becomes the search, and the player follows the dog until it stays at
-- the birch. With the treasure found the search is over, and the dog stays there when the player walks off.
-- Returns a function of a shot, which the tour gives one that takes "looks-treasure"; the end-to-end run one that
-- does nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local DOG = 20303
local TREASURE, BESIDE_DOG = Vector3(10.5, 0, -13), Vector3(4.6, 0, -8.9)
-- How far to the right of where the player faces the dog stands for its picture, in degrees.
local DOG_ASIDE = 45
-- South of the square, some 11 m from the treasure.
local AWAY = Vector3(0, 0, -9)

return function(shot, AWHILE)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject
    local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
    local function walkTo(at)
        FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
    end

    local dog = Run.WaitUntil(function()
        local unit = units:FindUnitObjectByConfigId(DOG)
        return unit and unit.ModelObject and unit
    end, AWHILE, "the treasure dog")
    walkTo(BESIDE_DOG)
    steps.Approach(function() return flat(role.Position, BESIDE_DOG) end, function() return not role.IsFindingPath end,
                   "the player beside the dog")

    local behaviour = PlayerBehaviourManager.Instance
    Run.WaitUntil(function() return behaviour:GetAction() == ActionBehaviour.LOOK_FOR_MAP_ITEM end, AWHILE,
                  "the dog to set off")
    local far = dog:GetTargetDistance()
    print(("the player beside the dog set it off, %.1f m from the treasure"):format(far))

    -- The dog runs ahead; the player keeps a few metres behind it, as one who follows would. The dog's way, with its
    -- stops to sniff and to wait for the player, takes some twenty frames of a client that draws fewer than three a
    -- second, which a loaded machine can stretch past AWHILE: the wait fails only once a whole AWHILE passes without
    -- the dog drawing half a metre nearer the treasure.
    local asked = -math.huge
    local closest, best, since = far, far, Time.RealNow
    while not dog.mIsOver do
        local left = dog:GetTargetDistance()
        closest = math.min(closest, left)
        if left < best - 0.5 then best, since = left, Time.RealNow end
        if Time.RealNow - since > AWHILE then error("waited in vain for the dog to reach the treasure") end
        if Time.RealNow - asked > 1 and flat(role.Position, dog.Position) > 2.5 then
            asked = Time.RealNow
            walkTo(dog.Position)
        end
        Run.WaitFrames(1)
    end
    assert(closest < far - 3, "the dog did not lead the way")
    assert(flat(dog.Position, TREASURE) < 1, "the dog stopped away from the treasure")
    print(("the dog reached the treasure, %.2f m from it"):format(dog:GetTargetDistance()))
    -- Seen from the square's side, a few steps off, with the camera behind the player: wherever the walk leaves him,
    -- he faces DOG_ASIDE degrees left of the dog, which then stands whole to the right of his body, near enough to
    -- read. The camera swings round behind him on the game's clock, which a loaded client draws in a few slow frames:
    -- the picture waits until it has come to rest, not while the dog still swings in from the edge.
    local stay = dog.Position
    walkTo(stay + Vector3(-2.3, 0, 1.6))
    Run.WaitUntil(function() return not role.IsFindingPath end, AWHILE, "the player near the treasure")
    local at = role.Position
    local facing = math.atan(stay.x - at.x, stay.z - at.z) - math.rad(DOG_ASIDE)
    role:Turn2Target(at + Vector3(math.sin(facing), 0, math.cos(facing)) * 3)
    Run.WaitSeconds(0.5)
    CameraManager.Instance():ResetCamera()
    Run.WaitFrames(10)
    steps.CameraSettled()
    shot("looks-treasure")
    -- It stays there, also once the player has walked off farther than the dog waits for a player.
    Run.WaitSeconds(2)
    assert(flat(dog.Position, stay) < 0.3 and dog.mIsOver, "the dog left the treasure")
    assert(behaviour:GetAction() ~= ActionBehaviour.LOOK_FOR_MAP_ITEM, "the search goes on after the treasure is found")
    walkTo(AWAY)
    steps.Approach(function() return flat(role.Position, AWAY) end, function() return not role.IsFindingPath end,
                   "the player away from the treasure")
    assert(Vector3.Distance(role.Position, dog.Position) > 8, "the player is not away from the dog")
    Run.WaitSeconds(6)
    assert(flat(dog.Position, stay) < 0.3, "the dog left the treasure to fetch the player")
    print("the dog stays at the treasure")
end
