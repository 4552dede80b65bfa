-- Two players lift each other in the village square, each way in turn, first with no team and then in a team of two
-- (embrace_plates_*.lua give the names and the parts; the first forms the team, the second joins it). While one holds
-- the other, both watch the two plates for a while: on either screen the holder's name and the held one's show in
-- every frame, whole and stacked, neither on the other. A plate that hides is named with the rule that hid it,
-- and the lifts go on, so that the run tells each that failed.
-- The held one then gets up with the combat screen's button, and both wait to see the pair part before the next lift.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local PLAY_ACTION, SET, ASKED, EMBRACE = 553, 0, 2, 13
-- Metres within which H lifts the nearest player (the combat screen's script); seconds between two asks, while the
-- other may not listen yet.
local LIFT_REACH, ASK_AGAIN = 3, 5
-- Seconds of real time that both watch the plates, and the frames at the least; frames that the plates are given to
-- settle once the lift is seen, a view test's and more.
local WATCH, WATCH_FRAMES, SETTLE = 2, 20, 10
-- The plate root's units that two names stacked stand apart at the least: a name's height.
local APART = 20

return function(name, other, first)
    steps.IntoTheVillage(name)
    local role = UnitObjectManager.Instance().mRoleObject
    local otherGuid = steps.WaitForShownPlayer(other):QueryPropInt64("RGuid")
    local function otherUnit() return (steps.Player(other)) end
    local function same(a, b) return a and b and a.Ident:ToString() == b.Ident:ToString() end
    local asked = false
    CustomSystem.RegistCustomCallback(PLAY_ACTION, function(args)
        if args:GetInt(2) == ASKED and args:GetInt(3) == EMBRACE then asked = true end
    end)

    local function embraced(holder, held)
        local link = held.linkObj
        return holder.mIsEmbrace and held.mIsBeEmbrace and link and same(link.target, holder) and
                   steps.Flat(holder.Position, held.Position) < 0.5 and held.AnimatorComponent.isBEmbrace
    end
    local function parted(holder, held) return not holder.mIsEmbrace and not held.mIsBeEmbrace end
    -- What the client draws of an embrace that it does not yet see whole.
    local function embraceState(holder, held)
        if not holder or not held then return "the other player is gone" end
        local link = held.linkObj
        return ("holds %s, held %s, linked to the holder %s, %.2f m apart, held pose %s"):format(
            tostring(holder.mIsEmbrace), tostring(held.mIsBeEmbrace), tostring(link and same(link.target, holder)),
            steps.Flat(holder.Position, held.Position), tostring(held.AnimatorComponent.isBEmbrace))
    end
    -- Waits for the embrace, and tells what of it this client does not draw if it never comes.
    local function waitForEmbrace(holder, held, tag, each)
        local ok = pcall(Run.WaitUntil, function()
            if each then each() end
            local one, two = holder(), held()
            return one and two and embraced(one, two)
        end, 2 * steps.AWHILE, "the embrace")
        if not ok then error(("%s: waited in vain for the embrace: %s"):format(tag, embraceState(holder(), held()))) end
    end
    -- Why the plate of `unit` does not show now, or nil while it shows; and where it stands under the plate root.
    local function hiddenBy(unit)
        local hud = unit.HudComponent
        if not hud then return "it has none" end
        local group = hud.Object:GetComponent("CanvasGroup")
        if hud.mBehindScenery then return "behind scenery" end
        if not hud.mShow then return "out of range or view" end
        if hud.mBehindBody then return "behind a nearer body" end
        if hud.mCrowdedOut then return "crowded out, or on another unit's head" end
        if group and group.Alpha == 0 then return "under a panel or a control" end
        -- Drawn no weaker than its unit's body, which the camera may fade near the lens.
        local body = CameraManager.Instance():UnitFade(unit)
        if group and group.Alpha < body - 0.01 then
            return ("dimmed to %.2f, its body drawn at %.2f, as a farther name over a nearer one's"):format(group.Alpha,
                body)
        end
    end
    local function placeOf(unit) return unit.HudComponent:RTransform().AnchoredPosition end
    -- Both watch the two plates, the units given by `holder()` and `held()`, looked up each frame as the client may
    -- make one anew meanwhile; `tag` names the lift. Returns what went wrong, or nil.
    local function watch(holder, held, tag)
        Run.WaitFrames(SETTLE)
        local since, frames = Time.RealNow, 0
        while frames < WATCH_FRAMES or Time.RealNow - since < WATCH do
            frames = frames + 1
            local over, under = holder(), held()
            if not over or not under then error(tag .. ": the other player is gone") end
            for _, unit in ipairs({ over, under }) do
                local why = hiddenBy(unit)
                if why then
                    return ("%s: the plate of the %s is hidden in frame %d: %s"):format(tag,
                        unit == over and "holder" or "one held", frames, why)
                end
            end
            local one, two = placeOf(over), placeOf(under)
            if math.abs(one.y - two.y) < APART then
                return ("%s: the two plates stand on each other in frame %d (the holder's at %.0f, %.0f, the held one's at %.0f, %.0f)")
                    :format(tag, frames, one.x, one.y, two.x, two.y)
            end
            Run.WaitFrames(1)
        end
        local one, two = placeOf(holder()), placeOf(held())
        print(("%s: both plates show in all %d frames, the holder's %.0f over the held one's"):format(tag, frames,
            one.y - two.y))
    end
    local faults = {}
    local function keep(fault)
        if fault then
            print(fault)
            faults[#faults + 1] = fault
        end
    end

    local function lift(holds, tag)
        if holds then
            local askedAt = -ASK_AGAIN
            waitForEmbrace(function() return role end, otherUnit, tag, function()
                -- Never while he holds already: H then puts the other down, and a loaded client may draw the other
                -- at his chest only seconds after the embrace starts.
                local held = otherUnit()
                if held and not role.mIsEmbrace and Time.RealNow - askedAt >= ASK_AGAIN then
                    askedAt = Time.RealNow
                    if steps.Flat(role.Position, held.Position) <= LIFT_REACH then
                        Run.Press(Key.H, 1)
                    else
                        GameCommand.SendCustom(PLAY_ACTION, { SET, EMBRACE, held.Ident })
                    end
                end
            end)
            keep(watch(function() return role end, otherUnit, tag .. ", on the holder's screen"))
            steps.Tell(other, "watched " .. tag)
            Run.WaitUntil(function()
                local held = otherUnit()
                return held and parted(role, held)
            end, 2 * steps.AWHILE, tag .. ": the pair to part")
            steps.WaitToBeTold(other, "parted " .. tag, tag .. ": the other to see the pair part", 2 * steps.AWHILE)
        else
            asked = false
            waitForEmbrace(otherUnit, function() return role end, tag, function()
                if asked then
                    asked = false
                    Run.Press(Key.H, 1)
                end
            end)
            keep(watch(otherUnit, function() return role end, tag .. ", on the held one's screen"))
            steps.WaitToBeTold(other, "watched " .. tag, tag .. ": the holder to watch", 2 * steps.AWHILE)
            Run.Click("JoyStickPanel/RB/RB/SkillResum")
            Run.WaitUntil(function()
                local holder = otherUnit()
                return holder and parted(holder, role)
            end, 2 * steps.AWHILE, tag .. ": the pair to part")
            steps.Tell(other, "parted " .. tag)
        end
    end

    lift(first, "the first holding, no team")
    lift(not first, "the second holding, no team")
    if first then steps.FormTeamOfTwo() else steps.JoinTeamOf(other, otherGuid) end
    lift(first, "the first holding, in a team")
    lift(not first, "the second holding, in a team")
    steps.Tell(other, "done")
    steps.WaitToBeTold(other, "done", "the other to be done", 2 * steps.AWHILE)
    if #faults > 0 then error(table.concat(faults, "; ")) end
    Run.Quit(0)
end
