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
    -- The two nearest units ahead of the player; the villagers wander, so they are chosen again for each picture.
    local function nearest_two()
        local seen = {}
        for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
            if unit ~= player and unit.ModelObject and ahead(unit) > ahead(player) then seen[#seen + 1] = unit end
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
    Run.WaitFrames(5)
    shot("fight-number-kinds")
    Run.WaitSeconds(1.2)
    other, second = nearest_two()

    local monster = huds:GetHUD():GetCacheHUD(HUDManager.HUDType.MONSTER)
    monster:InitHUD(other.Transform, "Mountain Wolf", 100, 100, HUDManager.HUDType.MONSTER)
    huds:AddHud(monster)
    monster:ShowSpeakUI(true, "Grr...")
    local boss = huds:GetHUD():GetCacheHUD(HUDManager.HUDType.BOSSHUD)
    boss:InitHUD(second.Transform, "Old Ogre", 100, 100, HUDManager.HUDType.BOSSHUD)
    huds:AddHud(boss)
    Run.WaitFrames(6)
    shot("fight-plate-kinds")
    huds:GetHUD():FreeHud(monster)
    huds:GetHUD():FreeHud(boss)
end
