-- One player embraces another in the village square, as both see it; embrace_*.lua give the names and the parts.
-- The holder asks for the embrace with H, the combat screen's lift key, while the other stands within its reach
-- (custom 553 straight out from farther). The other lets the first offer lapse: its notice counts down the seconds in
-- which it can be taken, then says that it lapsed, and H then says so again and offers no lift back. The holder then
-- asks until the embrace starts, and the other takes it with H when it is asked. The notice of the offer, on either
-- screen, comes down as the lift happens. Once lifted, the holder, once the other has told it that it sees the embrace, walks off with
-- the other in its arms and stands; the one held gets up out of it with the combat screen's get-up button once it has
-- been carried a metre, both see the pair part, and the one held leaves once the holder has told it so, then the
-- holder once it has gone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local PLAY_ACTION, SET, ASKED, EMBRACE = 553, 0, 2, 13
-- Seconds between two asks, while the other may not listen yet; metres of the holder's walk, more than the metre that
-- the one held waits to be carried.
local ASK_AGAIN, LEG = 5, 1.5
-- Metres within which H lifts the nearest player (the combat screen's script).
local LIFT_REACH = 3
-- Metres between the two centres once they have parted, at the least: a body's room, less what a mirror may lag; and
-- off the line from the holder's camera through the holder, once it stands, where his back would hide the one let go.
local PARTED_ROOM, PARTED_IN_SIGHT = 0.75, 0.5
-- What the one held tells once it has seen the embrace, and the holder once it has seen the pair part; and what the
-- one held tells once it has seen the first offer, and once it has let it lapse.
local HELD, PARTED, OFFERED, LAPSED = "held", "parted", "offered", "lapsed"
-- Seconds that the holder stands before his camera may turn behind him, when the walk left its lens before his face;
-- and the degrees from its goal within which its turn has ended.
local TURN_AFTER_STANDING, TURNED_WITHIN = 0.5, 1

return function(name, other, holds)
    steps.IntoTheVillage(name)
    local units = UnitObjectManager.Instance()
    local role = units.mRoleObject

    local function otherUnit() return (steps.Player(other)) end
    local function same(a, b) return a and b and a.Ident:ToString() == b.Ident:ToString() end
    local function apart(a, b)
        local p, q = a.Transform.Position, b.Transform.Position
        return math.sqrt((p.x - q.x) ^ 2 + (p.z - q.z) ^ 2)
    end

    local asked = false
    if not holds then
        CustomSystem.RegistCustomCallback(PLAY_ACTION, function(args)
            if args:GetInt(2) == ASKED and args:GetInt(3) == EMBRACE then asked = true end
        end)
    end
    Run.WaitUntil(function()
        local unit = otherUnit()
        return unit and unit.ModelObject and unit.AnimatorComponent
    end, steps.AWHILE, "the other player")
    local holder, held
    if holds then holder, held = role, otherUnit() else holder, held = otherUnit(), role end

    -- Both stand in the embrace: the holder holds, the one held is linked to it and hangs at its chest, clinging.
    local function embraced()
        local link = held.linkObj
        return holder.mIsEmbrace and held.mIsBeEmbrace and link and same(link.target, holder) and
                   apart(held, holder) < 0.5 and holder.AnimatorComponent.isEmbraceMoveAIdle and
                   held.AnimatorComponent.isBEmbrace
    end
    local function parted()
        local link = held.linkObj
        return not holder.mIsEmbrace and not held.mIsBeEmbrace and not (link and link.linkState ~= 0) and
                   not holder.AnimatorComponent.isEmbraceAll and not held.AnimatorComponent.isBEmbraceAll
    end
    -- Degrees on the ground from +z towards +x, as steps.CameraHeading gives the camera's.
    local function heading(v) return math.deg(math.atan(v.x, v.z)) end
    -- The holder's camera turns behind him once he stands after a walk that left its lens before his face, and its
    -- line through him sweeps across the one let go on the way, who stands behind him for that moment only: the
    -- sight is checked once the camera stands, an AWHILE of real time at most, for a loaded client turns it in slow
    -- frames. It stands once he has stood long enough for such a turn to have begun, it has reached the rotation
    -- that it eases toward, and its lens has not moved since the last frame.
    local cameras = CameraManager.Instance()
    local lastLens = nil
    local function cameraStands()
        local lens = Camera.Main.Object.Transform.Position
        local still = lastLens and Vector3.Distance(lens, lastLens) < 1e-3
        lastLens = lens
        return still and cameras.mStoodSeconds > TURN_AFTER_STANDING and
                   Quaternion.Angle(cameras.mCameraQuaternion, cameras.mDesertRotate) < TURNED_WITHIN
    end
    -- Waits for the pair to part, and tells what still holds them if they do not.
    local function expectParted()
        local ok = pcall(Run.WaitUntil, parted, steps.AWHILE, "the pair to part")
        if ok then
            local room = apart(held, holder)
            if room < PARTED_ROOM then
                error(("the one let go stands %.2f m from his holder, inside him"):format(room))
            end
            if holds then
                Run.WaitUntil(cameraStands, steps.AWHILE, "the holder's camera to stand")
                local lens, at, him = Camera.Main.Object.Transform.Position, holder.Position, held.Position
                local dx, dz = at.x - lens.x, at.z - lens.z
                local off = math.abs((him.x - lens.x) * dz - (him.z - lens.z) * dx) / math.sqrt(dx * dx + dz * dz)
                local seen = ("camera heading %.0f, his facing %.0f, the other at %.0f from him, stood %.2f s"):format(
                    steps.CameraHeading(), heading(holder.Transform.Forward),
                    heading(Vector3(him.x - at.x, 0, him.z - at.z)), cameras.mStoodSeconds)
                if off < PARTED_IN_SIGHT then
                    error(("the one let go stands %.2f m off the camera's line through his holder, hidden by him (%s)")
                        :format(off, seen))
                end
                return print(("the pair has parted, %.2f m apart, %.2f m off the camera's line (%s)"):format(room,
                    off, seen))
            end
            return print(("the pair has parted, %.2f m apart"):format(room))
        end
        local link = held.linkObj
        error(("the pair has not parted: holds %s, held %s, link %s, holder's pose %s, held's pose %s"):format(
            tostring(holder.mIsEmbrace), tostring(held.mIsBeEmbrace), tostring(link and link.linkState),
            tostring(holder.AnimatorComponent.isEmbraceAll), tostring(held.AnimatorComponent.isBEmbraceAll)))
    end

    -- The notice of the lift's offer, which the lift itself takes down: on a client that draws the lift later than
    -- the notice's own seconds it would be gone anyway.
    local function noticeText()
        local notice = SceneObject.Find("UIRoot/CanvasExtend/Notice")
        local label = notice and notice.Transform:Find("Text").Object:GetComponent("TextLabel")
        return notice and notice.ActiveSelf and label.Text or nil
    end
    local function noticeShows(text) return noticeText() == text end
    -- The seconds that the notice of the other's offer says are left to take it, or nothing.
    local OFFER = other .. " offers to lift you: press H to accept ("
    local function offerSeconds()
        local text = noticeText()
        if not text or text:sub(1, #OFFER) ~= OFFER then return nil end
        return tonumber(text:sub(#OFFER + 1):match("^(%d+) s%)%.$"))
    end
    local function expectOfferDown(text)
        Run.WaitFrames(2)
        if noticeShows(text) then error("the notice still says \"" .. text .. "\" once the lift has happened") end
        print("the offer's notice is down")
    end

    if holds then
        -- H asks while the other stands within its reach, as a player would; from farther the ask goes straight out.
        -- The asks come again and again, while the other may not listen yet.
        local askedAt, offer = -ASK_AGAIN, nil
        local function askUntil(done, what, seconds)
            Run.WaitUntil(function()
                if Time.RealNow - askedAt >= ASK_AGAIN then
                    askedAt = Time.RealNow
                    if apart(role, held) <= LIFT_REACH then
                        offer = "You offer to lift " .. other .. "."
                        Run.Press(Key.H, 1)
                    else
                        GameCommand.SendCustom(PLAY_ACTION, { SET, EMBRACE, held.Ident })
                    end
                end
                return done()
            end, seconds, what)
        end
        askUntil(function() return steps.WasTold(other, OFFERED) end, "the other to see an offer", 2 * steps.AWHILE)
        steps.WaitToBeTold(other, LAPSED, "the other to let the offer lapse")
        askedAt = -ASK_AGAIN
        askUntil(embraced, "the embrace", steps.AWHILE)
        print("the embrace stands")
        if offer then expectOfferDown(offer) end
        -- The one held measures its metre from where it first sees the embrace, which a loaded client sees late:
        -- a walk begun before then would carry it less than the metre.
        steps.WaitToBeTold(other, HELD, "the other to see the embrace", 2 * steps.AWHILE)
        -- A walk with the other in its arms, and a stand until it lets go: a loaded client of the one held draws the
        -- walk long after it ended, and a walk back before then would never carry it the metre.
        local function letGo() return not holder.mIsEmbrace end
        steps.WalkWithKey(Key.S, LEG, letGo)
        if holder.mIsEmbrace and apart(held, holder) > 0.5 then error("the one held is left behind") end
        Run.WaitUntil(letGo, 2 * steps.AWHILE, "the other to let go")
        expectParted()
        steps.Tell(other, PARTED)
        Run.WaitUntil(function() return not otherUnit() end, 2 * steps.AWHILE, "the other player to leave")
    else
        -- The first offer is left to lapse: its notice stays for as long as it can be taken, counting the seconds
        -- down, then says that it lapsed; H then says so again and asks nothing of the holder, which the server logs.
        local first = Run.WaitUntil(offerSeconds, 2 * steps.AWHILE, "the first offer's notice, with its seconds")
        steps.Tell(other, OFFERED)
        local least, lapse = first, other .. "'s offer to lift you has lapsed."
        Run.WaitUntil(function()
            least = math.min(least, offerSeconds() or least)
            return noticeShows(lapse)
        end, steps.AWHILE, "the offer to lapse")
        if least >= first then error(("the offer's seconds did not count down from %d"):format(first)) end
        Run.Press(Key.H, 1)
        Run.WaitFrames(2)
        if not noticeShows(lapse) then error("H after the lapse says \"" .. tostring(noticeText()) .. "\"") end
        print(("the offer counted down from %d s to %d s and lapsed, and H after it offers no lift"):format(first, least))
        asked = false
        steps.Tell(other, LAPSED)

        local since = Time.RealNow
        while not embraced() do
            if asked then
                asked = false
                if not offerSeconds() then error("the ask is not told: \"" .. tostring(noticeText()) .. "\"") end
                Run.Press(Key.H, 1)
            end
            if Time.RealNow - since > 2 * steps.AWHILE then error("waited in vain for the embrace") end
            Run.WaitFrames(1)
        end
        print("the embrace stands")
        Run.WaitFrames(2)
        if offerSeconds() then error("the notice still says \"" .. noticeText() .. "\" once the lift has happened") end
        print("the offer's notice is down")
        local from = role.Transform.Position
        steps.Tell(other, HELD)
        Run.WaitUntil(function()
            local now = role.Transform.Position
            return math.sqrt((now.x - from.x) ^ 2 + (now.z - from.z) ^ 2) > 1 and apart(held, holder) < 0.5
        end, steps.AWHILE, "to be carried a metre")
        Run.Click("JoyStickPanel/RB/RB/SkillResum")
        expectParted()
        steps.WaitToBeTold(other, PARTED, "the holder to see the pair part")
    end
    Run.Quit(0)
end
