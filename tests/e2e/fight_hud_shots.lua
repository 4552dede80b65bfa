-- The head-up displays of a fight, over two units ahead of the player and over the player: the floating numbers in
-- each of their styles with the effect words, then a monster's plate and a boss's plate. The village has no
-- monsters, so two of its units that never move stand in for them, Elder Haru and the bench on the square, with the
-- player south of them and the camera behind him: the pictures are the same every time, where the villagers and the
-- other players who walk about would put their numbers elsewhere each time. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local ELDER, BENCH = 20001, 20102
-- Where the player stands, south of the two and facing between them, both in the picture either side of him: far
-- enough north that the camera behind him stands past the well, round which the smith walks, and west enough that
-- the crate stands at the picture's edge rather than before the lens.
local STAND = Vector3(-0.5, 0, 0)
-- Where the camera looks from there, in degrees from north towards east, within a few: a little west of north, with
-- the bench left of the player and the elder right of him, Farmer Jiro whole inside the picture's right edge (from
-- 11 degrees west of north on he stands cut there), and Smith Tetsu's round and the second bot's by the quest
-- tracker for a stretch of each, which they walk on from. Looking between the two, as the camera behind the player
-- does, north-east, the smith's whole round lies under the tracker, where his plate hides, and the wait for a clear
-- view never ends.
local LOOKING, LOOKING_WITHIN = -6, 2
-- How many times the numbers pop up for their picture at most, and how long they take to fade, in seconds of the
-- game's clock.
local NUMBER_TRIES, NUMBERS_FADE_SECONDS = 2, 1.5

