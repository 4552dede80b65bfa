-- The head-up displays of a fight, over the nearest unit ahead of the player and over the player: the floating numbers
-- in each of their styles with the effect words, then a monster's plate and a boss's plate. The village has no
-- monsters, so its villagers stand in for them. `shot(name)` takes a picture.
return function(shot)
    local huds = HUDManager.Instance()
    local player = UnitObjectManager.Instance().mRoleObject
    local camera = CameraManager.Instance().mCurrentCamera.Transform
    local forward = camera.Forward
    local function ahead(unit)
        local from, to = camera.Position, unit.Position
        return (to.x - from.x) * forward.x + (to.z - from.z) * forward.z
    end
    -- Plates show within this distance of the player.
    local reach = huds.CameraDistance > 0 and huds.CameraDistance or math.huge
    local lens = CameraManager.Instance().mCurrentCamera
    -- How far apart two units stand across the picture, in pixels.
    local function apart(a, b)
        return math.abs(lens:WorldToScreenPoint(a.Position).x - lens:WorldToScreenPoint(b.Position).x)
    end
    -- The two nearest units ahead of the player, within the plates' distance and not standing behind the player in
    -- the picture, where the player's plate would cover theirs; the villagers wander, so they are chosen again for
    -- each picture.
    local function nearest_two(spread)
        local seen = {}
        for _, strict in ipairs({ true, false }) do
            for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
                if unit ~= player and unit.ModelObject and ahead(unit) > ahead(player) and (not strict
                    or Vector3.Distance(unit.Position, player.Position) <= reach and apart(unit, player) > 220) then
                    seen[#seen + 1] = unit
                end
            end
            if seen[1] then break end
        end
        table.sort(seen, function(a, b)
            return Vector3.Distance(a.Position, player.Position) < Vector3.Distance(b.Position, player.Position)
        end)
        assert(seen[1], "a unit ahead of the player")
        -- With `spread`, the second stands apart from the first too, where there is such a one.
        for index = 2, spread and #seen or 0 do
            if apart(seen[index], seen[1]) > 220 then return seen[1], seen[index] end
        end
        return seen[1], seen[2] or seen[1]
    end
    local other, second = nearest_two(true)
    local function over(unit) return unit.HeadPoint or unit.Transform end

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
    -- all of them show at once, and stands still for the picture.
    local scale = Time.Scale
    Time.SetScale(0.1)
    -- The other unit: a critical hit and a will break over its plate. The second: healing, its critical form on
    -- another than the player, and mana lost and gained, which stack downwards beside its plate. The player: damage,
    -- which stacks upwards below his plate, a critical heal over it and a dodge.
    local started = Time.Now
    huds:ShowBloodNumber(false, above(other, 80), 1640, 18)
    huds:ShowBloodNumber(false, above(other, 190), 0, 26)
    for i, kind in ipairs({ 13, 14, 15, 16 }) do huds:ShowBloodNumber(false, above(second, 200), 96 * i, kind) end
    for i = 1, 3 do huds:ShowBloodNumber(true, over(player), 58 * i, 1) end
    huds:ShowBloodNumber(true, above(player, 80), 412, 14)
    huds:ShowBloodNumber(true, above(player, 190), 0, 19)
    -- Until the critical numbers are back to their size and the words have come in, before anything fades.
    Run.WaitUntil(function() return Time.Now - started >= 0.15 end, 60, "the numbers to pop up")
    Time.SetScale(0)
    -- Enemy damage lives only a moment: it comes while the clock stands still, where it starts, at its step over
    -- the second unit's plate, on the other side from the healing.
    huds:ShowBloodNumber(false, above(second, 50, -90), 137, 1)
    Run.WaitFrames(2)
    shot("fight-number-kinds")
    Time.SetScale(scale)
    for _, anchor in ipairs(anchors) do SceneObject.Destroy(anchor) end
    Run.WaitSeconds(1.2)
    other, second = nearest_two()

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
    Run.WaitUntil(function() return shown(monster) and shown(boss) end, 30, "the two plates")
    shot("fight-plate-kinds")
    huds:GetHUD():FreeHud(monster)
    huds:GetHUD():FreeHud(boss)
    for _, plate in ipairs(own) do plate.Object:SetActive(true) end
end
