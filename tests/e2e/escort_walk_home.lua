-- Elder Haru's quest fought with J held until Sen comes, then let go: from there the quest's follow walks the player
-- home beside her with no input of his, round the pond's north rim to her door, while the other player
-- (escort_meadow_fight.lua), told that Sen came, fights the meadow's boars. The follow must hold the whole way: he
-- reaches her door with her, and end with her step. Neither walks on the water: each frame, his middle and hers stay
-- off it by more than a foot's reach. Logs his nearest approach to the pond's water and hers and, should the follow
-- end on the way, where.
-- The lens never stands in his body on the way, at her door, nor for half a minute as he stands there after her step,
-- past her leave: each frame it stands a metre or more off his look-at point, the least that the follow leaves him. Logs where it came nearest him and what the follow did there, and the
-- frames in which it stood in her body.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local QUEST, ESCORT, SEN = 2001, 200102, 20202
local READY = 2
local EDGE = Vector3(19, 0, 4)
local HOME = Vector3(5.6, 0, -4)
-- How near the water a walker's middle may come, in metres: past his feet's reach from it, so that neither foot
-- stands over the water. Where the water was drawn to the pond's walled edge, the follow walked him to 0.09 m of it;
-- drawn 0.15 m inside it, to 0.20 m at its north-east corner.
local OFF_WATER = 0.2

local units = UnitObjectManager.Instance()
steps.IntoTheVillageWith("Mio", "Sora")
local role = steps.OnTheEldersQuestToTheMeadow(EDGE)
local function held() return QuestData.GetOneServerData(QUEST) end
local function step() return held() and held().subTaskId or 0 end

steps.FightTheBoarsUntil(role, function() return units:FindUnitObjectByConfigId(SEN) end,
    "the escort's step and Sen", 600)
Run.KeyUp(Key.J)
assert(step() == ESCORT, "Sen came before her step")
print("Sen is made; J is let go")
-- She is made beside him as the lens sees him: a body's room and more from him, about as far from the lens as he
-- stands, not against him nor between the lens and him, where her body fades and her words lie over his head.
do
    local her, at = units:FindUnitObjectByConfigId(SEN).Transform.Position, role.Transform.Position
    local lens = CameraManager.Instance().mCurrentCamera.Transform.Position
    local gap, nearer = steps.Flat(her, at), steps.Flat(at, lens) - steps.Flat(her, lens)
    print(("Sen is made %.2f m from the player, %.2f m nearer the lens than he is"):format(gap, nearer))
    assert(gap >= 0.9, ("Sen is made against the player, %.2f m from him"):format(gap))
    assert(nearer < gap / 2, ("Sen is made between the lens and the player, %.2f m nearer it"):format(nearer))
end
-- The pond's water as the scene draws it: its box's place and size on the ground.
local pond = SceneObject.Find("Pond")
assert(pond, "the scene has no pond")
local middle, size = pond.Transform.Position, pond.Transform.LocalScale
local WEST, EAST = middle.x - size.x / 2, middle.x + size.x / 2
local SOUTH, NORTH = middle.z - size.z / 2, middle.z + size.z / 2
print(("the pond's water runs x %.2f to %.2f, z %.2f to %.2f"):format(WEST, EAST, SOUTH, NORTH))
steps.Tell("Sora", "Sen is with me")

-- How far outside the pond's water a point lies on the ground (less inside it).
local function offWater(at)
    local outX, outZ = math.max(WEST - at.x, at.x - EAST), math.max(SOUTH - at.z, at.z - NORTH)
    if outX > 0 and outZ > 0 then return math.sqrt(outX * outX + outZ * outZ) end
    return math.max(outX, outZ)
end
-- The nearest approach to the water of each walker, read each frame, and where it was.
local nearest = { player = { off = math.huge, at = Vector3(0, 0, 0) }, Sen = { off = math.huge, at = Vector3(0, 0, 0) } }
-- Where each stood the frame before, and when: a failure tells the step that brought him there, and where the other
-- walker stood.
local before = {}
local function Near(who, at, other)
    local off = offWater(at)
    if off < nearest[who].off then nearest[who] = { off = off, at = at } end
    local last = before[who]
    if off < OFF_WATER then
        error(("%s walks on the pond's water at (%.3f, %.3f), %.3f m off it, from (%.3f, %.3f) %.3f s before, " ..
            "the other at (%.2f, %.2f)"):format(who, at.x, at.z, off, last and last.at.x or 0, last and last.at.z or 0,
            last and Time.RealNow - last.time or 0, other.x, other.z))
    end
    before[who] = { at = at, time = Time.RealNow }
    return off
