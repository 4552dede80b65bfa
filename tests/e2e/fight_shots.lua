-- A fight in the meadow east of the village, from the fight keys, with a picture of each moment: a thrown kunai in
-- flight, the monsters' plates, a cut of the combo as it lands on a monster and the number that the server's word on
-- it raises, the area skill's burst and the monster's fall. `shot(name)` takes
-- a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local function fight(shot)
    local units = UnitObjectManager.Instance()
    local player = steps.Role()
    local driver = steps.Live(function() return player().AnimatorComponent end, "the player's animator")
    local function inState(name) return driver.mAnimator:CurrentState(0):IsName(name) end
    local function reaches(name)
        Run.WaitUntil(function() return inState(name) end, steps.AWHILE, "the state " .. name)
    end
    local function stands()
        Run.WaitUntil(function() return inState("Idle") or inState("NormalIdle") end, steps.AWHILE,
            "the player to stand")
    end
    -- Until `seconds` of the current state have played.
    local function into(seconds)
        Run.WaitUntil(function()
            local state = driver.mAnimator:CurrentState(0)
            return state.normalizedTime * state.length >= seconds
        end, steps.AWHILE, "the state to play " .. seconds .. " s")
    end
    local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

    -- South of the meadow, by a go-to request over the village's grid: beyond the monsters' sight and a dash's reach,
    -- facing them with the camera behind.
    local function walkTo(at, what)
        FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
        steps.Approach(function() return distance(player.Position, at) - 0.5 end,
            function() return not player.IsFindingPath end, what)
    end
    walkTo(Vector3(24, 0, -7), "the player south of the meadow")
    local monster
    local function nearestMonster()
        local nearest = math.huge
        monster = nil
        for _, unit in pairs(units.UnitObjects) do
            local d = Vector3.Distance(unit.Position, player.Position)
            if unit.DataObject and unit.DataObject:QueryPropString("Script") == "NormalNpc" and not unit.IsDead
                and d < nearest then
                monster, nearest = unit, d
            end
        end
        return monster ~= nil
    end
    Run.WaitUntil(nearestMonster, steps.AWHILE, "a monster in the meadow")
    -- A monster felled, or gone once felled.
    local function fallen()
        local ok, dead = pcall(function() return monster.IsDead end)
        return not ok or dead
    end

    local huds = HUDManager.Instance()
    local function plated(unit)
        local hud = unit.HudComponent
        return hud and hud.Type == HUDManager.HUDType.MONSTER and hud.Object.ActiveInHierarchy
    end

    -- To `gap` metres left or right of it as the camera looks, facing it: both stand side by side across the picture,
    -- each under its own plate. A stand that lines the two up along the view puts the nearer plate over the farther
    -- one, which is where the plates' depth order draws them.
    local camera = CameraManager.Instance().mCurrentCamera.Transform
    -- `ahead`, if given, is the angle in degrees between the camera's look and the player's way to the monster: 90,
    -- straight across the picture, without it.
    local function standOff(gap, ahead)
        -- The boar that a kunai of the last picture felled, or that has gone since, gives way to a living one.
        if fallen() then Run.WaitUntil(nearestMonster, steps.AWHILE, "a living monster in the meadow") end
        local at, right, look = monster.Position, camera.Right, camera.Forward
        local across, along = math.sqrt(right.x ^ 2 + right.z ^ 2), math.sqrt(look.x ^ 2 + look.z ^ 2)
        local sideways, forward = math.sin(math.rad(ahead or 90)) * gap, math.cos(math.rad(ahead or 90)) * gap
        -- Of the stands on either side, the one farther from the other monsters: beside another, the combo would
        -- lock on to that one and cut it, and throw its kunai from next to it.
        local function room(stand)
            local nearest = math.huge
            for _, unit in pairs(units.UnitObjects) do
                if unit ~= monster and unit.DataObject and unit.DataObject:QueryPropString("Script") == "NormalNpc"
                    and not unit.IsDead then
                    nearest = math.min(nearest, distance(unit.Position, stand))
                end
            end
            return nearest
        end
        local stand
        for _, side in ipairs({ 1, -1 }) do
            local here = Vector3(at.x - side * sideways * right.x / across - forward * look.x / along, 0,
                                 at.z - side * sideways * right.z / across - forward * look.z / along)
            if not stand or room(here) > room(stand) then stand = here end
        end
        FindPathManager.Instance():FindPathByLua(5, 0, stand, 0, nil, nil, "", false, ObjID(), true)
        -- Wherever the walk ends: the monster's body may hold it a little short.
        steps.Approach(function() return player.IsFindingPath and math.max(distance(player.Position, stand), 1) or 0 end,
            function() return true end, "the player by the monster")
        player:Turn2Target(monster)
        stands()
    end
    -- The camera follows behind the player, so a player facing the monster hides it: a drag over the open screen
    -- turns the camera about the player until the two stand apart across the picture, each under its own plate.
    local lens = CameraManager.Instance().mCurrentCamera
    -- How far the camera stands from the player on the open meadow; a turn that brings a tree between the two pulls
    -- the camera in, and the player then fills the picture, so the turn goes on past it.
    local open = Vector3.Distance(lens.Transform.Position, player.Position)
    -- A cut turns the player to the monster, and a camera that then looks more than 75 degrees away from where the
    -- player faces turns back behind the player, which lines the two up along the view: a stand for a cut keeps the
    -- camera within that of the player's way to the monster.
    local function cameraKeeps()
        local look, at, from = lens.Transform.Forward, monster.Position, player.Position
        local x, z = at.x - from.x, at.z - from.z
        local turn = math.deg(math.acos(math.max(-1, math.min(1, (look.x * x + look.z * z)
            / math.sqrt((look.x ^ 2 + look.z ^ 2) * (x ^ 2 + z ^ 2))))))
        return turn < 65
    end
    local forCut, cutsFirst = false, false
    local function besideInView()
        local a, b = lens:WorldToScreenPoint(player.Position), lens:WorldToScreenPoint(monster.Position)
        return math.abs(a.x - b.x) > steps.At(forCut and 150 or 260, 0)
            and Vector3.Distance(lens.Transform.Position, player.Position) > 0.75 * open
            and (not cutsFirst or cameraKeeps())
    end
    -- A drag sets where the camera turns to, and it gets there some frames later: the two stand apart in the picture
    -- only once it has come to rest, not while it still swings on past them.
    local function settled()
        local last = lens.Transform.Forward
        for _ = 1, 30 do
            Run.WaitFrames(2)
            local now = lens.Transform.Forward
            if Vector3.Distance(now, last) < 1e-3 then return end
            last = now
        end
    end
    local function turnTheCamera()
        for _ = 1, 16 do
            settled()
            if besideInView() then return end
            local x, y = steps.At(1100, 420)
            Run.TouchDown(x, y, 1)
            for step = 1, 6 do
                Run.TouchMove(steps.At(1100 + step * 12, 420), y, 1)
                Run.WaitFrames(1)
            end
            Run.TouchUp(steps.At(1172, 420), y, 1)
            Run.WaitFrames(2)
        end
    end
    -- How far from the monster a cut starts: near enough for the cut to land on it.
    local CUT_REACH = 1.6
    -- How far from the monster the throw starts, and at what angle from the camera's look: the cuts before it turn
    -- the player to the monster, as a cut does, and from across the picture the camera would turn back behind him.
    local THROW_STAND, THROW_AHEAD = 8, 45
    local function standBeside(gap, ahead)
        forCut = gap == CUT_REACH
        cutsFirst = forCut or gap == THROW_STAND
        standOff(gap, ahead)
        turnTheCamera()
        forCut, cutsFirst = false, false
    end

    -- J held, well out of a cut's and a dash's reach of the monster, with the two apart in the picture: the cuts go
    -- into the air, the throw locks on to the monster and its kunai flies across the view, not away from the camera
    -- behind the player's back or the monster's body. The game's clock runs slowly from before the throw, so that a
    -- slow frame does not carry the kunai to the monster, more slowly still once the throw begins, and stands still
    -- once the kunai is a third of its way out, far enough from his hand on the screen to read as thrown and well short
    -- of the monster, where it stays for the picture. Only a step out of his hand, it read as a knife in his hand.
    standBeside(THROW_STAND, THROW_AHEAD)
    local function kunai()
        for _, trail in ipairs(SceneObject.FindComponents("TrailRenderer")) do
            local parent = trail.Transform.Parent
            local object = parent and parent.Object
            if object and object.ActiveInHierarchy and object.Name:match("/Kunai$") then return parent end
        end
    end
    local function inFlight()
        local at = kunai()
        if not at then return false end
        local out, left = distance(at.Position, player.Position), distance(at.Position, monster.Position)
        local seen, hand = lens:WorldToScreenPoint(at.Position), lens:WorldToScreenPoint(player.Position)
        return out > 2.5 and left > 4 and seen.z > 0 and seen.x > 0 and seen.x < lens.PixelWidth and
                   math.abs(seen.x - hand.x) > steps.At(120, 0)
    end
    local function throwing() return inState("normalAttack_Combo_4") or inState("normalAttack_Combo_5") end
    Run.KeyDown(Key.J)
    -- The clock slows from the third cut on, before the throw: a kunai flies its step by the frame's time on the
    -- game's clock, and a loaded client's frames, each of up to a third of a second of it, would carry a kunai
    -- thrown on the full clock across its 8 m in a frame or two, before the wait below has seen it.
    Run.WaitUntil(function() return inState("normalAttack_Combo_3") or throwing() end, steps.AWHILE,
        "the combo's third cut")
    Time.SetScale(0.1)
    Run.WaitUntil(throwing, steps.AWHILE, "the combo's throw")
    Time.SetScale(0.04)
    Run.KeyUp(Key.J)
    print(("fight-projectile: the throw %.1f m from the monster"):format(distance(player.Position, monster.Position)))
    local flying = pcall(Run.WaitUntil, inFlight, steps.AWHILE, "the kunai in flight")
    Time.SetScale(0)
    shot("fight-projectile")
    Time.SetScale(1)
    -- The fight's other pictures still come; the log says that this one missed its kunai.
    if not flying then print("fight-projectile: waited in vain for the kunai in flight") end
    stands()
    -- The rest of the fight starts from south of the meadow, behind the player, as the throw did not.
    walkTo(Vector3(24, 0, -7), "the player south of the meadow again")
    CameraManager.Instance():ResetCamera()
    Run.WaitFrames(5)

    -- Beside the monster, under its plate.
    standBeside(2)
    Run.WaitUntil(function() return plated(monster) end, steps.AWHILE, "the monster's plate")
    shot("fight-plates")

    -- J: the first cut, as it lands, and its number over the monster once the server has taken the hit.
    local function liveNumbers()
        local live, root = {}, huds:GetHUDNumRoot()
        for i = 0, root.ChildCount - 1 do
            local number = root:GetChild(i).Object:GetComponent("HUDImageNumber")
            if number and number.Object.ActiveInHierarchy and number.ShownImageCount > 0 and number:Running() then
                live[#live + 1] = number
            end
        end
        return live
    end
    -- Its HP, or none once it has gone: a cut may fell it before its number is seen.
    local function hpNow()
        local ok, hp = pcall(function() return monster.DataObject:QueryPropInt64("Hp") end)
        return ok and hp or 0
    end
    -- The HP of the monster that the cuts go at, taken again when a stand has had to pick another.
    local hp, hpOf = 0, nil
    local function watchHp()
        if monster ~= hpOf then hp, hpOf = hpNow(), monster end
    end
    -- A number of the damage that the server has taken off the monster since, by one cut or more.
    local function hitNumber()
        local taken = hp - hpNow()
        for _, number in ipairs(liveNumbers()) do
            -- Any time in its life: a slow frame may step over the moment it stands popped up in full.
            if number.Value > 0 and number.Value <= taken then return number end
        end
    end
    standBeside(CUT_REACH)
    watchHp()
    Run.KeyDown(Key.J)
    reaches("normalAttack_Combo_1")
    Run.KeyUp(Key.J)
    into(0.26)
    shot("fight-combo")
    -- The number of a cut over a monster lives less than half a second of the game's clock, which a loaded machine
    -- takes in one or two frames, and a cut that lands slows the clock for a moment (its hit-stop), whose end sets the
    -- clock going at its own speed again whatever a picture asked for. So the clock is stopped during the hit-stop,
    -- whose end is taken away, and the number that the server's word on the cut raises comes while it stands still.
    -- A cut that misses, or a stop that a slow frame steps over, brings another cut.
    local timers = TimerManager.Instance()
    -- In full view and, while `apart`, clear of every monster's plate, its name and the bar under it: successive
    -- numbers start at steps of 15 pixels over its head, from 75 down to 0 and again, and one started just over the
    -- head reads through the name, or through the plate of a monster that stands behind it.
    local apart = true
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local function clearOfPlate(box, unit)
        for _, label in pairs(unit.HudComponent.Object:GetComponentsInChildren("TextLabel")) do
            if label.PreferredWidth > 0 and label.Object.ActiveInHierarchy then
                -- The label's rectangle is wider than its name: the text's own width, about its middle; the bar lies
                -- under the name, within its height.
                local name = steps.ScreenBox(label.Transform, ui)
                local cut = (name[3] - name[1]) * (1 - label.PreferredWidth / label.Transform.LocalRect.width) / 2
                cut = math.max(cut, 0)
                local bottom = name[2] - (name[4] - name[2])
                if box[1] < name[3] - cut and name[1] + cut < box[3] and box[2] < name[4] and bottom < box[4] then
                    return false
                end
            end
        end
        return true
    end
    -- A unit that has gone meanwhile, or that has no plate to read, is passed over.
    local function clearOfName(number)
        local ok, box = pcall(function() return steps.ScreenBox(number:GetRect(), ui) end)
        if not ok then return true end
        for _, unit in pairs(units.UnitObjects) do
            local read, clear = pcall(function() return not plated(unit) or clearOfPlate(box, unit) end)
            if read and not clear then return false end
        end
        return true
    end
    local function hidden()
        local ok, shown = pcall(function() return monster.SelfVisible end)
        return not (ok and shown)
    end
    local function inView()
        -- A cut that fells the monster raises its number over a body that sinks away, and a monster hidden meanwhile
        -- has no body under it: the picture is of a living one, shown.
        if fallen() or hidden() then return nil end
        local number = hitNumber()
        if not (number and number:CG().Alpha > 0.6) then return nil end
        if not apart then return number end
        -- False for a number that is there but reads through the name: the clock that stops for it keeps it there.
        return clearOfName(number) and number or false
    end
    -- The waits go by what the fight does, not by the clock: a loaded client takes the cut to its hit in a few slow
    -- frames, and the server's word on it in as many more as the machine's load makes.
    -- The cut itself plays on a clock slowed to a tenth, and the end of a hit-stop is taken away in every frame: a
    -- hit-stop of a moment of real time, or the number at full speed, would fall between two frames of a client
    -- slowed to a few frames a second, and every cut would miss them.
    local SLOW = 0.1
    local function frozenNumber()
        stands()
        -- Each cut's lunge carries the player its distance towards the monster, and a cut from where the last one left
        -- it would take the player into the monster's body: every cut starts from a stand beside it, facing it.
        standBeside(CUT_REACH)
        watchHp()
        Time.SetScale(SLOW)
        Run.Press(Key.J, 2)
        -- The hit-stop, or the cut's end without one: the player has left its stand and stands again.
        local cutting = false
        local stopped = Run.WaitUntil(function()
            timers:RemoveLowWeightTimer(16)
            if math.abs(Time.Scale - SLOW) > 1e-4 or inView() ~= nil then return "stopped" end
            local standing = inState("Idle") or inState("NormalIdle")
            cutting = cutting or not standing
            return cutting and standing and "missed"
        end, steps.AWHILE, "the cut's hit-stop or its end")
        if stopped ~= "stopped" then
            Time.SetScale(1)
            return false
        end
        timers:RemoveLowWeightTimer(16)
        Time.SetScale(0)
        -- The clock stands still, and the number with it from the moment that the server's word raises it.
        if pcall(Run.WaitUntil, function() return inView() ~= nil or fallen() or hidden() end, steps.AWHILE,
                 "the cut's number") and not fallen() and not hidden() then
            Run.WaitFrames(2)
            if inView() and Time.Scale == 0 then return true end
        end
        Time.SetScale(1)
        return false
    end
    local frozen = false
    for try = 1, 9 do
        apart = try <= 6
        frozen = frozenNumber()
        if frozen then break end
    end
    assert(frozen, "waited in vain for a cut's number over the monster")
    if not apart then print("fight-numbers: no cut of six raised a number clear of the plates") end
    shot("fight-numbers")
    Time.SetScale(1)
    stands()

    -- K: the area skill, as its burst comes down, once the server has taken the cast, on another monster if the cuts
    -- have felled this one.
    if fallen() then Run.WaitUntil(nearestMonster, steps.AWHILE, "a living monster in the meadow") end
    standOff(1.6)
    Run.Press(Key.K, 2)
    reaches("Skill1")
    into(0.55)
    shot("fight-area")
    stands()

    -- The blade and then cuts until the monster falls; the burst may have felled it already, and then another.
    if fallen() then Run.WaitUntil(nearestMonster, steps.AWHILE, "a living monster in the meadow") end
    standOff(1.6)
    Run.Press(Key.L, 2)
    -- It fails once a whole AWHILE passes without the server taking more of the monster's HP.
    local least, since = math.huge, Time.RealNow
    while not fallen() do
        local data = monster.DataObject
        local left = data and data:QueryPropInt64("Hp") or least
        if left < least then least, since = left, Time.RealNow end
        assert(Time.RealNow - since < steps.AWHILE, "the monster did not fall")
        if not (inState("Idle") or inState("NormalIdle")) then
            Run.WaitFrames(2)
        elseif distance(player.Position, monster.Position) > 2.5 then
            standOff(1.6)
        else
            Run.Press(Key.J, 2)
        end
    end
    -- The fall 1.2 s into it on the game's clock, which then stands still for this picture and the coins' that follow
    -- (drop_shots.lua): the frames of two pictures on a loaded machine would outlast the 3 s after which a coin flies
    -- to the player beside it. The coins lie until then, whatever the real clock says.
    local fell = Time.Now
    Run.WaitUntil(function()
        steps.KeepDrops()
        return Time.Now - fell >= 1.2
    end, steps.AWHILE, "the fall to play")
    Time.SetScale(0)
    shot("fight-death")
    steps.KeepDrops()
end

-- A reconnect meanwhile makes the player's unit and the monsters anew, the player standing where the server last had
-- him: the fight begins again, from its walk to the meadow (steps.Redone).
return function(shot)
    steps.Redone("the fight", function()
        -- What a fight cut short leaves: the clock slowed or stopped, the combo's key held.
        Time.SetScale(1)
        Run.KeyUp(Key.J)
        fight(shot)
    end)
end
