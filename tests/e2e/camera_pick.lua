-- A unit that stands between the camera and the player, or near its lens, is drawn faded there, with his plate, and
-- whole again once he stands aside: with Elder Haru at her back, the camera behind her has him before its lens, and
-- she shows through him; once she turns to face him, he is whole. Nobody is hidden for where he stands.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Kaede")

local ELDER = 20001
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()

local elder = steps.ShownUnit(ELDER, "the elder")
-- Drawn where he stands: his model on his own layer, not the hidden one.
local function drawn() return elder.SelfVisible and elder.ModelObject.Layer == elder.Layer end
local function faded() return cameras:UnitFade(elder) < 1 end
-- Waits until the elder's body is faded, or whole, and checks on the way that it is drawn all along.
local function untilFaded(fade, what)
    Run.WaitUntil(function()
        assert(drawn(), "the elder is not drawn: " .. what)
        return faded() == fade
    end, 30, what)
end
-- Two and a half metres before him, toward the crossing.
local stand = elder.Position + Vector3(-1.8, 0, -1.8)
steps.Walk(stand, "the walk before the elder")

-- After a turn the camera eases over her shoulder and out to its distance for a few seconds, which a loaded client
-- covers in a few long frames. A body placed by where the lens stands mid-ease is carried past the rule's bounds as
-- the lens moves on, and fades only if the client happens to look before that: so the lens is measured once it
-- rests, within a centimetre for half a second and three frames, which neither a fast client's short frames nor a
-- slow one's long ones take for rest while it eases.
local REST, REST_SECONDS, REST_FRAMES = 0.01, 0.5, 3
local function cameraAtRest()
    local lens = cameras.mCurrentCamera.Object.Transform
    local from, since, frames, start = lens.Position, Time.RealNow, 0, Time.RealNow
    while frames < REST_FRAMES or Time.RealNow - since < REST_SECONDS do
        if Time.RealNow - start > steps.AWHILE then error("waited in vain for the camera to rest") end
        Run.WaitFrames(1)
        if (lens.Position - from).Magnitude > REST then
            from, since, frames = lens.Position, Time.RealNow, 0
        else
            frames = frames + 1
        end
    end
end

local function turn(toward)
    role:Turn2Target(toward)
    Run.WaitFrames(3)
    cameras:ResetCameraDir()
end
local function face(toward)
    turn(toward)
    cameraAtRest()
end
face(stand + (stand - elder.Position))
-- Where the camera comes to rest behind her varies with the frame rate (a sanitized client eases the lens out in a
-- few long frames, and the wall behind him may swing it): his body is stood on the line from the lens to her, two
-- fifths of the way, where he is in the way whatever the lens's rest, and his unit stays at his spot for his plate.
do
    local eye = cameras.mCurrentCamera.Object.Transform.Position
    local her = role.Position
    local body = elder.ModelObject.Transform
    local home = body.Position
    body.Position = Vector3(eye.x + (her.x - eye.x) * 0.6, home.y, eye.z + (her.z - eye.z) * 0.6)
    untilFaded(true, "the elder behind the player to fade")
    Run.WaitUntil(function() return elder.HudComponent and elder.HudComponent.mShow end, 30, "the faded elder's plate")
    -- His name and marks fade with his body, never whole over a ghost of him.
    local function plateStrength()
        local group = elder.HudComponent.Object:GetComponent("CanvasGroup")
        return group ~= nil and group.Alpha or 1
    end
    Run.WaitUntil(function() return plateStrength() <= cameras:UnitFade(elder) + 0.01 end, 30,
        "the faded elder's plate to be drawn as faded as his body")
    print(("the elder between the camera and the player is drawn at %.2f, with his plate at %.2f"):format(
        cameras:UnitFade(elder), plateStrength()))
    body.Position = home
end
face(elder.Position)
untilFaded(false, "the elder before the player to be whole again")
print("the elder is whole again once the player faces him")

-- What counts is where the body shows: a villager who walks a round, as the smith does, moves his model about a spot
-- where his unit stays. The elder's model steps before the lens, his unit left where it stands, and it fades as the
-- player's own body fades that near the lens.
local model = elder.ModelObject.Transform
local home = model.Position
local lensAt = cameras.mCurrentCamera.Object.Transform
local ahead = Vector3(lensAt.Forward.x, 0, lensAt.Forward.z).Normalized
model.Position = Vector3(lensAt.Position.x, home.y, lensAt.Position.z) + ahead * 2.5
untilFaded(true, "the elder's body before the lens to fade")
Run.WaitFrames(10)
local fade = cameras:UnitFade(elder)
assert(fade < 0.5, ("the elder's body 2.5 m before the lens is drawn at %.2f"):format(fade))
model.Position = home
untilFaded(false, "the elder's body back at his spot to be whole again")
print(("the elder's body before the lens is drawn at %.2f, wherever his unit stands"):format(fade))

