-- The player's own line on Sen's walk home, "Sen has fallen behind", in the bubble over his head: it shows, on the
-- screen, once he has run ahead of her, where she waits behind the camera; it does not while she waits where she was
-- made for him to come from the fight, while he walks beside her, or while he stays behind her and she waits ahead.
-- Returns a function that quest_shots.lua calls as soon as Sen is made, with the player where the fight left him; it
-- leaves him ahead of her, for the walk home, and returns a watch for every look of that walk.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local FALLEN_BEHIND, WAIT = "Sen has fallen behind. I should go back for her.", "Wait for me!"
local HOME = Vector3(5.6, 0, -4)
-- Metres beyond which Sen stands and waits for the player ("FlowNeedPlayerDistance").
local LEASH = 3
-- Metres that the two walk together before he stays behind: well past where she was made.
local TOGETHER = 2
-- Metres from Sen at which the player walks round her to get ahead of her: out of her reach all the way, on chords of
-- an eighth of a turn, which come no nearer to her than 0.92 of it.
local ROUND = 4.5
-- Walks round her at most.
local TRIES = 3

local function nearerHome(a, b) return steps.Flat(a, HOME) < steps.Flat(b, HOME) end

-- The text of the bubble at `path` on the unit's plate while it shows, or nil.
local function bubble(unit, path)
    local plate = unit.HudComponent
    local speak = plate and plate.Transform:Find(path)
    local words = speak and speak:Find("speakContent")
    if not (speak and words and speak.Object.ActiveInHierarchy) then return nil end
    return words.Object:GetComponent("InlineText").Text
end
local function playerSays(role) return bubble(role, "Frame/speak") end
-- Her call, while her plate is in sight.
local function senCalls(sen) return bubble(sen, "speak") == WAIT end

-- Fails unless the player's bubble stands whole on the screen.
local function onTheScreen(role)
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local box = steps.ScreenBox(role.HudComponent.Transform:Find("Frame/speak"), ui)
    if box[1] < 0 or box[2] < 0 or box[3] > Screen.Width or box[4] > Screen.Height then
        error(("the player's line stands off the screen, at %.0f,%.0f-%.0f,%.0f of %dx%d"):format(box[1], box[2],
            box[3], box[4], Screen.Width, Screen.Height))
    end
end

return function(sen, role, picture)
    local function where()
        local at, her = role.Transform.Position, sen.Transform.Position
        return ("he at %.1f,%.1f, she at %.1f,%.1f"):format(at.x, at.z, her.x, her.z)
    end
    -- Whether she has walked from where she was made: only then may she fall behind.
    local born, setOut = sen.Transform.Position, false
    -- Each time that his bubble comes up, he is ahead of her, and she has set out.
    local up = false
    local function watch()
        setOut = setOut or sen.IsFindingPath or steps.Flat(sen.Transform.Position, born) > 0.5
        local says = playerSays(role) == FALLEN_BEHIND
        if says and not up and not (setOut and nearerHome(role.Transform.Position, sen.Transform.Position)) then
            error("the player says that Sen fell behind where she has not: " .. where())
        end
        up = says
    end
    -- Holds the player where he stands, the quest's follow included.
    local function hold()
        watch()
        if role.IsFindingPath then role:StopAutoMove(true, false) end
    end
    -- While she calls, he says nothing.
    local function quietOverHerCall(what)
        while senCalls(sen) do
            hold()
            if playerSays(role) then error(("the player speaks while %s: %s"):format(what, playerSays(role))) end
            Run.WaitFrames(1)
        end
    end

    -- Where she was made, out of his reach: she calls him over, and he, on his way to her, whichever side of her the
    -- fight left him, says nothing.
    if steps.Flat(role.Transform.Position, born) >= LEASH and not sen.IsFindingPath then
        Run.WaitUntil(function()
            hold()
            return senCalls(sen) or setOut
        end, steps.AWHILE, "Sen to call the player over from where she was made")
        if not setOut then
            print("Sen calls the player over from where she was made: " .. where())
            if picture then picture("escort-born") end
            quietOverHerCall("Sen waits for him where she was made")
        end
    end

    -- Beside her: the quest's follow walks him to her side, and the two set out.
    Run.WaitUntil(function()
        watch()
        return steps.Flat(sen.Transform.Position, born) > TOGETHER
    end, steps.AWHILE, "Sen to set out with the player")

    -- Behind her: he stays, she walks on while he is within her reach, waits once he is not, and calls him; he says
    -- nothing of her falling behind.
    Run.WaitUntil(function()
        hold()
        return senCalls(sen) and not sen.IsFindingPath
    end, steps.AWHILE, "Sen to call the player from ahead of him")
    assert(steps.Flat(role.Transform.Position, sen.Transform.Position) >= LEASH and
        nearerHome(sen.Transform.Position, role.Transform.Position), "Sen calls from behind the player: " .. where())
    print("Sen waits ahead of the player and calls him: " .. where())
    if picture then picture("escort-behind") end
    quietOverHerCall("Sen waits ahead of him")

    -- Ahead of her: round her, out of her reach, to the spot as far from her on her way home, where she waits on; he
    -- says that she has fallen behind with her next call. He takes the stick for a step back first, as a player who
    -- runs off does, which ends the quest's follow: it would walk him back to her side on every tick of the escort.
    steps.WalkWithKey(Key.S, 0.5)
    Run.WaitUntil(function()
        watch()
        return not role.IsFindingPath and not sen.IsFindingPath
    end, steps.AWHILE, "the two to stand")
    -- A walk round her that comes too near sets her on again; he then goes round her anew from where she waits.
    for _ = 1, TRIES do
        local centre = sen.Transform.Position
        local function bearing(at) return math.atan(at.x - centre.x, at.z - centre.z) end
        local start, goal = bearing(role.Transform.Position), bearing(HOME)
        local turn = (goal - start + 3 * math.pi) % (2 * math.pi) - math.pi
        local legs = math.ceil(math.abs(turn) / (math.pi / 4))
        for leg = 0, legs do
            local angle = start + (legs > 0 and turn * leg / legs or 0)
            steps.Walk(Vector3(centre.x + ROUND * math.sin(angle), 0, centre.z + ROUND * math.cos(angle)),
                "the walk round Sen", watch)
        end
        Run.WaitUntil(function()
            watch()
            return not sen.IsFindingPath
        end, steps.AWHILE, "Sen to stand")
        if steps.Flat(role.Transform.Position, sen.Transform.Position) >= LEASH and
            nearerHome(role.Transform.Position, sen.Transform.Position) then
            break
        end
    end
    Run.WaitUntil(function()
        hold()
        return playerSays(role) == FALLEN_BEHIND
    end, steps.AWHILE, "the player to say that Sen has fallen behind: " .. where())
    onTheScreen(role)
    print("the player says that Sen has fallen behind: " .. where())
    if picture then picture("escort-fallen-behind") end
    return watch
end