end
-- The lens each frame: how near his look-at point it comes, and whether it stands inside her body, below her head and
-- within her body's reach of the line through her feet. The store's wall at her door brings the lens in to its face,
-- where she stands: there she is drawn at the least share of her pixels, as a body about the lens is; the frames are
-- counted and told, not failed.
local camera = CameraManager.Instance()
local LENS_OFF_HIM, BODY_REACH, BODY_TALL = 1 - 0.05, 0.3, 1.8
local lensNearest = { off = math.huge }
local inHer = { frames = 0 }
local function WatchLens(phase)
    local lens = camera.mCurrentCamera.Transform.Position
    local off = Vector3.Distance(lens, role.LookAtPoint.Position)
    if off < lensNearest.off then
        lensNearest = { off = off, phase = phase, at = role.Transform.Position, lens = lens, rise = camera.mRiseShown,
            swing = camera.mSwingYaw, shoulder = camera.mShoulder, scale = camera.tempScale }
    end
    local her = units:FindUnitObjectByConfigId(SEN)
    if her then
        local feet = her.Transform.Position
        if steps.Flat(lens, feet) < BODY_REACH and lens.y > feet.y and lens.y < feet.y + BODY_TALL then
            inHer.frames = inHer.frames + 1
            if inHer.frames == 1 then
                local at = role.Transform.Position
                print(("%s the lens stands in Sen's body at (%.2f, %.2f, %.2f), she at (%.2f, %.2f), he at (%.2f, " ..
                    "%.2f), %.2f m off his look-at point, risen %.1f, swung %.1f, beside him %.2f, zoom %.2f"):format(
                    phase, lens.x, lens.y, lens.z, feet.x, feet.z, at.x, at.z, off, camera.mRiseShown, camera.mSwingYaw,
                    camera.mShoulder, camera.tempScale))
            end
        end
    end
end
local sen = units:FindUnitObjectByConfigId(SEN)
local started = Time.RealNow
while sen and steps.Flat(sen.Transform.Position, HOME) > 2.5 do
    if Time.RealNow - started > 300 then error("waited in vain for Sen at her door") end
    local at, her = role.Transform.Position, sen.Transform.Position
    local off = Near("player", at, her)
    Near("Sen", her, at)
    if not role.mIsFlowQuestNpc then
        error(("the follow ended at (%.2f, %.2f), Sen at (%.2f, %.2f), %.2f m off the water"):format(at.x, at.z,
            her.x, her.z, off))
    end
    WatchLens("on the way")
    Run.WaitFrames(1)
    sen = units:FindUnitObjectByConfigId(SEN)
end
for _, who in ipairs { "player", "Sen" } do
    local near = nearest[who]
    print(("Sen is at her door; %s came %.2f m to the pond's water, at (%.2f, %.2f)"):format(who, near.off, near.at.x,
        near.at.z))
end
-- Her step ends with her words at her door, and the follow with it: a walk key tapped once the server has counted her
-- in ends no follow of hers.
Run.WaitUntil(function()
    WatchLens("at her door")
    return held() and held().taskState == READY
end, steps.AWHILE, "Sen counted in")
-- A few seconds more at her door, where she is counted in and the step ends: in play the lens stood in his back there.
local counted = Time.RealNow
while Time.RealNow - counted < 5 do
    WatchLens("after her step")
    Run.WaitFrames(1)
end
-- Then as the players stood there after the escort, with no input of his, past Sen's leave: in play the lens stood in
-- his body for a minute and more, until he stepped back. Each frame in which it comes near him is told once a second,
-- with what the follow did there.
local after, told = Time.RealNow, 0
do
    local at = role.Transform.Position
    print(("after the escort he stands at (%.2f, %.2f) facing %.0f, the lens %.2f m off him"):format(at.x, at.z,
        role.Transform.EulerAngles.y,
        Vector3.Distance(camera.mCurrentCamera.Transform.Position, role.LookAtPoint.Position)))
end
while Time.RealNow - after < 30 do
    WatchLens("standing after the escort")
    local lens = camera.mCurrentCamera.Transform.Position
    local off = Vector3.Distance(lens, role.LookAtPoint.Position)
    if off < 1.5 and Time.RealNow - told >= 1 then
        told = Time.RealNow
        local at, look = role.Transform.Position, camera.mCurrentCamera.Transform.EulerAngles
        print(("%.1f s after the escort the lens stands %.2f m off him, he at (%.2f, %.2f) facing %.0f, heading %.1f " ..
            "pitch %.1f, risen %.1f/%.1f, swung %.1f/%.1f, beside him %.2f, zoom %.2f, turned by hand %s"):format(
            Time.RealNow - after, off, at.x, at.z, role.Transform.EulerAngles.y, look.y, look.x, camera.mRiseShown,
            camera.mRisePitch, camera.mSwingYaw, camera.mSwingGoal, camera.mShoulder, camera.tempScale,
            tostring(camera.mTurnedByHand)))
    end
    Run.WaitFrames(1)
end
do
    local n = lensNearest
    print(("the lens came nearest him %s, %.2f m off his look-at point, he at (%.2f, %.2f), the lens at (%.2f, %.2f, " ..
        "%.2f), risen %.1f, swung %.1f, beside him %.2f, zoom %.2f"):format(n.phase, n.off, n.at.x, n.at.z, n.lens.x,
        n.lens.y, n.lens.z, n.rise, n.swing, n.shoulder, n.scale))
    print(("the lens stood in Sen's body %d frames"):format(inHer.frames))
    assert(n.off >= LENS_OFF_HIM, ("%s the lens stood %.2f m off his look-at point, in his body"):format(n.phase, n.off))
end
assert(not role.mIsFlowQuestNpc, "the follow outlives Sen's step")
Run.KeyDown(Key.W)
Run.WaitFrames(3)
Run.KeyUp(Key.W)
print("Sen is counted in; a walk key is tapped")
steps.Tell("Sora", "home")
steps.WaitToBeTold("Sora", "bye", "the other player's leave")
Run.Quit(0)
