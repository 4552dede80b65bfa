-- ./play --offscreen --script tests/e2e/walk_pace.lua (or in a window): holds W in the meadow from (14, 7), facing east,
-- for 10 s, three times, and prints how fast the player went over open ground, against the server's MoveSpeed, with
-- the frames' real times: how many ran longer than a walk's step counts (Time::kMaximumDelta) and the metres that they
-- lost, and when the air wall at the ground's east edge (x 40) stopped him. The mini map's readout, whole metres
-- refreshed every 15 frames, is printed beside the position where it changes. To be read: it checks nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local EAST_EDGE = 39.6 -- the controller's middle against the air wall at x 40
local CAP = 1 / 3
local function flat() local p = role.Transform.Position return p.x, p.z end
local function settle(s) local t = Time.RealNow while Time.RealNow - t < s do Run.WaitFrames(1) end end
for run = 1, 3 do
    steps.WalkTo(10, 7, "the meadow's west side")
    steps.WalkTo(14, 7, "the start")
    settle(1.5)
    local speed = role.DataObject:QueryPropFloat("MoveSpeed")
    local x0, z0 = flat()
    local lx, lz = x0, z0
    local readout = ""
    local open, openTime, frames, longest, over, lost, wallAt = 0, 0, 0, 0, 0, 0, nil
    Run.KeyDown(Key.W)
    local t0 = Time.RealNow
    while Time.RealNow - t0 < 10 do
        Run.WaitFrames(1)
        frames = frames + 1
        local dt = Time.UnscaledDelta
        local x, z = flat()
        longest = math.max(longest, dt)
        if dt > CAP then over, lost = over + 1, lost + (dt - CAP) * speed end
        if x < EAST_EDGE and frames > 2 then
            open, openTime = open + math.sqrt((x - lx) ^ 2 + (z - lz) ^ 2), openTime + dt
        elseif x >= EAST_EDGE and not wallAt then
            wallAt = Time.RealNow - t0
        end
        local shown = ("(%d, %d)"):format(role.MiniPositionX, role.MiniPositionZ)
        if shown ~= readout then
            readout = shown
            print(("  %.2f s: at (%.2f, %.2f), the map reads %s"):format(Time.RealNow - t0, x, z, shown))
        end
        lx, lz = x, z
    end
    Run.KeyUp(Key.W)
    local seconds = Time.RealNow - t0
    local x1, z1 = flat()
    print(("run %d: MoveSpeed %.2f; (%.2f, %.2f) to (%.2f, %.2f), %.2f m in %.2f s; open ground %.2f m in %.2f s, %.3f m/s; the wall %s; %d frames, %.1f a second, the longest %.3f s, %d over %.3f s losing %.2f m"):format(
        run, speed, x0, z0, x1, z1, math.sqrt((x1 - x0) ^ 2 + (z1 - z0) ^ 2), seconds, open, openTime,
        open / math.max(openTime, 1e-6), wallAt and ("at %.2f s"):format(wallAt) or "not reached", frames,
        frames / seconds, longest, over, CAP, lost))
end
Run.Quit(0)
