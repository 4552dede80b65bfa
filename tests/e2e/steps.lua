-- The road by clicks, for the scripts of this folder to share: the login screen, a visitor's login, the role screen
-- (a ninja is made if the account has none), and the village, whose loading screen only the game server's word closes.
local steps = {}

local HERE = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local PLAYER = 2
local TRACKER_TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"
-- The tracker's team page, with the other members' bars.
local TEAM_MEMBERS = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember"
-- The meadow's boars, by their rows of the npc table.
local FIRST_BOAR, LAST_BOAR = 30001, 30003
-- The team's custom message, and its request to join a team.
local TEAM, JOIN = 400, 2

-- From the moment a script starts to wait to the moment that a fault or another player that it waits for has come:
-- a test that polls the server, a fault that it then asks for, the client's answer to it, or a second client that
-- comes the whole road, on a loaded machine where the sanitizers slow a client to a few frames a second.
steps.AWHILE = 120

-- Takes a picture to `path`. A relative path is taken from the folder that PICTURES_ROOT names, if it names one: the
-- e2e runs name the test's working folder there, since each of their clients works in a folder of its own.
function steps.Screenshot(path)
    local root = os.getenv("PICTURES_ROOT")
    Run.Screenshot((root and not path:match("^/")) and (root .. "/" .. path) or path)
end

-- Waits until `left()`, a distance, is below a metre and `done()` holds. A client on a loaded machine walks a few
-- frames a second, so the wait fails only once a whole AWHILE passes without the distance shrinking by half a metre.
-- `each()`, if given, is called in every frame of the wait, for a script that keeps watch meanwhile. `what` names what
-- is waited for, or is a function that names it, with what the failure then tells of how things stand.
function steps.Approach(left, done, what, each)
    local best, since = left(), Time.RealNow
    while not (left() < 1 and done()) do
        local now = left()
        if now < best - 0.5 then best, since = now, Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            error(("waited in vain for %s: %.1f m left"):format(type(what) == "function" and what() or what, now))
        end
        if each then each() end
        Run.WaitFrames(1)
    end
end

-- A stand-in for the unit that `find()` gives, which looks it up again at each use. The client makes the scene's units
-- anew once a lost connection comes back, which a client that a loaded machine stalls meets, and a unit found before
-- that is destroyed: a script that keeps a unit across its steps keeps the stand-in instead. A field read through it is
-- the unit's as it is now, a method called through it is called on the unit as it is now, and where no unit is there,
-- as between the old units' end and the new ones' coming, a use waits for one, a whole AWHILE at most. Called, as
-- `role()`, it gives the unit itself, for a call that takes a unit or a comparison with one.
function steps.Live(find, what)
    local live
    local function now()
        return find() or Run.WaitUntil(find, steps.AWHILE, what .. " to be made again")
    end
    live = setmetatable({}, {
        __index = function(_, key)
            local unit = now()
            local value = unit[key]
            if type(value) ~= "function" then return value end
            return function(self, ...)
                if rawequal(self, live) then self = now() end
                return value(self, ...)
            end
        end,
        __newindex = function(_, key, value) now()[key] = value end,
        __call = now,
    })
    return live
end

-- The player's own unit, as a stand-in (steps.Live).
function steps.Role()
    return steps.Live(function() return UnitObjectManager.Instance().mRoleObject end, "the player's unit")
end

-- The unit of the NPC of that row of the npc table, as a stand-in (steps.Live).
function steps.LiveNpc(configId, what)
    return steps.Live(function() return UnitObjectManager.Instance():FindUnitObjectByConfigId(configId) end, what)
end

-- What a step's wait raises once the player's unit that the step began with has been made anew.
local REMADE = setmetatable({}, { __tostring = function() return "the player's unit was made anew" end })
-- How many times a step is begun again after a reconnect before it fails.
local AGAIN = 2

-- Does `act(held)`, a step that asks the server for something (a carry, a seat, an embrace, a leap, a fight), and does
-- it again from its start if a reconnect makes the player's unit anew before it ends: the server that fell silent
-- dropped what was asked of it, or let the player go when the old connection ended, and the unit made anew stands where
-- the server last had him, holding nothing. `held(condition)` gives the condition for a wait of the step, which raises
-- at once once the unit is made anew, rather than waiting its whole bound for what will not come; the step reaches the
-- units through stand-ins (steps.Live). Gives what `act` gives.
function steps.Redone(what, act)
    local function mine() return UnitObjectManager.Instance().mRoleObject end
    for again = 0, AGAIN do
        local unit = Run.WaitUntil(mine, steps.AWHILE, "the player's unit for " .. what)
        local function held(condition)
            return function(...)
                if mine() ~= unit then error(REMADE, 0) end
                return condition(...)
            end
        end
        local done, result = pcall(act, held)
        if done then return result end
        -- Any other fault, or one whose unit is still the one the step began with, is the step's own.
        if result ~= REMADE and mine() == unit then error(result, 0) end
        if again < AGAIN then print(what .. ": the player's unit was made anew meanwhile; the step begins again") end
    end
    error(("the player's unit was made anew %d times in %s"):format(AGAIN + 1, what))
end

-- How far apart two points are on the ground, whatever their heights.
function steps.Flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

