-- Two players in the village, where each must find the other, with a unit of its own, and a bot, and see the bot
-- move; the emoji atlases of the plates' speech bubbles must be loaded. The walker then walks with the keys once the
-- watcher has seen it stand, and the watcher must see the walker's plate, and its unit move in the Run state and then
-- stand again. run_*.lua give the names and the parts.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local RUNS = { "Run", "FightRun" }
local STANDS = { "Idle", "NormalIdle" }
-- A stop plays RunStop before the stand; a slow client, whose game time a long frame holds back, plays it for seconds.
local STOPS = { "RunStop", "Idle", "NormalIdle" }

-- The walker walks until the watcher has seen it run, which a loaded watcher that draws a frame or two a second may
-- see only after some metres, but no farther than the square allows; what the watcher tells once it has seen the
-- walker stand, run, and stop.
local LONGEST_WALK = 12
local STOOD, RAN, STOPPED = "stood", "ran", "stopped"

local function unitOf(name) return (steps.Player(name)) end

local function stateOf(unit, names)
    local driver = unit.AnimatorComponent
    local state = driver and driver.mAnimator and driver.mAnimator:CurrentState(0)
    if not state then return nil end
    for _, name in ipairs(names) do
        if state:IsName(name) then return name end
    end
end

local function placeOf(unit)
    local at = unit.Transform.Position
    return at.x, at.z
end

-- The bot's place in the client's copy of the scene, once it has one.
local function botAt()
    local bot = steps.Players(function(object) return object:QueryPropString("Name") == "Bot1" end)[1]
    return bot and bot.object:GetDestX() .. "," .. bot.object:GetDestZ()
end

return function(name, other, walks)
    steps.IntoTheVillage(name)
    Run.WaitUntil(function() return unitOf(other) end, steps.AWHILE, "the other player's unit")
    local inline = SceneObject.Find("UIRoot/CanvasExtend"):GetComponent("InlineManager")
    for id = 0, 2 do
        if not inline or inline:GetSpritListMaxIndex(id, "_") <= 0 then error("no emoji in atlas " .. id) end
    end
    Run.WaitUntil(botAt, steps.AWHILE, "the bot")
    local before = botAt()
    Run.WaitUntil(function() return botAt() ~= before end, steps.AWHILE, "the bot to move")
    if walks then
        -- One walk, once the watcher has seen the walker stand, and then a stand until the watcher has seen it stop:
        -- a loaded watcher draws the walk a few steps a second, and may still be at it long after the walker stopped.
        steps.WaitToBeTold(other, STOOD, "the watcher to see the walker stand", 2 * steps.AWHILE)
        steps.WalkWithKey(Key.W, LONGEST_WALK, function() return steps.WasTold(other, RAN) end)
        steps.WaitToBeTold(other, STOPPED, "the watcher to see the walker stop", 2 * steps.AWHILE)
        Run.WaitUntil(function() return not unitOf(other) end, steps.AWHILE, "the watcher to leave")
    else
        -- The unit is found anew each time: a client that connects again makes new units.
        local function walker() return unitOf(other) end
        local function walkerIn(names) local now = walker(); return now and stateOf(now, names) end
        -- The walker carries a plate with its name, shown while it is near.
        Run.WaitUntil(function()
            local now = walker()
            local plate = now and now.HudComponent
            local name = plate and plate.Transform:Find("Frame/AllowClose/Name")
            local label = name and name.Object.ActiveInHierarchy and name.Object:GetComponent("TextLabel")
            return label and label.Text:find(other, 1, true)
        end, steps.AWHILE, "the walker's name plate")
        Run.WaitUntil(function() return walkerIn(STANDS) end, steps.AWHILE, "the walker to stand first")
        steps.Tell(other, STOOD)
        local x, z = placeOf(walker())
        -- Seen running and a metre on, the walker is told to stop.
        local ran = false
        Run.WaitUntil(function()
            local now = walker()
            if not now then return false end
            ran = ran or walkerIn(RUNS) ~= nil
            local nowX, nowZ = placeOf(now)
            return ran and math.abs(nowX - x) + math.abs(nowZ - z) > 1
        end, 2 * steps.AWHILE, "the walker to run and move")
        steps.Tell(other, RAN)
        Run.WaitUntil(function() return walkerIn(STOPS) end, steps.AWHILE, "the walker to stop")
        steps.Tell(other, STOPPED)
    end
    Run.Quit(0)
end
