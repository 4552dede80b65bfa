-- ./play --offscreen --script tests/e2e/two_keys.lua: walks on one key and on two from one spot in the square, each
-- for 1.5 s and from facing the way that the one before went, as a player who tries them in turn does, and prints how
-- far each went, which way off the camera's heading, at what speed, and the same for its last 0.75 s; then lets go of
-- one key of two and prints his facing off the camera in each frame after. To be read: it checks nothing.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local SPOT_X, SPOT_Z = 0, 8
local function pos() local p = role.Transform.Position return p.x, p.z end
local function yaw() local f = role.Transform.Forward return math.deg(math.atan(f.x, f.z)) end
local function rel(a, cam) return (a - cam + 540) % 360 - 180 end
local function settle(s) local t = Time.RealNow while Time.RealNow - t < (s or 1.5) do Run.WaitFrames(1) end end
local DIR = { W = { 0, 1 }, S = { 0, -1 }, A = { -1, 0 }, D = { 1, 0 } }
local function face(keys)
    local x, z = 0, 0
    for _, k in ipairs(keys) do x, z = x + DIR[k][1], z + DIR[k][2] end
    InputManager.Instance():Rotation(x, z)
end
local combos = { { "W" }, { "D" }, { "W", "D" }, { "W", "A" }, { "S", "D" }, { "S", "A" }, { "A" }, { "S" } }
local before = { "W" }
for _, keys in ipairs(combos) do
    steps.WalkTo(SPOT_X, SPOT_Z, "the spot")
    settle()
    face(before)
    settle(0.5)
    local x0, z0 = pos()
    local cam0, yaw0 = steps.CameraHeading(), yaw()
    for _, k in ipairs(keys) do Run.KeyDown(Key[k]) end
    local t, frames = Time.RealNow, 0
    local mx, mz, mt
    while Time.RealNow - t < 1.5 do
        Run.WaitFrames(1)
        frames = frames + 1
        if not mx and Time.RealNow - t >= 0.75 then
            mx, mz = pos()
            mt = Time.RealNow
            Run.Screenshot("build/two_keys/" .. table.concat(keys) .. ".png")
        end
    end
    local seconds = Time.RealNow - t
    local x1, z1 = pos()
    for _, k in ipairs(keys) do Run.KeyUp(Key[k]) end
    local dx, dz = x1 - x0, z1 - z0
    local lx, lz, ls = x1 - mx, z1 - mz, Time.RealNow - mt
    local heading = math.deg(math.atan(dx, dz))
    print(("%-3s from facing %-3s: moved (%.2f, %.2f) %.2f m in %.2f s, %.2f m/s, heading %.1f, %.1f off the camera (%.1f), facing %.1f at the end, %d frames, %.1f fps; last %.2f s: %.1f off the camera at %.2f m/s"):format(
        table.concat(keys, "+"), table.concat(before, "+"), dx, dz, math.sqrt(dx * dx + dz * dz), seconds,
        math.sqrt(dx * dx + dz * dz) / seconds, heading, rel(heading, cam0), cam0, rel(yaw(), cam0), frames, frames / seconds,
        ls, rel(math.deg(math.atan(lx, lz)), cam0), math.sqrt(lx * lx + lz * lz) / ls))
    before = keys
end
-- Two keys, then one let go: the facing off the camera in each frame after.
for _, pair in ipairs({ { "W", "D", "D" }, { "W", "A", "W" }, { "S", "D", "S" }, { "S", "A", "A" } }) do
    steps.WalkTo(SPOT_X, SPOT_Z, "the spot")
    settle()
    Run.KeyDown(Key[pair[1]]) Run.KeyDown(Key[pair[2]])
    settle(0.8)
    local cam0 = steps.CameraHeading()
    Run.KeyUp(Key[pair[3]])
    local t = Time.RealNow
    local trail = {}
    for f = 1, 8 do
        Run.WaitFrames(1)
        trail[#trail + 1] = ("%.0f@%.2fs"):format(rel(yaw(), cam0), Time.RealNow - t)
    end
    Run.KeyUp(Key[pair[1]]) Run.KeyUp(Key[pair[2]])
    print(("%s+%s, %s let go: facing off the camera after it: %s"):format(pair[1], pair[2], pair[3], table.concat(trail, " ")))
end
Run.Quit(0)