-- A passer-by seven tenths of the way to her, beside her at four fifths of the picture's width, stands a third of
-- the picture tall and a third again as tall as she does, covering nothing of her: he is drawn there.
local SHARE, ACROSS_AT = 0.71, 0.8
local eye, aim = lensAt.Position, role.LookAtPoint.Position
local sight = (aim - eye).Normalized
local rightward = Vector3(lensAt.Right.x, 0, lensAt.Right.z).Normalized
local function depthOf(p)
    local to = p + Vector3(0, 0.9, 0) - eye
    return to.x * sight.x + to.y * sight.y + to.z * sight.z
end
local along, aside = (aim - eye).Magnitude * SHARE, 0
local function spot() return Vector3(eye.x, home.y, eye.z) + ahead * along + rightward * aside end
for _ = 1, 4 do
    local low, high = 0, 10
    for _ = 1, 30 do
        aside = (low + high) / 2
        if cameras.mCurrentCamera:WorldToViewportPoint(spot() + Vector3(0, 0.9, 0)).x < ACROSS_AT then low = aside
        else high = aside end
    end
    along = along * (aim - eye).Magnitude * SHARE / depthOf(spot())
end
local share = depthOf(spot()) / (aim - eye).Magnitude
assert(math.abs(share - SHARE) < 0.01, ("the passer-by stands %.3f of the way to the player"):format(share))
model.Position = spot()
Run.WaitFrames(10)
assert(drawn(), "the elder seven tenths of the way to her is not drawn")
model.Position = home
untilFaded(false, "the elder back at his spot to be whole")
print(("the elder %.2f of the way to the player, beside her, is drawn"):format(share))

-- A passer-by beside the player, off the line of sight, whose body fills a good part of the picture's height, is
-- drawn too: she faces the elder, who shows before
-- her, and his body comes 3.8 m before the lens, to the right of the line of sight, with his middle at four fifths of the picture's width. His body is put
-- there, as above, and she stays where she stands: a spot for her found from where the camera stands moves with the
-- camera's distance behind her, which does not settle from walk to walk, and may lie in the pond, where a route
-- ends on the rim, short of it.
local DEPTH, ACROSS = 3.8, 0.8
local camera = cameras.mCurrentCamera
local lens = camera.Object.Transform
turn(elder.Position)
cameras:ResetCamera()
cameraAtRest()
untilFaded(false, "the elder before the player to be whole")
local forward = Vector3(lens.Forward.x, 0, lens.Forward.z).Normalized
local right = Vector3(lens.Right.x, 0, lens.Right.z).Normalized
local function besideAt(aside)
    local at = lens.Position + forward * DEPTH + right * aside
    return Vector3(at.x, home.y, at.z)
end
local low, high = 0, 10
for _ = 1, 30 do
    local mid = (low + high) / 2
    if camera:WorldToViewportPoint(besideAt(mid) + Vector3(0, 0.9, 0)).x < ACROSS then low = mid else high = mid end
end
model.Position = besideAt(low)
local eye, aim = lens.Position, role.LookAtPoint.Position
local sight = (aim - eye).Normalized
local middle = model.Position + Vector3(0, 0.9, 0)
local toMiddle = middle - eye
local depth = toMiddle.x * sight.x + toMiddle.y * sight.y + toMiddle.z * sight.z
local offLine = (toMiddle - sight * depth).Magnitude
local across = camera:WorldToViewportPoint(middle).x
print(("the elder %.2f m before the lens, %.2f m off the line of sight, at %.2f across the picture"):format(depth,
    offLine, across))
assert(depth > 3 and offLine > 1 and across > 0.5 and across < 1, "the elder does not stand beside the player")
Run.WaitFrames(10)
assert(drawn(), "the elder beside the player, 3.8 m from the lens, is not drawn")
print(("the elder beside the player, 3.8 m from the lens, is drawn at %.2f"):format(cameras:UnitFade(elder)))
model.Position = home

-- The stone lanterns beside the paths are solids that the camera meets, as the houses and trees are: a line across
-- each, from a camera's side to the player's, at the height of its foot and of its cap, meets it.
local village, lanterns, hit = SceneObject.Find("Village").Transform, 0, RayHit()
for index = 0, village.ChildCount - 1 do
    local lantern = village:GetChild(index)
    local foot, cap = lantern:Find("Foot"), lantern:Find("Cap")
    if foot and cap then
        lanterns = lanterns + 1
        for _, part in ipairs { foot, cap } do
            local at = part.Position
            assert(Physics.Linecast(Vector3(at.x - 2, at.y, at.z - 2), Vector3(at.x + 2, at.y, at.z + 2), hit,
                                    Layers.Mask({ "Default", "Build" })),
                   ("the camera's probe passes through the %s of the %s"):format(part.Object.Name, lantern.Object.Name))
        end
    end
end
assert(lanterns == 6, ("the village has %d stone lanterns"):format(lanterns))
print("the camera meets every stone lantern")
Run.Quit(0)
