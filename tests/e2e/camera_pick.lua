-- A unit that stands between the camera and the player hides until it steps aside: with Elder Haru at her back, the
-- camera behind her has him before its lens, and he goes; once she turns to face him, he is there again.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Kaede")

local ELDER = 20001
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()

local elder = steps.ShownUnit(ELDER, "the elder")
-- Two and a half metres before him, toward the crossing.
local stand = elder.Position + Vector3(-1.8, 0, -1.8)
steps.Walk(stand, "the walk before the elder")

local function face(toward)
    role:Turn2Target(toward)
    Run.WaitFrames(3)
    cameras:ResetCameraDir()
end
face(stand + (stand - elder.Position))
Run.WaitUntil(function() return not elder.SelfVisible end, 30, "the elder behind the player to hide")
assert(elder.ModelObject.Layer ~= elder.Layer, "the hidden elder's model is still drawn")
print("the elder between the camera and the player hides")
face(elder.Position)
Run.WaitUntil(function() return elder.SelfVisible end, 30, "the elder before the player to show again")
assert(elder.ModelObject.Layer == elder.Layer, "the elder's model stays hidden")
print("the elder shows again once the player faces him")

-- A passer-by beside the player, nearer the lens than she is and off the line of sight, whose body fills a good part
-- of the picture's height, hides as well: she stands so that the elder comes 3.8 m before the lens, to the right of
-- the line of sight, with his middle at four fifths of the picture's width.
local DEPTH, ACROSS = 3.8, 0.8
local away = stand - elder.Position
away = Vector3(away.x, 0, away.z).Normalized
local camera = cameras.mCurrentCamera
local lens = camera.Object.Transform
local function settle()
    face(role.Position + away * 5)
    cameras:ResetCamera()
    Run.WaitSeconds(1.5)
end
-- The camera stands nearer where a wall is at its back, so the spot is found again from where she stands, until the
-- camera stays as far behind her as it was.
local behindBefore = -1
for _ = 1, 4 do
    settle()
    local behind = lens.Position - role.Position
    if math.abs(steps.Flat(behind, Vector3(0, 0, 0)) - behindBefore) < 0.1 then break end
    behindBefore = steps.Flat(behind, Vector3(0, 0, 0))
    local forward = Vector3(lens.Forward.x, 0, lens.Forward.z).Normalized
    local right = Vector3(lens.Right.x, 0, lens.Right.z).Normalized
    -- How far aside of the view the elder must stand, found on the camera as it stands now: only moving with the
    -- player, it sees him there wherever she stands.
    local function acrossAt(aside)
        local at = lens.Position + forward * DEPTH + right * aside
        return camera:WorldToViewportPoint(Vector3(at.x, elder.Position.y + 0.9, at.z)).x
    end
    local low, high = 0, 10
    for _ = 1, 30 do
        local mid = (low + high) / 2
        if acrossAt(mid) < ACROSS then low = mid else high = mid end
    end
    local spot = elder.Position - behind - forward * DEPTH - right * low
    spot = Vector3(spot.x, 0, spot.z)
    FindPathManager.Instance():FindPathByLua(5, 0, spot, 0, nil, nil, "", false, ObjID(), true)
    steps.Approach(function() return steps.Flat(role.Position, spot) end, function() return not role.IsFindingPath end,
                   "the walk beside the elder")
end
settle()
local eye, aim = lens.Position, role.LookAtPoint.Position
local sight = (aim - eye).Normalized
local middle = elder.Position + Vector3(0, 0.9, 0)
local toMiddle = middle - eye
local depth = toMiddle.x * sight.x + toMiddle.y * sight.y + toMiddle.z * sight.z
local offLine = (toMiddle - sight * depth).Magnitude
local across = camera:WorldToViewportPoint(middle).x
print(("the elder %.2f m before the lens, %.2f m off the line of sight, at %.2f across the picture"):format(depth,
    offLine, across))
assert(depth > 3 and offLine > 1 and across > 0.5 and across < 1, "the elder does not stand beside the player")
Run.WaitUntil(function() return not elder.SelfVisible end, 30, "the elder beside the player, near the lens, to hide")
print("the elder beside the player near the lens hides")
Run.Quit(0)
