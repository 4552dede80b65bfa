-- The watchman Goro walks his beat north of the square back and forth, resting at each point. The player walks up
-- to the beat and taps him, as a finger would: he stays, the player is walked to him and his talk opens, and he
-- stands while it is open, longer than his rest; once it closes he walks on. Returns a function of a shot, which the
-- tour gives one that takes "looks-patrol" (the watchman on his beat) and "looks-patrol-talk", and `frame` true to turn
-- the camera for the first; the end-to-end run one that does nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local GORO = 20013
local BEAT = { Vector3(3.2, 0, 11.2), Vector3(3.4, 0, 14.6), Vector3(5.8, 0, 14.4) }
local STAND = Vector3(1.2, 0, 12.4)
-- The camera's heading for his picture, in degrees from north towards east.
local LOOKING_AT_THE_BEAT = 0
-- Heights over his feet at which a tap is tried, his chest first.
local BODY = { 1.1, 0.8, 1.4 }
-- The open screen's part of the fight panel, which takes the taps on the world.
local PAD = "FreeLookTouchPad"

return function(shot, AWHILE, frame)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject
    local events = ClientEventManager.Instance()
    local views = GUIManager.Instance()
    local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
    local function nearestPoint(at)
        local best, index = math.huge, 0
        for i, point in ipairs(BEAT) do
            local d = flat(at, point)
            if d < best then best, index = d, i end
        end
        return index, best
    end

    local goro = Run.WaitUntil(function()
        local unit = units:FindUnitObjectByConfigId(GORO)
        return unit and unit.ModelObject and unit
    end, AWHILE, "the watchman")

    -- He walks from point to point of his beat: three arrivals, each at another point than the last. He walks in his
    -- walk: a frame in which he went a centimetre or more from a point in his standing pose is a glide.
    local visits, last, glides, walks = {}, goro.Position, 0, 0
    Run.WaitUntil(function()
        local index, away = nearestPoint(goro.Position)
        if away < 0.4 and visits[#visits] ~= index then visits[#visits + 1] = index end
        if flat(goro.Position, last) > 0.01 and away > 0.4 then
            if goro.AnimatorComponent.isPatrol then walks = walks + 1 else glides = glides + 1 end
        end
        last = goro.Position
        return #visits >= 3
    end, AWHILE, "the watchman to walk his beat")
    print(("the watchman walked his beat: points %s, %d frames in his walk, %d not"):format(table.concat(visits, ", "),
        walks, glides))
    if glides > walks / 10 then error("the watchman glides along his beat in another pose than his walk") end

    -- The quest tracker's block, as tall as the screen's middle, draws its tabs and rows at its top and nothing below
    -- them, where he may walk behind it: a tap there reaches the world, not the tracker.
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local block = steps.ScreenBox(Run.Find("MainLeftPanel/content/LT/ShortCut").Transform, ui)
    local drawn = steps.ShownTrackerBox(ui)
    for y = math.max(block[2], 0) + 4, drawn[2] - 4, 16 do
        for x = math.max(block[1], 0) + 4, block[3] - 4, 16 do
            local top = PointerSystem.RaycastAll(Vector2(x, y))[1]
            local part = top and top.object.Transform
            while part and part.Object.Name ~= "MainLeftPanel" do part = part.Parent end
            if part then
                error(("a tap under the tracker's rows at %.0f, %.0f is taken by its %s"):format(x, y, top.object.Name))
            end
        end
    end

    FindPathManager.Instance():FindPathByLua(5, 0, STAND, 0, nil, nil, "", false, ObjID(), true)
    steps.Approach(function() return flat(role.Position, STAND) end, function() return not role.IsFindingPath end,
                   "the player beside the beat")
    role:Turn2Target(goro.Position)
    Run.WaitFrames(3)
    -- The camera behind the player, who faces him, would show him behind the player's back, and one turned by
    -- where he is as the turn starts, behind the player once he has walked on during it: it looks north, from
    -- where all of his beat stands to the right of the player in the picture, wherever he walks.
    if frame then
        steps.TurnCameraTo(LOOKING_AT_THE_BEAT, 3)
        Run.WaitFrames(3)
        -- A bot's round crosses the picture's left edge there: he is let walk on into it or out of it.
        steps.BodiesWhole()
    end
    shot("looks-patrol")

    -- A tap on him where the camera shows his chest, as he comes to a point of his beat: a tap on him walking may
    -- land behind him on a machine that draws a few frames a second, and then rightly picks nothing. Tapped while he
    -- rests, he waits for the talk's end and then rests there for the whole time again. The camera stays where the
    -- player left it, so a point of his beat may show him off the screen, under a panel or behind another unit, where
    -- no tap picks him: the tap waits for a point where one does.
    local clicked = 0
    local function onClick(unit) if unit and unit.ConfigId == GORO then clicked = clicked + 1 end end
    events:AddEventListener(ClientEventDefine.ClickNpc, onClick)
    local why = "he came to no point"
    -- The screen point of his body where a tap picks him, as the game's pick sees it: on the screen, on the open
    -- screen's pad rather than a panel, and with him the nearest NPC under it; or nil, and `why` says what is there.
    local function tapPoint()
        local lens = Camera.Main
        for _, height in ipairs(BODY) do
            local seen = lens:WorldToScreenPoint(goro.Position + Vector3(0, height, 0))
            local at = Vector2(seen.x, seen.y)
            if not (seen.z > 0 and seen.x > 0 and seen.y > 0 and seen.x < Screen.Width and seen.y < Screen.Height) then
                why = ("his body is off the screen at %.0f, %.0f"):format(seen.x, seen.y)
            else
                local top, nearest = steps.UnderTap(lens, at)
                if top and top.object.Name ~= PAD then
                    why = ("the panel's %s is over him at %.0f, %.0f"):format(top.object.Name, seen.x, seen.y)
                elseif not (nearest and nearest.ConfigId == GORO) then
                    why = ("%s is under the tap at %.0f, %.0f"):format(
                        nearest and "the NPC " .. nearest.ConfigId .. " before him" or "none of his colliders", seen.x,
                        seen.y)
                else
                    return seen
                end
            end
        end
    end
    -- Only the end of the wait is his failure to come to such a point: an error in the watch, as when the watchman
    -- watched is gone, is raised as itself.
    local walking, arrivals, since = goro.agent.HasPath, 0, Time.RealNow
    local TIMED_OUT = "a point where a tap picks him"
    local came, failure = pcall(Run.WaitUntil, function()
        local was = walking
        walking = goro.agent.HasPath
        if was and not walking then arrivals = arrivals + 1 end
        return was and not walking and tapPoint()
    end, AWHILE, TIMED_OUT)
    if not came and not tostring(failure):find("waited in vain for " .. TIMED_OUT, 1, true) then
        local gone = isnull(goro)
        local another = gone and units:FindUnitObjectByConfigId(GORO)
        error(("the watch for a point where a tap picks the watchman failed after %d arrivals%s: %s"):format(arrivals,
            gone and (another and ", with the watchman watched gone and another in his place" or
                ", with the watchman gone") or "", tostring(failure)), 0)
    end
    if not came then
        local at = goro.Position
        local point, off = nearestPoint(at)
        error(("waited in vain for the watchman to come to a point where a tap picks him: %s (%d arrivals; he stands"
            .. " %.2f m off point %d, %s)"):format(why, arrivals, off, point,
            goro.agent.HasPath and "walking" or "resting"))
    end
    print(("the watchman came to a point where a tap picks him in %.1f s, at his arrival %d"):format(
        Time.RealNow - since, arrivals))
    -- His rest is counted on the real clock, which the frames of a tap may outlast on a loaded machine, and his walk
    -- on the game's: the game's clock stands still from the frame after he is seen at the point until the tap has
    -- picked him, so that he is where the tap lands.
    local scale = Time.Scale
    Time.SetScale(0)
    Run.WaitFrames(1)
    local point = tapPoint()
    if not point then error("the watchman is not to be tapped once the clock stands still: " .. why) end
    Run.Tap(point.x, point.y)
    Run.WaitUntil(function() return clicked > 0 end, AWHILE, "the tap to pick the watchman")
    Time.SetScale(scale)
    events:RemoveEventListener(ClientEventDefine.ClickNpc, onClick)
    print("the tap picked the watchman")

    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, AWHILE, "the watchman's talk")
    local words = SceneObject.Find("TalkDialogPanel/Band/Words"):GetComponent("TextLabel").Text
    assert(words:find("quiet on my beat", 1, true), "the watchman says " .. words)
    local stood = goro.Position
    assert(flat(role.Position, stood) < 2.5, "the talk opened far from the watchman")
    Run.WaitSeconds(3)
    assert(flat(goro.Position, stood) < 0.05, "the watchman walked on while he talked")
    -- The camera behind the player, who faces him, hides him: a drag across the sky turns it to the west, away from
    -- the smithy's roof, as a player would.
    local x, y = Screen.Width / 2, Screen.Height * 0.8
    local right = steps.At(18, 0)
    Run.TouchDown(x, y)
    for step = 1, 10 do
        Run.WaitFrames(1)
        Run.TouchMove(x + step * right, y)
    end
    Run.TouchUp(x + 10 * right, y)
    Run.WaitFrames(5)
    shot("looks-patrol-talk")
    print("the watchman stands while he talks")

    Run.Click("TalkDialogPanel/Band/Close")
    Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, AWHILE, "the talk to close")
    Run.WaitUntil(function() return flat(goro.Position, stood) > 0.5 end, AWHILE, "the watchman to walk on")
    print("the watchman walks on after the talk")
end
