-- The village's walkable ground ends 27 m north of the square, some metres past the pines, where open ground that
-- nothing stands on goes on to the horizon. A player who walks north with the keys is stopped at the edge and stays on
-- the ground, rather than walking off onto a bare plain that the mini map does not show, and on to the ground's end,
-- where he would fall under the world and no walk leads back. What stops him there is an air wall behind the fence
-- that marks the edge, and the ground goes on past it: the camera, turned to look at him from beyond the edge, stands
-- as far off him as in the open, rather than close and steep over him, for neither stops its probe.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local EDGE = 27
-- Nearer to the edge than this, a walk that goes no farther has reached it.
local AT_THE_EDGE = EDGE - 1.5
-- Against the edge the walk goes on for this long, by the clock and by frames, so that at any frame rate a player who
-- was not stopped would have walked metres past the edge and fallen.
local PRESSED_SECONDS, PRESSED_FRAMES = 3, 30

steps.IntoTheVillage()
-- North along the path, past the pines, to the open ground beyond them; the camera looks north, as the keys walk.
steps.WalkTo(0, 19.5, "the open ground north of the pines")
local role = UnitObjectManager.Instance().mRoleObject

Run.KeyDown(Key.W)
local best, since = role.Transform.Position.z, Time.RealNow
local reached, frames
while true do
    local at = role.Transform.Position
    if at.y < -0.5 then
        Run.KeyUp(Key.W)
        error(("the player fell off the village's edge at %.1f, %.1f, %.1f"):format(at.x, at.y, at.z))
    end
    if at.z > EDGE + 0.5 then
        Run.KeyUp(Key.W)
        error(("the player walked past the village's edge, to %.1f"):format(at.z))
    end
    if not reached then
        if at.z > best + 0.5 then best, since = at.z, Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then
            Run.KeyUp(Key.W)
            error(("the walk north stopped at %.1f, %.1f, short of the edge"):format(at.x, at.z))
        end
        if at.z >= AT_THE_EDGE then reached, frames = Time.RealNow, 0 end
    else
        frames = frames + 1
        if frames >= PRESSED_FRAMES and Time.RealNow - reached >= PRESSED_SECONDS then break end
    end
    Run.WaitFrames(1)
end
Run.KeyUp(Key.W)
local at = role.Transform.Position
print(("stopped at the village's edge at %.2f, %.2f, %.2f"):format(at.x, at.y, at.z))

-- Looking south, the camera stands north of him, over the open ground past the edge. In the open it stands 8 m off him at
-- the least zoom of the wheel (3.6 m at its nearest); a metre and a half past him stands the edge.
local OPEN_METRES, SETTLE_SECONDS = 6, 2
local lens = CameraManager.Instance().mCurrentCamera.Transform
steps.TurnCameraTo(180, 5)
local stop = Time.Now + SETTLE_SECONDS
while Time.Now < stop do Run.WaitFrames(1) end
local off = Vector3.Distance(lens.Position, role.LookAtPoint.Position)
print(("at the village's edge, looking at him from beyond it: the camera stands %.2f m off him"):format(off))
if off < OPEN_METRES then
    error(("the camera stood %.2f m off him at the edge, as if a wall stood there"):format(off))
end
Run.Quit(0)