-- Walks the player by a route to the point `at`, as a go-to request would, and waits while it draws nearer. A request
-- that the player's state turns away (he is still in his entrance, or a step of his was just cut) leaves him standing
-- far off; he is sent again, at most once a second, as a player taps again. `each()`, if given, is called in every frame
-- of the walk.
-- A walk that gives up tells where the player stands, whether he still walks and how many corners his route has left,
-- and how often he was sent. A walk that stops within `reach` metres of `at` (1 if not given) has come there: a walk to
-- where another player stands ends at his room, and one asked again from there would walk on into it.
function steps.Walk(at, what, each, reach)
    reach = reach or 1
    local role = steps.Role()
    local sends = 0
    local function send()
        FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
        sends = sends + 1
    end
    send()
    local sent = Time.RealNow
    local function left()
        local far = steps.Flat(role.Position, at)
        if far >= reach and not role.IsFindingPath and Time.RealNow - sent > 1 then
            send()
            sent = Time.RealNow
        end
        -- What is left beyond `reach`, as a metre's walk beyond one metre.
        return far - reach + 1
    end
    local function how()
        local here, mover = role.Position, role.MoveComponent
        return ("%s (he stands at (%.1f, %.1f), %s, %d corners left, sent %d times)"):format(what, here.x, here.z,
            role.IsFindingPath and "walking" or "not walking", mover and #mover.FindingPaths or 0, sends)
    end
    steps.Approach(left, function() return not role.IsFindingPath end, how, each)
end

-- The same to (x, z) on the ground, once the walkable grid is there.
function steps.WalkTo(x, z, what)
    local grid = WalkableDataManager.Instance()
    Run.WaitUntil(function() return grid.DataWidth > 0 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
    local at = Vector3(x, 0, z)
    if steps.Flat(steps.Role().Position, at) < 0.5 then return end
    steps.Walk(at, what)
end

-- Holds `key` until the player has walked `metres` from where it stood, or until `stop()` holds if given. A press of a
-- fixed time walks a loaded client only a few steps, too few for another client to see it walk; this fails once a
-- whole AWHILE passes without the player walking half a metre further.
function steps.WalkWithKey(key, metres, stop)
    local role = steps.Role()
    local from = role.Transform.Position
    local function walked()
        local at = role.Transform.Position
        return math.sqrt((at.x - from.x) ^ 2 + (at.z - from.z) ^ 2)
    end
    local best, since = 0, Time.RealNow
    Run.KeyDown(key)
    while walked() < metres and not (stop and stop()) do
        if walked() > best + 0.5 then best, since = walked(), Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            Run.KeyUp(key)
            error(("waited in vain for a walk of %.1f m: %.2f m walked"):format(metres, walked()))
        end
        Run.WaitFrames(1)
    end
    Run.KeyUp(key)
end

-- The ways a walk at a body goes: the camera's heading, along which W walks, and the coordinate that grows on it.
local WAYS = { east = { heading = 90, axis = "x" }, north = { heading = 0, axis = "z" } }
-- How long a walk at a body stands against it before it is over, by the clock and by frames.
local STILL_SECONDS, STILL_FRAMES = 1, 10

-- Walks the player by hand, W held, `way` ("east" or "north") straight at `unit`, which stands there, until he has
-- gone a metre past its middle or has stood still against it; it fails once a whole AWHILE passes without the walk
-- going half a metre further. Each time the two middles come nearer than ever before and within `room` of each other,
-- the log tells it; it tells where the walk ended. Gives how near the two middles came, and where the player stands.
function steps.WalkAtBody(unit, what, way, room)
    local role, axis = steps.Role(), WAYS[way].axis
    local at = unit.Position
    steps.TurnCameraTo(WAYS[way].heading, 3)
    Run.KeyDown(Key.W)
    local nearest, last, stillSince, stillFrames = math.huge, role.Position, nil, 0
    local best, since = role.Position[axis], Time.RealNow
    while true do
        Run.WaitFrames(1)
        local now = role.Position
        local apart = steps.Flat(now, unit.Position)
        if apart < nearest then
            nearest = apart
            if apart < room then print(("the walk is %.2f m from %s's middle"):format(apart, what)) end
        end
        if now[axis] > at[axis] + 1 then break end
        if steps.Flat(now, last) < 0.01 then
            stillSince, stillFrames = stillSince or Time.RealNow, stillFrames + 1
            if stillFrames >= STILL_FRAMES and Time.RealNow - stillSince >= STILL_SECONDS then break end
        else
            stillSince, stillFrames = nil, 0
        end
        last = now
        if now[axis] > best + 0.5 then best, since = now[axis], Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            Run.KeyUp(Key.W)
            error(("the walk %s stopped at %.2f, %.2f, short of %s"):format(way, now.x, now.z, what))
        end
    end
    Run.KeyUp(Key.W)
    local now = role.Position
    print(("the walk at %s ended at %.2f, %.2f, %.2f m from its middle; it came %.2f m near it"):format(what, now.x,
        now.z, steps.Flat(now, unit.Position), nearest))
    return nearest, now
end

-- Where the point (x, y) of a 1920 x 1080 screen stands on this one, for a touch on open ground or sky that no widget
-- marks: the window's size is the resolution, and a drag's length scales with it as the canvas and its pads do.
function steps.At(x, y) return x * Screen.Width / 1920, y * Screen.Height / 1080 end

-- The rows of a 1920 x 1080 screen at which a drag that turns the camera is tried, from the first on.
local DRAG_ROWS = { 600, 680, 520, 760 }

-- The first of DRAG_ROWS at which a press at x `from` lands on the combat screen's camera pad. What stands over the
-- pad there takes the press as it would a player's finger, and the drag then turns nothing: the pointer to a jump
-- point in range with its caption, which stands over the point in the world and so, at some headings, just where the
-- drag begins.
local function dragRow(from)
    for _, row in ipairs(DRAG_ROWS) do
        local top = PointerSystem.RaycastAll(Vector2(steps.At(from, row)))[1]
        if top and top.object and top.object.Name == "FreeLookTouchPad" then return row end
    end
    return DRAG_ROWS[1]
end

-- Turns the camera as a player does: a finger dragged across the screen from x `from` to x `to`, over twelve frames,
-- all in the pixels of a 1920 x 1080 screen, on a row of the screen's middle where nothing but the camera pad takes
-- the press. `each()`, if given, is called in every frame of it.
function steps.TurnCamera(from, to, each)
    local row = dragRow(from)
    local x, y = steps.At(from, row)
    Run.TouchDown(x, y, 1)
    for step = 1, 12 do
        x = steps.At(from + (to - from) * step / 12, row)
        Run.TouchMove(x, y, 1)
        Run.WaitFrames(1)
        if each then each() end
    end
    Run.TouchUp(steps.At(to, row), y, 1)
end

-- The game camera's heading on the ground, in degrees from +z towards +x.
function steps.CameraHeading()
    local forward = CameraManager.Instance().mCurrentCamera.Transform.Forward
    return math.deg(math.atan(forward.x, forward.z))
end

-- Turns the camera with drags, as a player does, until it looks along `heading` (degrees from +z towards +x) within
-- `within` degrees. Which way a drag turns it is learnt from the first one, and a drag that carries it past the
-- heading is followed by one half as long the other way, and one that brings it less than a quarter of the way by one
-- twice as long, so that it settles whatever a drag turns it by at this frame rate. Fails once 40 drags have not
-- brought it there. `each()`, if given, is called in every frame of the turn,
-- for a script that must keep watch on the scene meanwhile: on a loaded client a turn lasts seconds.
function steps.TurnCameraTo(heading, within, each)
    local function off() return (heading - steps.CameraHeading() + 540) % 360 - 180 end
    local way, length = 1, math.abs(off()) > 45 and 240 or 80
    for _ = 1, 40 do
        local before = off()
        if math.abs(before) <= (within or 10) then return end
        steps.TurnCamera(960, 960 + way * length, each)
        for _ = 1, 4 do
            Run.WaitFrames(1)
            if each then each() end
        end
        local after = off()
        if after * before < 0 then
            way, length = -way, math.max(length / 2, 10)
        elseif math.abs(after) > math.abs(before) then
            way = -way
        elseif math.abs(after) > math.abs(before) * 0.75 then
            -- A drag that brought it less than a quarter of the way, as one halved after an overshoot may on a slow
            -- client, is lengthened again.
            length = math.min(length * 2, 240)
        end
    end
    if math.abs(off()) <= (within or 10) then return end
    error(("waited in vain for the camera to look along %.0f degrees: it looks along %.0f"):format(heading,
        steps.CameraHeading()))
end

-- Turns the camera to look along `heading` within `within` degrees (steps.TurnCameraTo), and so that it stays there:
-- a camera that a reset or a walk's end is still turning behind the player, or that turns there once he has stood
-- half a second of the game's clock with it looking across him, may stand within `within` as the turn begins, so
-- that no drag turns it and it then turns on behind him. The turn is made again once it has stood that long and
-- stands still, until it holds.
local HOLD_SECONDS, HOLD_TRIES = 0.6, 3
function steps.TurnCameraAndHold(heading, within)
    local function off() return math.abs((heading - steps.CameraHeading() + 540) % 360 - 180) end
    for _ = 1, HOLD_TRIES do
        steps.CameraSettled()
        steps.TurnCameraTo(heading, within)
        local since = Time.Now
        Run.WaitUntil(function() return Time.Now - since > HOLD_SECONDS end, steps.AWHILE, "the camera to hold")
        steps.CameraSettled()
        if off() <= within then return end
    end
    error(("the camera turned to %.0f degrees does not stay there: it looks along %.0f"):format(heading,
        steps.CameraHeading()))
end

-- Where a rectangle of a canvas stands on the screen: the least and the greatest x and y of its corners.
function steps.ScreenBox(rect, camera)
    local box = { math.huge, math.huge, -math.huge, -math.huge }
    for _, corner in ipairs(rect:WorldCorners()) do
        local at = camera:WorldToScreenPoint(corner)
        box = { math.min(box[1], at.x), math.min(box[2], at.y), math.max(box[3], at.x), math.max(box[4], at.y) }
    end
    return box
end

-- The plates float on a canvas of their own under the main screen's panels, so that a name behind the left panel's
-- tabs and quest tracker reads cut ("Eld..."). For a picture of the main screen: waits until no shown plate's text
-- stands under the block as it shows (a plate hidden, as one behind a house, counts for nothing); a villager who
-- walks a round moves on. Fails once a plate has stayed there through every
-- turn of the camera below.
local TRACKER_TURN_SECONDS = 15
function steps.PlatesClearOfTracker()
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local block = steps.ShownTrackerBox(ui)
    local function under()
        for _, plate in pairs(HUDManager.Instance().SortHUDs) do
            -- A plate faded out whole, as one whose unit stands behind a nearer body, shows none of its lines.
            local group = plate.Object:GetComponent("CanvasGroup")
            local faded = group ~= nil and group.Alpha == 0
            for _, label in pairs(faded and {} or plate.Object:GetComponentsInChildren("TextLabel")) do
                -- The label's rectangle is wider than most names: the text's own width, about its middle. A plate
                -- without a name keeps an empty label, whose text (its colour's tags) shows nothing.
                local box = steps.ScreenBox(label.Transform, ui)
                local cut = (box[3] - box[1]) * (1 - label.PreferredWidth / label.Transform.LocalRect.width) / 2
                box[1], box[3] = box[1] + math.max(cut, 0), box[3] - math.max(cut, 0)
                if label.PreferredWidth > 0 and label.Object.ActiveInHierarchy and box[1] < block[3]
                    and block[1] < box[3] and box[2] < block[4] and block[2] < box[4] then
                    return label.Text
                end
            end
        end
    end
    -- A plate that stays there, a prop's or a villager's who stands, is cleared by turning the camera a little off
    -- the picture's heading, each way in turn, wider each time.
    local heading, turns, turn = steps.CameraHeading(), { 8, -8, 16, -16, 24, -24 }, 0
    local since = Time.RealNow
    while under() do
        if Time.RealNow - since > TRACKER_TURN_SECONDS then
            if turn == #turns then
                error("waited in vain for the plate " .. under() .. " to leave the quest tracker")
            end
            turn = turn + 1
            steps.TurnCameraTo(heading + turns[turn], 3)
            since = Time.RealNow
        end
        Run.WaitFrames(5)
    end
end

-- The camera swings to where it was sent (a reset behind the player, a turn) on the game's clock, which a loaded
-- client draws in a few slow frames: waits until it stands still from one frame to the next, for an AWHILE of real
-- time at most, and then the picture is taken all the same.
function steps.CameraSettled()
    local lens = CameraManager.Instance().mCurrentCamera.Transform
    local forward, at = lens.Forward, lens.Position
    local since = Time.RealNow
    while Time.RealNow - since < steps.AWHILE do
        Run.WaitFrames(1)
        local nowForward, nowAt = lens.Forward, lens.Position
        if Vector3.Distance(nowForward, forward) < 1e-3 and Vector3.Distance(nowAt, at) < 1e-3 then return true end
        forward, at = nowForward, nowAt
    end
    print("the camera is still moving for the picture")
    return false
end

-- The share of his pixels at which the body near the lens is drawn once its fade has settled, `off` metres from his
-- look-at point, within the reach of the fade: a third at two and a half metres, where he stands three quarters of
-- the picture tall, an eighth at a metre, and on down to a sixteenth at three quarters of a metre
-- (camera/body_near_camera.h).
steps.BODY_FADED = 0.3
steps.BODY_FADED_WITHIN = 2.5
function steps.BodyFadedAt(off)
    local within, nearest, atNearest, nearestWithin, fadedNearest = steps.BODY_FADED_WITHIN, 1, 0.125, 0.75, 0.0625
    if off >= within then return steps.BODY_FADED end
    if off >= nearest then return atNearest + (steps.BODY_FADED - atNearest) * (off - nearest) / (within - nearest) end
    local share = math.max(off - nearestWithin, 0) / (nearest - nearestWithin)
    return fadedNearest + (atNearest - fadedNearest) * share
end

-- The square's crate and bench, which stand where they were last left and never walk on.
steps.PROPS = { [20101] = true, [20102] = true }

-- Waits while `held()` finds something in a picture's way, a few frames at a time: true once it finds nothing. What it
-- still finds after a whole `seconds` of real time is named in the log by `says(found)`, and the wait gives up: false.
local function waitWhile(held, seconds, says)
    local since = Time.RealNow
    while true do
        local found = held()
        if not found then return true end
        if Time.RealNow - since > seconds then
            print(says(found))
            return false
        end
        Run.WaitFrames(5)
    end
end

-- For a picture framed on the unit `subject`: waits until no other unit that shows stands on the screen at three
-- quarters of its distance from the lens or nearer, where a passer-by's body, a third again as tall as the subject's
-- or more, would fill the foreground; a villager or a bot walking a round moves on. The crate and the bench are left
-- out, and `keep(unit)`, if given, names other units that may stand there. A unit that stays there a whole AWHILE is
-- named in the log and the picture is taken all the same: it is there to be looked at.
function steps.LensClear(subject, keep)
    local lens = CameraManager.Instance().mCurrentCamera
    local function near()
        local depth, own = lens:WorldToScreenPoint(subject.Position).z, subject.Ident:ToString()
        for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
            if unit.Ident:ToString() ~= own and unit.ModelObject and unit.ModelObject.ActiveInHierarchy and
                not steps.PROPS[unit.ConfigId] and not (keep and keep(unit)) then
                -- Its feet or its middle, whichever shows, where its body is drawn: a villager that walks a circle
                -- turns its model about the circle's centre and leaves its own place where it was made.
                for _, up in ipairs { 0, 1 } do
                    local at = lens:WorldToScreenPoint(unit.ModelObject.Transform.Position + Vector3(0, up, 0))
                    if at.z > 0 and at.z < depth * 0.75 and at.x >= 0 and at.x <= Screen.Width and at.y >= 0 and
                        at.y <= Screen.Height then
                        return unit
                    end
                end
            end
        end
    end
    return waitWhile(near, steps.AWHILE,
                     function(unit) return ("the unit %s stays before the lens"):format(tostring(unit.ConfigId)) end)
end

-- A player that leaves once it has seen something must not leave before the other player has seen it too: the other,
-- if loaded, may hear of the last change and of the leave in one frame. The other tells it by a private line, and it
-- waits to be told.
local WHISPER = 3

function steps.Tell(other, text) ChatSend(WHISPER, text, other) end

function steps.WasTold(other, text)
    for _, line in pairs(ChatDataprovider.ChannelList(WHISPER)) do
        if line.name == other and line.text == text then return true end
    end
    return false
end

function steps.WaitToBeTold(other, text, what, seconds)
    Run.WaitUntil(function() return steps.WasTold(other, text) end, seconds or steps.AWHILE, what)
end

-- Tells the other player a place on the ground, `at`, as a line that `what` begins, to the centimetre.
function steps.TellPlace(other, what, at) steps.Tell(other, ("%s %.2f %.2f"):format(what, at.x, at.z)) end

-- The place on the ground in the last line `what` that the other told (steps.TellPlace), or nil.
function steps.ToldPlace(other, what)
    local told
    for _, line in pairs(ChatDataprovider.ChannelList(WHISPER)) do
        if line.name == other then
            local x, z = line.text:match("^" .. what .. " (%-?[%d.]+) (%-?[%d.]+)$")
            if x then told = Vector3(tonumber(x), 0, tonumber(z)) end
        end
    end
    return told
end

-- Waits for the other to tell a place in a line `what` (steps.ToldPlace), and gives it.
function steps.WaitToBeToldPlace(other, what, waited)
    return Run.WaitUntil(function() return steps.ToldPlace(other, what) end, steps.AWHILE, waited)
end

-- The cell of the chat box whose text holds `line`, or nil.
function steps.ChatBoxCell(line)
    local view = GUIManager.Instance():GetView("ChatPanel")
    local box = view and view.Object:GetComponent("ChatPanel")
    if not box then return nil end
    for _, cell in pairs(box.ChatItems) do
        if cell:GetTextContentValue():find(line, 1, true) then return cell end
    end
    return nil
end

-- The intro film plays over the login screen on the first start of a run, and takes every click until it ends.
function steps.AfterTheIntro()
    Run.WaitFrames(2)
    Run.WaitUntil(function() return not SceneObject.Find("FullScreenMovie") end, 30, "the intro film to end")
end

-- With a name, the player signs in under it; without one, as the device's guest. Ends with the click that enters
-- the village.
function steps.ToTheVillage(name)
    Run.Find("LoginPanel", 60)
    steps.AfterTheIntro()
    Run.WaitFrames(2)
    -- The screen offers the last name signed in with; the road signs in with the one that it was given.
    Run.Find("LoginPanel/Name"):GetComponent("InputField").Text = ""
    if name then
        Run.Click("LoginPanel/Name")
        Run.Type(name)
    end
    Run.Click("LoginPanel/Enter")

    Run.Find("LoginRolePanel", steps.AWHILE)
    Run.WaitFrames(2)
    if NetManager.Instance().GameRecv:GetRoleCount() == 0 then
        Run.Click("LoginRolePanel/Side/Create")
        Run.WaitUntil(function() return NetManager.Instance().GameRecv:GetRoleCount() > 0 end, steps.AWHILE,
            "the new ninja")
        Run.WaitFrames(2)
    end
    Run.Click("LoginRolePanel/Side/Enter")
end

-- The same, and on until the village is shown.
function steps.IntoTheVillage(name)
    steps.ToTheVillage(name)
    Run.Find("JoyStickPanel", steps.AWHILE)
    Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, steps.AWHILE,
        "the loading screen to close")
end

-- The login screen, past the intro film, and the click that signs in as the device's guest.
function steps.SignIn()
    Run.Find("LoginPanel", 60)
    steps.AfterTheIntro()
    Run.WaitFrames(2)
    Run.Click("LoginPanel/Enter")
end

-- Waits for the notice over the panels to say `text`, for up to `seconds` (30 by default).
-- The notice shows the text whole: its lines fit in the label, and the label in the bar.
function steps.ExpectNotice(text, seconds)
    Run.WaitUntil(function()
        local notice = SceneObject.Find("UIRoot/CanvasExtend/Notice")
        local label = notice and notice.Transform:Find("Text").Object:GetComponent("TextLabel")
        return label and label.Text == text and label.PreferredHeight <= label.Rectangle.SizeDelta.y
            and label.Rectangle.SizeDelta.y <= notice:GetComponent("Image").Rectangle.SizeDelta.y
    end, seconds or 30, "the notice \"" .. text .. "\", whole")
end

-- The objects of the client's copy of the scene that `holds`, each with its unit, nil until the client has made it.
function steps.SceneObjects(holds)
    local client = NetManager.Instance().GameClient
    local list = VarList.GetVarList()
    client:GetCurrentScene():GetSceneObjList(list, list)
    local found = {}
    for index = 0, list:GetCount() - 1 do
        local ident = list:GetObject(index)
        local object = client:GetSceneObj(ident)
        if object and holds(object) then
            found[#found + 1] = { unit = UnitObjectManager.Instance():FindUnitObject(ident), object = object }
        end
    end
    list:Collect()
    return found
end

-- The same among the players.
function steps.Players(holds)
    return steps.SceneObjects(function(object) return object:QueryPropInt("Type") == PLAYER and holds(object) end)
end

-- The unit and the object of the player of that name, while the client has one.
function steps.Player(name)
    local found = steps.Players(function(object) return object:QueryPropString("Name") == name end)[1]
    if found then return found.unit, found.object end
end

-- The number prop `prop` of the player of that name, or -1 while the client has no object of his. The object is
-- looked up each time: the client may make it anew meanwhile.
function steps.PlayerProp(name, prop)
    local _, object = steps.Player(name)
    return object and object:QueryPropInt64(prop) or -1
end

-- Waits for the client to have the player of that name, and returns his "RGuid".
function steps.WaitForPlayer(name)
    Run.WaitUntil(function() return steps.PlayerProp(name, "RGuid") > 0 end, steps.AWHILE, "the other player")
    return steps.PlayerProp(name, "RGuid")
end

-- Waits for the client to show the player of that name, his unit with its model, and returns his object.
function steps.WaitForShownPlayer(name)
    return Run.WaitUntil(function()
        local unit, object = steps.Player(name)
        return unit ~= nil and unit.ModelObject and object
    end, steps.AWHILE, "the other player")
end

-- Brings the player `name` into the village and waits for the client to have the player `other` there. Returns his
-- own unit, his "RGuid" and the other's.
-- Takes up Elder Haru's first quest at once, as a new player does from the tracker: once the village's grid is in and
-- the quest is on offer, runs it, answers the elder's talk, and waits until the quest is held at its first step, the
-- three kills, and the talk has closed.
-- Elder Haru's first quest and the elder, by their rows; the quest tracker's cell of the quest that stands first in it.
steps.ELDERS_QUEST, steps.ELDER = 2001, 20001
steps.TRACKER_CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"

-- Whether the tracker's cell wears the gold frame of the quest being run: it stands there while its quest is run, and
-- is parked shrunk to nothing elsewhere.
function steps.TrackerFramed()
    local frame = SceneObject.Find(steps.TRACKER_CELL .. "/BG/ExcuteTask")
    return frame ~= nil and frame.Transform.LocalScale.x > 0
end

-- Taps the tracker's cell once more after its walk ended short: the cell wears the frame again, the walk takes the
-- player (`role`) to Elder Haru (`elder`), and the talk opens within `near` metres of him.
function steps.ElderTalksAfterTheTrackerWalksAgain(role, elder, near)
    local views = GUIManager.Instance()
    Run.Click(steps.TRACKER_CELL)
    Run.WaitUntil(steps.TrackerFramed, steps.AWHILE, "the frame of the quest run again")
    Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the elder's talk after the walk")
    local off = steps.Flat(role.Position, elder.Position)
    assert(off <= near, ("the elder's talk opened %.2f m from him"):format(off))
    print(("the tracker's walk asked again opened the elder's talk %.2f m from him"):format(off))
end

-- Waits for the village's walkable grid and for Elder Haru's first quest to stand on offer.
local function eldersQuestOnOffer()
    local grid = WalkableDataManager.Instance()
    Run.WaitUntil(function() return grid.DataWidth == 80 and #grid.MainWalkMarker > 0 end, steps.AWHILE, "the grid")
    Run.WaitUntil(function() return QuestData.GetOneCanAcceptByID(steps.ELDERS_QUEST) ~= nil end, steps.AWHILE,
                  "the elder's quest on offer")
end

-- A new player `name` in the village with Elder Haru's quest on offer and its cell in the quest tracker, a tap on
-- which walks him to the elder: gives the player's unit and the elder's.
function steps.BeforeTheEldersQuest(name)
    steps.IntoTheVillage(name)
    eldersQuestOnOffer()
    Run.Find(steps.TRACKER_CELL, steps.AWHILE)
    return steps.Role(), steps.ShownUnit(steps.ELDER, "the elder")
end

function steps.TakeUpTheEldersQuest()
    local QUEST, KILLS, DOING = steps.ELDERS_QUEST, 200101, 1
    eldersQuestOnOffer()
    QuestManager.Instance():ExcutTask(QuestData.GetOneCanAcceptByID(QUEST))
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE,
                  "the elder's talk")
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function()
        local held = QuestData.GetOneServerData(QUEST)
        return held and held.taskState == DOING and held.subTaskId == KILLS
    end, steps.AWHILE, "the quest taken up")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, steps.AWHILE,
                  "the talk to close")
end

-- Elder Haru's second quest, to the shrine, and the player's row of it.
steps.SHRINE_QUEST = 2002
function steps.ShrinesQuest() return QuestData.GetOneServerData(steps.SHRINE_QUEST) end

-- Takes up the shrine's quest, on offer: runs it, answers the elder's talk, and waits until it is held and the talk
-- has closed.
function steps.TakeUpTheShrinesQuest()
    QuestManager.Instance():ExcutTask(QuestData.GetOneCanAcceptByID(steps.SHRINE_QUEST))
    Run.WaitUntil(function() return GUIManager.Instance():InShow("TalkDialogPanel") end, steps.AWHILE,
                  "the elder's talk of the shrine")
    Run.Click("TalkDialogPanel/Band/Answer")
    Run.WaitUntil(function() return steps.ShrinesQuest() and steps.ShrinesQuest().taskState == 1 end, steps.AWHILE,
                  "the shrine's quest taken up")
    Run.WaitUntil(function() return not GUIManager.Instance():HasView("TalkDialogPanel") end, steps.AWHILE,
                  "the talk to close")
end

-- Two players beside each other, each with a quest to walk to, tap the tracker's cell within a moment of each other
-- (`first` as soon as the other is ready, the other as soon as he hears it), and are walked to the place `at` that
-- it names. Once both stand within `near` metres of it as this client sees them, this one no longer walking and the
-- other's mirror clear of his body by more than `mirror` (the slack of a mirror that stands), with the conditions that
-- `also(other's unit)` adds, if given, and a step aside that the other's stand starts has ended, each tells where he
-- stands and takes a picture of the two (`shot`); the two must stand `apart` metres apart, by where each says he
-- stands. Returns then, before the two part. Conditions are {what, holds}; a wait for them in vain says which stayed
-- false, and how the other's mirror is told to move.
local READY, GO, STANDS = "ready", "go", "stands at"

local function allHold(conditions)
    for _, condition in ipairs(conditions) do
        if not condition[2] then return false end
    end
    return true
end

local function falseOnes(conditions)
    local names = {}
    for _, condition in ipairs(conditions) do
        if not condition[2] then names[#names + 1] = condition[1] end
    end
    return #names > 0 and table.concat(names, "; ") or "none"
end

local function together(t, role)
    local unit = steps.Player(t.other)
    local conditions = t.also and t.also(unit) or {}
    local function near(position) return steps.Flat(position, t.at) < t.near end
    local function off(position) return ("%.2f m"):format(steps.Flat(position, t.at)) end
    conditions[#conditions + 1] = { "this player stands", not role.IsFindingPath }
    conditions[#conditions + 1] = { ("this player by %s (%s)"):format(t.place, off(role.Position)),
                                    near(role.Position) }
    local seen = unit and off(unit.Position) or "none"
    conditions[#conditions + 1] = { ("the other seen by %s (%s)"):format(t.place, seen), unit and near(unit.Position) }
    conditions[#conditions + 1] = { "the other seen standing",
                                    unit and not role.MoveComponent:WalkerNear(unit.Position, t.mirror) }
    return conditions
end

function steps.WalkTogetherFromTheTracker(t)
    local role, other = steps.Role(), t.other
    if t.first then
        steps.WaitToBeTold(other, READY, "the other to have the quest")
        steps.Tell(other, GO)
    else
        steps.Tell(other, READY)
        steps.WaitToBeTold(other, GO, "the other to tap")
    end
    local cell = Run.Find(steps.TRACKER_CELL, steps.AWHILE)
    Run.WaitUntil(function() return cell.ActiveInHierarchy end, steps.AWHILE, "the quest's cell")
    Run.Click(steps.TRACKER_CELL)
    Run.WaitUntil(function() return role.IsFindingPath end, steps.AWHILE, "the walk to " .. t.place)
    local ok, failed = pcall(Run.WaitUntil, function() return allHold(together(t, role)) end, steps.AWHILE,
        "both to stand by " .. t.place)
    if not ok then
        local unit, object = steps.Player(other)
        print(("%s at %.2f, %.2f, %.2f m from %s, sees %s %.2f m from it; false: %s"):format(t.name, role.Position.x,
            role.Position.z, steps.Flat(role.Position, t.at), t.place, other,
            unit and steps.Flat(unit.Position, t.at) or -1, falseOnes(together(t, role))))
        if unit and object then
            print(("%s's mirror at %.2f, %.2f, %s, is told mode %d to %.2f, %.2f"):format(other, unit.Position.x,
                unit.Position.z, unit.IsMoving and "moving" or "not moving", object:GetMode(), object:GetDestX(),
                object:GetDestZ()))
        end
        error(("%s: false: %s"):format(failed, falseOnes(together(t, role))))
    end
    Run.WaitSeconds(2)
    Run.WaitUntil(function() return not role.IsFindingPath end, steps.AWHILE, "the player to stand")
    steps.TellPlace(other, STANDS, role.Position)
    local told = steps.WaitToBeToldPlace(other, STANDS, "the other to say where he stands")
    local apart = steps.Flat(role.Position, told)
    print(("%s stands at %.2f, %.2f, %.2f m from %s and %.2f m from where %s says he stands, %.2f m from him"
        .. " as this client draws him"):format(t.name, role.Position.x, role.Position.z,
        steps.Flat(role.Position, t.at), t.place, apart, other, steps.Flat(role.Position, steps.Player(other).Position)))
    Run.WaitFrames(5)
    steps.Screenshot(t.shot)
    return apart
end

-- After WalkTogetherFromTheTracker and its checks: each tells the other he has looked, and the first waits for the
-- other to leave before he quits.
function steps.PartAfterLooking(other, first)
    local SEEN = "seen"
    steps.Tell(other, SEEN)
    steps.WaitToBeTold(other, SEEN, "the other to have looked")
    if first then Run.WaitUntil(function() return not steps.Player(other) end, 2 * steps.AWHILE, "the other to leave") end
    Run.Quit(0)
end

function steps.IntoTheVillageWith(name, other)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    return role, role.DataObject:QueryPropInt64("RGuid"), steps.WaitForPlayer(other)
end

-- Whether the object at `path` is there and shown.
function steps.Shown(path)
    local part = SceneObject.Find(path)
    return part ~= nil and part.ActiveInHierarchy
end

-- Waits for the unit of the NPC of that row of the npc table to have its model, and returns it.
function steps.ShownUnit(configId, what)
    local units = UnitObjectManager.Instance()
    return Run.WaitUntil(function()
        local unit = units:FindUnitObjectByConfigId(configId)
        return unit and unit.ModelObject and unit
    end, steps.AWHILE, what)
end

-- What a tap at the screen point `at` meets, as the game's pick sees it: the topmost of the open screen's parts there
-- (its pad where no panel lies over the world), and the NPC whose collider the lens's ray meets nearest; either may be
-- nil.
function steps.UnderTap(lens, at)
    local top = PointerSystem.RaycastAll(at)[1]
    local nearest, distance = nil, math.huge
    for _, hit in ipairs(Physics.RaycastAll(lens:ScreenPointToRay(at), 100)) do
        local object = hit.collider and hit.collider.Object
        local parent = object and object.Tag == "NPC" and object.Transform.Parent
        local npc = parent and parent.Object:GetComponent("NpcObject")
        if npc and hit.distance < distance then nearest, distance = npc, hit.distance end
    end
    return top, nearest
end

-- The nearest of the meadow's boars that stands, and how far it is from the unit `from`; nothing once all are down.
function steps.NearestBoar(from)
    local units = UnitObjectManager.Instance()
    local best, distance
    for id = FIRST_BOAR, LAST_BOAR do
        local unit = units:FindUnitObjectByConfigId(id)
        if unit and not unit.IsDead then
            local d = Vector3.Distance(unit.Transform.Position, from.Transform.Position)
            if not distance or d < distance then best, distance = unit, d end
        end
    end
    return best, distance
end

-- Takes up Elder Haru's first quest (steps.TakeUpTheEldersQuest) and walks the player by a route to `at` at the
-- meadow's edge, sent once, as the tracker sends him, waiting while he draws nearer (steps.Approach). Gives the
-- player's unit, as a stand-in (steps.Role).
function steps.OnTheEldersQuestToTheMeadow(at)
    steps.TakeUpTheEldersQuest()
    local role = steps.Role()
    FindPathManager.Instance():FindPathByLua(5, 0, at, 0, nil, nil, "", false, ObjID(), true)
    steps.Approach(function() return steps.Flat(role.Transform.Position, at) end,
        function() return not role.IsFindingPath end, "the walk to the meadow")
    return role
end

-- Fights the meadow's boars with J held, as a player keeps striking them, until `done()` holds, and walks the player
-- `role` up to the west side of the nearest boar that stands wherever none is within reach; J is still held at the
-- end. With `seconds`, the fight fails once it has lasted that long, as a wait for `what`. `each()`, if given, is
-- called in every frame of it, for a script that keeps watch meanwhile.
function steps.FightTheBoarsUntil(role, done, what, seconds, each)
    Run.KeyDown(Key.J)
    local started = Time.RealNow
    while not done() do
        if seconds and Time.RealNow - started > seconds then error("waited in vain for " .. what) end
        if each then each() end
        local boar, distance = steps.NearestBoar(role)
        if boar and distance > 2.5 and not role.IsFindingPath then
            local at = boar.Transform.Position
            FindPathManager.Instance():FindPathByLua(5, 0, Vector3(at.x - 1.2, 0, at.z), 0, nil, nil, "", false,
                ObjID(), true)
        end
        Run.WaitFrames(1)
    end
end

-- A fallen monster's coins are picked up by themselves 10 s after they appear, on the real clock, which a client
-- slowed to a few frames a second spends on a few frames, and a coin flies to a player near it only after 3 s of the
-- game's clock. A script that pictures coins takes that pick-up away from each coin that lies, in every frame from
-- the fall on, and picks up what is left itself once done (`steps.PickUpDrops`).
function steps.KeepDrops()
    local timers = TimerManager.Instance()
    for _, coin in ipairs(ItemPickUpManager.Instance().StaticList) do
        if not coin.bPickup then timers:RemoveTimer(coin.thisID, true) end
    end
end

-- Picks up every coin that still lies, as its timer would have; one in flight is picked up as it arrives.
function steps.PickUpDrops()
    for _, coin in ipairs(ItemPickUpManager.Instance().StaticList) do
        local flight = coin.Object:GetComponent("FlyToRole")
        if not coin.bPickup and not (flight and flight.Enabled) then coin:OnBattleOver(nil) end
    end
end

-- Waits for the part of the tracker's team page at `path` to show. A new team turns the tracker to its team tab, and
-- a tap on the tab that is on opens the teams window instead, so the tab is tapped only if the tracker has not turned.
function steps.OnTheTeamPage(path, seconds, what)
    local function onTeamTab()
        local mark = SceneObject.Find(TRACKER_TABS .. "Army/Select")
        return mark and mark.ActiveSelf
    end
    if not pcall(Run.WaitUntil, onTeamTab, 5, "the team tab") then Run.Click(TRACKER_TABS .. "Army") end
    Run.WaitUntil(function()
        local part = SceneObject.Find(path)
        return onTeamTab() and part and part.ActiveInHierarchy
    end, seconds, what)
end

-- Forms a team, and waits `seconds` (steps.AWHILE unless given) for a second player to join it.
function steps.FormTeamOfTwo(seconds, what)
    TeamDataProvider.CreateGroup(1)
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, seconds or steps.AWHILE,
        what or "a team of two")
end

-- Joins the team of the player of that name, whose "RGuid" is `guid`, once the client sees him lead one, and waits
-- for the team of two.
function steps.JoinTeamOf(name, guid)
    Run.WaitUntil(function() return steps.PlayerProp(name, "LeaderID") == guid end, steps.AWHILE, "the other to lead")
    GameCommand.SendCustom(TEAM, { JOIN, guid })
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, steps.AWHILE, "a team of two")
end

-- A member's walk after its leader, as a follow or a call to gather walks it: `leader()` and `member()` give their
-- units, nil while the client has none (looked up each time: the client may make one anew meanwhile). Returns where
-- the member stands now, and a check that it has since walked more than `walk` - 1 metres from there and stands within
-- `near` metres of the leader.
function steps.WalkAfter(leader, member, walk, near)
    local start = member().Transform.Position
    return start, function()
        local from, to = member(), leader()
        if not from or not to then return false end
        local at = from.Transform.Position
        return steps.Flat(at, start) > walk - 1 and steps.Flat(at, to.Transform.Position) < near
    end
end

-- Forms a team of two with a second player: a second ./play on tour_mate.lua, which this starts, joins the team that
-- the player forms here, and quits once it ends (steps.EndTeam). Waits for the tracker's team page to show. The mate's
-- log is build/tour/mate.log. The mate is another player with a data folder of his own, though DATA names the
-- player's.
-- A second client that starts cold beside a loaded machine's other work may take minutes to come the road into the
-- village: the wait for it to join lasts as long as its log grows, and fails once a whole AWHILE passes without a
-- new line there.
function steps.TeamWithMate()
    local log = "build/tour/mate.log"
    os.execute(("env -u DATA TOUR_LEADER='%s' ./play --offscreen --script %stour_mate.lua >%s 2>&1 &")
        :format(GlobalData.RoleName:gsub("'", ""), HERE, log))
    TeamDataProvider.CreateGroup(1)
    local function logged()
        local file = io.open(log)
        if not file then return 0 end
        local size = file:seek("end")
        file:close()
        return size
    end
    local seen, since = logged(), Time.RealNow
    while TeamDataProvider.GetTeamNum() ~= 2 do
        local now = logged()
        if now ~= seen then seen, since = now, Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            error(("waited in vain for the mate to join the team: its log (%s) has not grown for %d s")
                :format(log, steps.AWHILE))
        end
        Run.WaitFrames(1)
    end
    steps.OnTheTeamPage(TEAM_MEMBERS, 30, "the team's page")
end

-- Leaves the team, and waits for it to end.
function steps.EndTeam()
    TeamDataProvider.ExitGroup()
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, 60, "the team to end")
end

-- What the login screen says under its button.
function steps.LoginMessage()
    local message = SceneObject.Find("LoginPanel/Message")
    return message and message:GetComponent("TextLabel").Text
end

-- Sent back to the login screen: the line under its button says why, and no notice says it, neither over the loading
-- nor with the line, so that the player reads it once. Called as soon as the client gives up.
function steps.ExpectLoginReason(text)
    local function noticeSaysIt()
        local notice = SceneObject.Find("UIRoot/CanvasExtend/Notice")
        local label = notice and notice.Transform:Find("Text").Object:GetComponent("TextLabel")
        return notice and notice.ActiveSelf and label.Text == text
    end
    Run.WaitUntil(function()
        if noticeSaysIt() then error("the notice says it too: " .. text) end
        return steps.LoginMessage() == text
    end, steps.AWHILE, "the login screen to say " .. text)
    Run.WaitFrames(2)
    if noticeSaysIt() then error("the notice says it too: " .. text) end
end


-- For a picture of the main screen taken where villagers walk their rounds near the player: waits until no shown
-- plate's name stands under the quest tracker or within PLATE_GAP pixels (of a 1280 wide screen) of another plate's
-- name, as a villager whose round passes behind the player brings his plate onto the player's; he walks on. A plate
-- that stays so for a whole PLATES_APART_SECONDS of real time (or `seconds`, if given; 0 only looks), as a standing
-- villager's may, is named in the log and the picture is taken all the same: it is there to be looked at.
local PLATE_GAP, PLATES_APART_SECONDS = 16, 30
-- The left panel's block as it shows: its tabs and the tracker's shown cells, whose viewport reaches far below them,
-- transparent, where a plate reads whole.
local SHORTCUT = "MainLeftPanel/content/LT/ShortCut"
local SHOWN_PARTS = { SHORTCUT .. "/SCLeft", SHORTCUT .. "/SCRight/Task/Band",
                      SHORTCUT .. "/SCRight/Task/TaskView/_Viewport/Content" }
function steps.ShownTrackerBox(ui)
    local block = steps.ScreenBox(Run.Find(SHORTCUT).Transform, ui)
    local bottom = block[4]
    for _, path in ipairs(SHOWN_PARTS) do
        local part = SceneObject.Find(path)
        for index = 0, part and part.Transform.ChildCount - 1 or -1 do
            local child = part.Transform:GetChild(index)
            if child.Object.ActiveSelf then bottom = math.min(bottom, steps.ScreenBox(child, ui)[2]) end
        end
    end
    block[2] = bottom
    return block
end
-- Why the plates crowd the picture now: a name under the tracker or by another's, or nil while none does.
function steps.CrowdedPlates()
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local block = steps.ShownTrackerBox(ui)
    local gap = PLATE_GAP * Screen.Width / 1280
    local found = {}
    for _, plate in pairs(HUDManager.Instance().SortHUDs) do
        -- A plate faded out whole, as one whose unit stands behind a nearer body, shows none of its lines.
        local group = plate.Object:GetComponent("CanvasGroup")
        local faded = group ~= nil and group.Alpha == 0
        for _, label in pairs(faded and {} or plate.Object:GetComponentsInChildren("TextLabel")) do
            -- A plate hidden, as one that gives way to another put over its unit, keeps its labels.
            if label.PreferredWidth > 0 and label.Object.ActiveInHierarchy then
                local box = steps.ScreenBox(label.Transform, ui)
                local cut = (box[3] - box[1]) * (1 - label.PreferredWidth / label.Transform.LocalRect.width) / 2
                box[1], box[3] = box[1] + math.max(cut, 0), box[3] - math.max(cut, 0)
                found[#found + 1] = { plate = plate, box = box, text = label.Text }
            end
        end
    end
    local function meet(a, b, by)
        return a[1] - by < b[3] and b[1] - by < a[3] and a[2] - by < b[4] and b[2] - by < a[4]
    end
    for index, one in ipairs(found) do
        if meet(one.box, block, 0) then return one.text .. " under the quest tracker" end
        for other = index + 1, #found do
            if found[other].plate ~= one.plate and meet(one.box, found[other].box, gap) then
                return one.text .. " beside " .. found[other].text
            end
        end
    end
end
function steps.PlatesApart(seconds)
    if seconds == 0 then return not steps.CrowdedPlates() end
    return waitWhile(steps.CrowdedPlates, seconds or PLATES_APART_SECONDS,
                     function(why) return "the plates stay together: " .. why end)
end


-- For a picture of the village: waits until no walking villager's or player's body stands across the screen's left
-- or right edge, cut there; one on his round walks on. The crate and the bench are left out. A body that stays so for
-- a whole PLATES_APART_SECONDS of real time (or `seconds`; 0 only looks) is named in the log and the picture is taken
-- all the same.
local BODY_HALF_WIDTH = 0.4
-- The unit whose body stands cut at the screen's edge now, or nil.
function steps.CutBody()
    local lens = CameraManager.Instance().mCurrentCamera
    local side = lens.Transform.Right
    for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
        local model = unit.ModelObject
        if model and model.ActiveInHierarchy and not steps.PROPS[unit.ConfigId] then
            local middle = model.Transform.Position + Vector3(0, 1, 0)
            local left = lens:WorldToScreenPoint(middle - side * BODY_HALF_WIDTH)
            local right = lens:WorldToScreenPoint(middle + side * BODY_HALF_WIDTH)
            if left.z > 0 and right.z > 0 and left.y >= 0 and left.y <= Screen.Height then
                local low, high = math.min(left.x, right.x), math.max(left.x, right.x)
                if (low < 0 and high > 0) or (low < Screen.Width and high > Screen.Width) then return unit end
            end
        end
    end
end
function steps.BodiesWhole(seconds)
    if seconds == 0 then return not steps.CutBody() end
    return waitWhile(steps.CutBody, seconds or PLATES_APART_SECONDS, function(unit)
        return ("the unit %s stays cut at the screen's edge"):format(tostring(unit.ConfigId))
    end)
end

-- A plate that would lie even partly under the left panel's block hides whole, labels and all, so that the waits
-- above, which read the labels, never see it: for a picture of the village, waits until no walking villager's or
-- player's head stands where its name would reach under the block as it shows, a name's half width to either side of
-- the head and a little over it; one on his round walks on. Only the walkers count, the other players and the
-- villagers of WALKERS: what stands where it was put (the elder, the farmer, the statue, the props) would hold the
-- wait at a heading that has it by the block, and the player's own plate never hides. A head that stays there for a
-- whole PLATES_APART_SECONDS of real time (or `seconds`; 0 only looks) is named in the log and the picture is taken
-- all the same.
local NAME_HALF_WIDTH, NAME_OVER_HEAD, HEAD_HEIGHT = 60, 40, 1.9
-- Smith Tetsu, Apprentice Kenta and Watchman Goro, by their rows of the npc table.
local WALKERS = { [20002] = true, [20012] = true, [20013] = true }
-- The walker whose name would reach under the block now, or nil.
function steps.HeadUnderTracker()
    local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
    local lens = CameraManager.Instance().mCurrentCamera
    local block = steps.ShownTrackerBox(ui)
    local own = UnitObjectManager.Instance().mRoleObject
    local half, over = NAME_HALF_WIDTH * Screen.Width / 1280, NAME_OVER_HEAD * Screen.Height / 720
    for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
        local model = unit.ModelObject
        local data = unit.DataObject
        local walks = WALKERS[unit.ConfigId] or (data and data:QueryPropInt("Type") == PLAYER)
        if unit ~= own and walks and model and model.ActiveInHierarchy then
            local head = lens:WorldToScreenPoint(model.Transform.Position + Vector3(0, HEAD_HEIGHT, 0))
            if head.z > 0 and head.x - half < block[3] and block[1] < head.x + half and head.y < block[4]
                and block[2] < head.y + over then
                return unit
            end
        end
    end
end
function steps.HeadsClearOfTracker(seconds)
    if seconds == 0 then return not steps.HeadUnderTracker() end
    return waitWhile(steps.HeadUnderTracker, seconds or PLATES_APART_SECONDS, function(unit)
        return ("the unit %s stays with its name under the quest tracker"):format(tostring(unit.ConfigId))
    end)
end

-- How far over a walker's feet the box of its body reaches, in metres: over the head and its hat.
local BODY_TALL = 2.1
-- The box that a unit's body takes in the picture that `lens` takes, in pixels from the lower left: from its feet to
-- just over its head, and a fifth of that height to either side; none while it stands behind the lens.
function steps.BodyBox(unit, lens)
    local at = unit.ModelObject.Transform.Position
    local feet, head = lens:WorldToScreenPoint(at), lens:WorldToScreenPoint(at + Vector3(0, BODY_TALL, 0))
    if feet.z <= 0 or head.z <= 0 then return nil end
    local low, high = math.min(feet.y, head.y), math.max(feet.y, head.y)
    local half = (high - low) / 5
    return { math.min(feet.x, head.x) - half, low, math.max(feet.x, head.x) + half, high }
end

-- The fight buttons' corner of the screen, in the same pixels.
function steps.FightButtonsBox() return { Screen.Width * 0.69, 0, Screen.Width, Screen.Height * 0.36 } end

-- A walking villager or another player whose body lies over one of `boxes`, or over the player's own body, in the
-- picture that the game camera takes now; nil while none does.
function steps.BodyOver(boxes)
    local lens = CameraManager.Instance().mCurrentCamera
    local own = UnitObjectManager.Instance().mRoleObject
    local over = { table.unpack(boxes) }
    over[#over + 1] = own and own.ModelObject and steps.BodyBox(own, lens) or nil
    for _, unit in pairs(UnitObjectManager.Instance().UnitObjects) do
        local model, data = unit.ModelObject, unit.DataObject
        local walks = WALKERS[unit.ConfigId] or (data and data:QueryPropInt("Type") == PLAYER)
        if unit ~= own and walks and model and model.ActiveInHierarchy then
            local box = steps.BodyBox(unit, lens)
            for _, other in ipairs(box and over or {}) do
                if box[1] < other[3] and other[1] < box[3] and box[2] < other[4] and other[2] < box[4] then
                    return unit
                end
            end
        end
    end
end

-- Who a unit is and where it stands, for a line of the log.
local function whereIs(unit)
    local data, at = unit.DataObject, unit.ModelObject and unit.ModelObject.Transform.Position or unit.Position
    local name = data and data:QueryPropString("Name") or ""
    return ("%s %s at (%.2f, %.2f)"):format(tostring(unit.ConfigId), name, at.x, at.z)
end

-- For the picture `name` of the village where a walker's round reaches both under the quest tracker and across the
-- screen's edge: waits until, in one frame, every plate stands clear (steps.PlatesApart, steps.HeadsClearOfTracker)
-- and every body whole (steps.BodiesWhole), for a whole PLATES_APART_SECONDS at most; then the picture is taken all
-- the same, and the log names the picture, what crowds it, and where the player stands and looks.
function steps.ViewClear(name)
    local first
    local function crowded()
        first = first or steps.CrowdedPlates() or steps.HeadUnderTracker() and whereIs(steps.HeadUnderTracker())
            or steps.CutBody() and whereIs(steps.CutBody())
        local plates = steps.CrowdedPlates()
        if plates then return "a plate under the tracker or on another: " .. plates end
        local head = steps.HeadUnderTracker()
        if head then return "a name under the tracker: " .. whereIs(head) end
        local body = steps.CutBody()
        if body then return "a body cut at the screen's edge: " .. whereIs(body) end
    end
    local since = Time.RealNow
    local clear = waitWhile(crowded, PLATES_APART_SECONDS, function(why)
        local role = UnitObjectManager.Instance().mRoleObject
        local at = role and role.Position or Vector3(0, 0, 0)
        return ("%s: the view stays crowded: %s; the player at (%.2f, %.2f), the camera along %.0f"):format(name, why,
            at.x, at.z, steps.CameraHeading())
    end)
    if os.getenv("TOUR_TRACE") then
        local role = UnitObjectManager.Instance().mRoleObject
        print(("trace %s: clear %s after %.1f s (first %s); the player at (%.2f, %.2f), the camera along %.0f")
            :format(name, tostring(clear), Time.RealNow - since, tostring(first), role.Position.x, role.Position.z,
            steps.CameraHeading()))
    end
    return clear
end

-- For a picture meant by day: a village that the server's clock has turned to dusk or night is made day at once
-- (which the chat box tells as a dawn), and the picture waits, for half a minute at most, for the client to show it.
-- Nothing happens outside the village's scenes, or while it is day.
local DAY_SECONDS = 30
function steps.ByDay()
    local dayNight = WeatherManager.Instance().DayNight
    if not dayNight or not UnitObjectManager.Instance().mRoleObject or dayNight.blend < 0.01 then return true end
    if not Run.Dev("time?to=day&fade=0") then return false end
    local shown = pcall(Run.WaitUntil, function() return dayNight.blend < 0.01 end, DAY_SECONDS, "the day")
    if not shown then print("the village stays dark for the picture") end
    return shown
end

return steps
