-- The coins that a monster drops when it falls: lying where they jumped out to, each under its name ("drop-landed"),
-- and then on their way to the player ("looks-drop", among the looks of the game). A coin flies once the player is within 5 m of it, so the player
-- goes to one if none has flown yet. `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

return function(shot)
    local drops = ItemPickUpManager.Instance()
    local player = UnitObjectManager.Instance().mRoleObject
    local function flight(coin) return coin.Object:GetComponent("FlyToRole") end
    local function inFlight(coin)
        local f = flight(coin)
        return not coin.bPickup and f and f.Enabled and f.mStep >= 1 and f.mStep < 3
    end
    local function lying(coin) return not coin.bPickup and coin.Object.ActiveSelf and not inFlight(coin) end
    local function first(holds)
        for _, coin in ipairs(drops.StaticList) do
            if holds(coin) then return coin end
        end
    end
    local function describe()
        local parts = {}
        for _, coin in ipairs(drops.StaticList) do
            local at, f = coin.Transform.Position, flight(coin)
            parts[#parts + 1] = string.format("[plate %s picked %s step %s at %.1f %.1f]", tostring(coin.mHud ~= nil),
                tostring(coin.bPickup), f and tostring(f.mStep) or "-", at.x, at.z)
        end
        return table.concat(parts, " ")
    end
    local ok = pcall(Run.WaitUntil, function() return first(lying) or first(inFlight) end, steps.AWHILE,
        "the monster's coins")
    -- The pictures that follow matter more than these: without a coin they are left out, and the log says why.
    if not ok then return print("no drop pictures, no coin of the fallen monster is left: " .. describe()) end
    if first(lying) then shot("drop-landed") end
    -- A coin's flight lasts a moment of the game's time, which a loaded client's slow frame may step over: the clock
    -- runs at a tenth from here until a coin is seen in flight, and stands still for its picture.
    local scale = Time.Scale
    Time.SetScale(0.1)
    if not first(inFlight) then
        local coin = first(lying)
        local at = coin.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x, 0, at.z), 0, nil, nil, "", false, ObjID(), true)
    end
    ok = pcall(Run.WaitUntil, function() return first(inFlight) end, steps.AWHILE, "a coin flying to the player")
    if ok then
        Run.WaitFrames(4)
        Time.SetScale(0)
        shot("looks-drop")
    end
    Time.SetScale(scale)
    if not ok then return print("no looks-drop picture, no coin flew to the player: " .. describe()) end
    player:StopAutoMove(true, false)
end
