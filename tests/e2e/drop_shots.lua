-- The coins that a monster drops when it falls: lying where they jumped out to, each under its name ("drop-landed"),
-- and then on their way to the player ("looks-drop", among the looks of the game). A coin flies once the player is
-- within 5 m of it and it has lain 3 s of the game's clock, so the player goes to one if none has flown yet. The
-- fight's pictures (fight_shots.lua) leave the game's clock standing still at the fall, and the coins without the
-- timer that would pick them up by itself (`steps.KeepDrops`). `shot(name)` takes a picture.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

return function(shot)
    local drops = ItemPickUpManager.Instance()
    local player = steps.Role()
    local function flight(coin) return coin.Object:GetComponent("FlyToRole") end
    local function inFlight(coin)
        local f = flight(coin)
        return not coin.bPickup and f and f.Enabled and f.mStep >= 1 and f.mStep < 3
    end
    local function lying(coin) return not coin.bPickup and coin.Object.ActiveSelf and not inFlight(coin) end
    -- Lying where its jump out of the monster ends.
    local function landed(coin)
        return lying(coin) and steps.Flat(coin.Transform.Position, coin.mPickUpData.dropItemEndPos) < 0.05
    end
    -- On its way, well off the spot where it lay and in the view: for a moment after it starts it stays there,
    -- unseen. A coin in flight is its trail alone, as its body is hidden as it sets off.
    local lens = CameraManager.Instance().mCurrentCamera
    local function away(coin)
        if not inFlight(coin) or steps.Flat(coin.Transform.Position, coin.mPickUpData.dropItemEndPos) < 1.5 then
            return false
        end
        local at = lens:WorldToScreenPoint(coin.Transform.Position)
        return at.z > 0 and at.x > 0 and at.x < Screen.Width and at.y > 0 and at.y < Screen.Height
    end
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
    -- Until `holds` is true of a coin, which it returns, the coins kept from their timers meanwhile.
    local function waitForCoin(holds, what)
        local ok, coin = pcall(Run.WaitUntil, function()
            steps.KeepDrops()
            return first(holds)
        end, steps.AWHILE, what)
        return ok and coin
    end
    -- The coins are described before the script picks up what is left, which marks every one of them picked.
    local function done(failure)
        if failure then print(failure .. describe()) end
        Time.SetScale(1)
        steps.PickUpDrops()
    end

    -- The jump out of the monster lasts 0.4 s of the game's clock: the clock runs until a coin has landed, which a
    -- frame of a loaded client, at most a third of a second of the game's clock, ends long before the coin flies.
    Time.SetScale(1)
    local coin = waitForCoin(landed, "the monster's coins on the ground")
    -- The pictures that follow matter more than these: without a coin they are left out, and the log says why.
    if not coin then return done("no drop pictures, no coin of the fallen monster is left: ") end
    -- The fall's picture shows them from where the player fought: he steps up to them, short of the 5 m within which
    -- one that has lain its 3 s of the game's clock flies, the clock running meanwhile for well under a second.
    local from = player.Transform.Position
    for _, other in ipairs(drops.StaticList) do
        if landed(other) and steps.Flat(other.Transform.Position, from) > steps.Flat(coin.Transform.Position, from) then
            coin = other
        end
    end
    local at = coin.Transform.Position
    local gap = steps.Flat(at, from)
    if gap > 2 then
        local short = Vector3(at.x + (from.x - at.x) * 1.6 / gap, 0, at.z + (from.z - at.z) * 1.6 / gap)
        FindPathManager.Instance():FindPathByLua(5, 0, short, 0, nil, nil, "", false, ObjID(), true)
        Run.WaitFrames(1)
        pcall(Run.WaitUntil, function()
            steps.KeepDrops()
            return not player.IsFindingPath or not lying(coin)
        end, steps.AWHILE, "the player beside the coins")
        player:StopAutoMove(true, false)
        coin = first(landed) or coin
    end
    Time.SetScale(0)
    shot("drop-landed")

    -- The clock runs again for the walk to a coin, or for the player's wait beside them, until one flies; then at a
    -- tenth until it is seen off its spot, and not at all for its picture. Its start comes up to 1.5 s of the
    -- game's clock after the player comes near, and its flight to the player's feet lasts about a second.
    Time.SetScale(1)
    if not first(inFlight) then
        local at = coin.Transform.Position
        FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x, 0, at.z), 0, nil, nil, "", false, ObjID(), true)
    end
    if not waitForCoin(inFlight, "a coin flying to the player") then
        return done("no looks-drop picture, no coin flew to the player: ")
    end
    Time.SetScale(0.1)
    if not waitForCoin(away, "a coin on its way to the player") then
        return done("no looks-drop picture, no coin left its spot for the player: ")
    end
    Time.SetScale(0)
    shot("looks-drop")
    done()
    player:StopAutoMove(true, false)
end
