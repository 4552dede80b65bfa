-- The sample's effects in the village, each where the player's effects play, with a picture of each: a hit spark on
-- the chest, rings at the feet, a trail behind the walking player, a warning circle on the ground around them and a
-- beam to a villager ahead. Each goes back to the pool at the end of its life. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
-- The frames that the beam's model is given to load in, each time that it is tried.
local BEAM_LOAD_FRAMES = 30
-- How long the ground rings have spread for their picture, in seconds of the game's clock: well within their life.
local RING_SPREAD_SECONDS = 0.8
-- How long he stands after a walk, in seconds of the game's clock, before a camera that looks across him has turned
-- behind him: a little longer than the half second that it waits.
local STOOD_SECONDS = 0.6

return function(shot)
    local effects = EffectManager.Instance()
    local pool = PoolManager.Instance()
    local player = steps.Role()
    local played = {}
    local function keep(name)
        return function(instance) played[name] = instance end
    end
    -- An effect's life is counted on the game's clock, which a loaded client's slow frames stretch.
    local function back_in_the_pool(name)
        Run.WaitUntil(function() return not played[name].ActiveSelf end, steps.AWHILE, name .. " back in the pool")
    end

    -- The apprentice's round passes by the quest tracker, where his name hides, and a bot's may cross the picture's
    -- edge: each effect starts once the apprentice's name has walked on and every body shows whole.
    steps.ViewClear("effect-hit-spark")
    effects:PlayEffect(player(), 9001, false, keep("spark"))
    shot("effect-hit-spark")
    Run.WaitUntil(function() return played.spark end, steps.AWHILE, "the hit spark to play")
    assert(played.spark.Name == "Prefab/Effect/" .. PlayerPrefsManager.Instance().EffectQuality .. "/HitSpark",
        "the player's own quality folder: " .. played.spark.Name)
    back_in_the_pool("spark")
    assert(pool:InPool(played.spark.Name), "the spark waits in the pool")

    -- The rings live 1.6 s of the game's clock, which a loaded client's few slow frames may step over: the clock runs
    -- slowly while they spread, and stands still for the picture.
    local scale = Time.Scale
    Time.SetScale(0.1)
    local started = Time.Now
    effects:PlayEffect(player(), 9002, false, keep("ring"))
    Run.WaitUntil(function() return played.ring and Time.Now - started >= RING_SPREAD_SECONDS end, steps.AWHILE,
        "the rings to spread")
    Time.SetScale(0)
    Run.WaitFrames(2)
    shot("effect-ground-ring")
    Time.SetScale(scale)
    back_in_the_pool("ring")

    -- A few steps aside and back, so that the later pictures are taken from the same open place. The walk is
    -- counted in metres: a loaded client covers the same ground in fewer frames. A walk ends the camera's turn by
    -- hand, and half a second of the game's clock after he stops, the camera, which looks across him after a step
    -- to his side, turns behind him, to look back over the square the other way, where the founder's statue stands
    -- cut at the picture's edge. It is turned back where it looked once that turn has ended: a few degrees further
    -- left bring the treasure dog, which stands south-west, in cut at the picture's left edge.
    steps.ViewClear("effect-trail")
    local heading = steps.CameraHeading()
    effects:PlayEffect(player(), 9003, false, keep("trail"))
    local from = player.Transform.Position
    Run.KeyDown(Key.D)
    Run.WaitUntil(function() return steps.Flat(player.Transform.Position, from) >= 2 end, steps.AWHILE,
        "a few steps aside")
    shot("effect-trail")
    Run.KeyUp(Key.D)
    steps.WalkWithKey(Key.A, steps.Flat(player.Transform.Position, from))
    local stopped = Time.Now
    Run.WaitUntil(function() return Time.Now - stopped > STOOD_SECONDS end, steps.AWHILE, "the player to stand")
    back_in_the_pool("trail")
    steps.CameraSettled()
    steps.TurnCameraTo(heading, 2)

    steps.ViewClear("effect-warning-circle")
    effects:PlayWarningEffect(player(), 9004, 3)
    Run.WaitSeconds(1.5)
    shot("effect-warning-circle")

    -- The beam runs between the two units' upper spines, and ends nowhere on a unit whose model has none, as the
    -- crate's, the bench's or the statue's on its plinth: it goes to the nearest unit with one that the camera sees
    -- ahead of the player, well inside the picture and far enough aside that the player's body does not hide it.
    local aside_at_least = 1.5
    local lens = CameraManager.Instance().mCurrentCamera
    local camera = lens.Transform
    local forward = camera.Forward
    local function ahead(unit)
        local from, to = camera.Position, unit.Position
        return (to.x - from.x) * forward.x + (to.z - from.z) * forward.z
    end
    local function aside(unit)
        local from, to = player.Position, unit.Position
        return math.abs((to.x - from.x) * forward.z - (to.z - from.z) * forward.x)
    end
    local function inside(unit)
        local at = lens:WorldToScreenPoint(unit.Position + Vector3(0, 1, 0))
        return at.z > 0 and at.x > Screen.Width * 0.1 and at.x < Screen.Width * 0.9
    end
    local SPINE1 = "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1"
    local function spined(unit)
        local model = unit.ModelObject.Transform
        for _, path in ipairs { "Bip001 Spine2", SPINE1 .. "/Bip001 Spine2", "Bip001 Spine1", SPINE1 } do
            if model:Find(path) then return true end
        end
        return false
    end
    local function pick(strict)
        local other, nearest = nil, math.huge
        for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
            local d = Vector3.Distance(unit.Position, player.Position)
            if unit ~= player() and unit.ModelObject and ahead(unit) > ahead(player) and aside(unit) >= aside_at_least
                and d < nearest and (not strict or inside(unit) and spined(unit)) then
                other, nearest = unit, d
            end
        end
        return other
    end
    -- The villagers who walk there may all be out of the picture for a moment; one that stays out a whole AWHILE
    -- leaves the beam to the nearest unit ahead, whatever it shows.
    local found, other = pcall(Run.WaitUntil, function() return pick(true) end, steps.AWHILE, "a unit to link")
    if not found then
        print("effect-line: no unit with a spine in the picture to link")
        other = pick(false)
    end
    assert(other, "a unit ahead of the player to link")
    -- The beam's model is loaded the first time that it plays, over frames that a loaded client spreads over
    -- seconds: it plays and is taken down until its model waits in the pool, and then plays for the picture, which
    -- takes the model from there in the same frame.
    local line = "Prefab/Effect/" .. PlayerPrefsManager.Instance().EffectQuality .. "/Line"
    local since = Time.RealNow
    repeat
        if Time.RealNow - since > steps.AWHILE then error("waited in vain for the beam's model " .. line) end
        effects:PlayServerEffect("LINE_EFFECT1", 9005, player.Ident, other.Ident, 0)
        Run.WaitFrames(BEAM_LOAD_FRAMES)
        effects:RemoveServerEffect("DESTORY_LINE_EFFECT", 9005, player.Ident, other.Ident)
    until pool:InPool(line)
    effects:PlayServerEffect("LINE_EFFECT1", 9005, player.Ident, other.Ident, 0)
    Run.WaitFrames(10)
    shot("effect-line")
    effects:RemoveServerEffect("DESTORY_LINE_EFFECT", 9005, player.Ident, other.Ident)
end