return function(shot)
    local huds = HUDManager.Instance()
    local units = UnitObjectManager.Instance()
    local player = units.mRoleObject
    local function unitOf(config)
        return Run.WaitUntil(function()
            local unit = units:FindUnitObjectByConfigId(config)
            return unit and unit.ModelObject and unit
        end, steps.AWHILE, "the unit " .. config)
    end
    local other, second = unitOf(ELDER), unitOf(BENCH)
    local a, b = other.Position, second.Position
    local function flat(p, q) return math.sqrt((p.x - q.x) ^ 2 + (p.z - q.z) ^ 2) end
    FindPathManager.Instance():FindPathByLua(5, 0, STAND, 0, nil, nil, "", false, ObjID(), true)
    steps.Approach(function() return flat(player.Position, STAND) - 0.5 end,
        function() return not player.IsFindingPath end, "the player south of the two")
    player:Turn2Target(Vector3((a.x + b.x) / 2, 0, (a.z + b.z) / 2))
    Run.WaitSeconds(0.5)
    CameraManager.Instance():ResetCamera()
    Run.WaitFrames(10)
    steps.TurnCameraAndHold(LOOKING, LOOKING_WITHIN)
    local camera = CameraManager.Instance().mCurrentCamera.Transform
    local lens = CameraManager.Instance().mCurrentCamera
    local function over(unit) return unit.HeadPoint or unit.Transform end
    -- The two and the player fill the picture: a passer-by between them and the lens waits until he has walked on.
    local standIns = { [other.Ident:ToString()] = true, [second.Ident:ToString()] = true }
    steps.LensClear(player, function(unit) return standIns[unit.Ident:ToString()] end)

    -- Each number floats from a point of its own, `up` and `right` pixels off a unit's head, which its plate hangs
    -- from, so that the numbers show clear of the plates and of each other: each kind starts at its own offset from
    -- its point and moves its own way.
    local anchors = {}
    local function above(unit, up, right)
        local head = over(unit).Position
        local side = camera.Right
        local low = lens:WorldToScreenPoint(head)
        local perMetre = math.max(lens:WorldToScreenPoint(head + Vector3(0, 1, 0)).y - low.y, 1)
        local across = math.max(lens:WorldToScreenPoint(head + side).x - low.x, 1)
        local anchor = SceneObject.Create("NumberPoint")
        local out = (right or 0) / across
        anchor.Transform:SetPosition(head + Vector3(side.x * out, up / perMetre, side.z * out))
        anchors[#anchors + 1] = anchor
        return anchor.Transform
    end
    -- The game's clock runs slowly while the numbers pop up, so that a slow frame does not step over the moment when
    -- all of them show at once, and stands still for the picture. The villagers' walks are drawn on the client's
    -- clock too, so they stand still with it: the smith, whose round from the well reaches under the quest tracker
    -- and who is let walk on from under it first, may have come back under it as the numbers rose, and stays there. Then the numbers are let fade on the running clock, he is
    -- let walk on again, and they pop up once more, a few times at most before the picture is taken all the same.
    local scale = Time.Scale
    local function popUp()
        Time.SetScale(0.1)
        -- The other unit: a critical hit and a will break over its plate. The second: healing, its critical form on
        -- another than the player, and mana lost and gained, which stack downwards beside its plate. The player:
        -- damage, which stacks upwards below his plate, a critical heal over it and a dodge.
        local started = Time.Now
        -- The other unit stands below the mini map: his two hang to its left, where no panel covers them.
        huds:ShowBloodNumber(false, above(other, 80, -170), 1640, 18)
        huds:ShowBloodNumber(false, above(other, 190, -170), 0, 26)
        for i, kind in ipairs({ 13, 14, 15, 16 }) do huds:ShowBloodNumber(false, above(second, 200), 96 * i, kind) end
        for i = 1, 3 do huds:ShowBloodNumber(true, over(player), 58 * i, 1) end
        huds:ShowBloodNumber(true, above(player, 80), 412, 14)
        huds:ShowBloodNumber(true, above(player, 190), 0, 19)
        -- Until the critical numbers are back to their size and the words have come in, before anything fades.
        Run.WaitUntil(function() return Time.Now - started >= 0.15 end, steps.AWHILE, "the numbers to pop up")
        Time.SetScale(0)
        -- Enemy damage lives only a moment: it comes while the clock stands still, where it starts, at its step
        -- over the second unit's plate, on the other side from the healing.
        huds:ShowBloodNumber(false, above(second, 50, -90), 137, 1)
        Run.WaitFrames(2)
    end
    -- The numbers fade within a second and a half of the game's clock, which a loaded client stretches.
    local function fade()
        Time.SetScale(scale)
        for _, anchor in ipairs(anchors) do SceneObject.Destroy(anchor) end
        anchors = {}
        local started = Time.Now
        Run.WaitUntil(function() return Time.Now - started >= NUMBERS_FADE_SECONDS end, steps.AWHILE,
                      "the numbers to fade")
    end
    for try = 1, NUMBER_TRIES do
        steps.ViewClear("fight-number-kinds")
        popUp()
        if try == NUMBER_TRIES or steps.PlatesApart(0) and steps.BodiesWhole(0) then break end
        print("fight-number-kinds: a passer-by came into the numbers' way; they pop up again")
        fade()
    end
    shot("fight-number-kinds")
    fade()

    -- The stand-ins' own plates make way for the plates put over them.
    local own = {}
    for _, unit in ipairs({ other, second }) do
        local plate = unit.HudComponent
        if plate and plate.Object.ActiveSelf then
            plate.Object:SetActive(false)
            own[#own + 1] = plate
        end
    end
    local monster = huds:GetHUD():GetCacheHUD(HUDManager.HUDType.MONSTER)
    monster:InitHUD(other.Transform, "Mountain Wolf", 100, 100, HUDManager.HUDType.MONSTER)
    huds:AddHud(monster)
    monster:ShowSpeakUI(true, "Grr...")
    local boss = huds:GetHUD():GetCacheHUD(HUDManager.HUDType.BOSSHUD)
    boss:InitHUD(second.Transform, "Old Ogre", 100, 100, HUDManager.HUDType.BOSSHUD)
    huds:AddHud(boss)
    local function shown(hud)
        local name = hud.Transform:Find("Name")
        return name and name.Object.ActiveInHierarchy
    end
    Run.WaitUntil(function() return shown(monster) and shown(boss) end, steps.AWHILE, "the two plates")
    steps.PlatesApart()
    shot("fight-plate-kinds")
    huds:GetHUD():FreeHud(monster)
    huds:GetHUD():FreeHud(boss)
    for _, plate in ipairs(own) do plate.Object:SetActive(true) end
end
