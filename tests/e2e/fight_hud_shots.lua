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
    local function nearest_two()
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
        return seen[1], seen[2] or seen[1]
    end
    local other, second = nearest_two()
    local function over(unit) return unit.HeadPoint or unit.Transform end

    -- Damage, a critical hit, healing, mana, a dodge and a will break on the other unit; damage and healing on the
    -- player, whose numbers stack.
    local kinds = { 1, 18, 13, 14, 15, 16, 19, 26 }
    for i, kind in ipairs(kinds) do huds:ShowBloodNumber(false, over(i % 2 == 0 and other or second), 137 * i, kind) end
    for i = 1, 3 do
        huds:ShowBloodNumber(true, over(player), 58 * i, 1)
        huds:ShowBloodNumber(true, over(player), 41 * i, 14)
    end
    -- Until the other unit's numbers have popped up in full, however slow the frames.
    local function popped()
        local root, count = huds:GetHUDNumRoot(), 0
        for i = 0, root.ChildCount - 1 do
            local number = root:GetChild(i).Object:GetComponent("HUDImageNumber")
            if number and number.Object.ActiveInHierarchy and number.ShownImageCount > 0 and number:Running()
                and number.Transform.LocalScale.x >= 0.9 then
                count = count + 1
            end
        end
        return count >= 4
    end
    Run.WaitUntil(popped, 30, "the numbers to pop up")
    -- The game's clock stands still for the picture, which a slow frame would otherwise take once they have faded.
    local scale = Time.Scale
    Time.SetScale(0)
    shot("fight-number-kinds")
    Time.SetScale(scale)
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
