-- ./play --offscreen --script tests/e2e/back_to_a_wall.lua --pictures build/back_to_a_wall: the player stands with his
-- back to a house's wall, a step or less off it (the store's corner at the pond's south rim, and the tea house's
-- front), and beside the tea house a couple of metres off its wall. With the camera turned to look at him from the
-- wall's side, it is brought in by the wall and rises over him, no steeper than 45 degrees, only where that leaves it
-- far enough off him to show him, or swings round him along the wall, or, turned by hand, climbs the wall with his
-- plate and his feet in the picture, no steeper than 80; elsewhere it stays level behind him, nearer: it never looks
-- down into his head from a metre over it, nor straight down on him from over it. Where it would fill the
-- picture his body is drawn faded, however near the camera stands, with his plate, and whole again once the camera
-- stands back off him; another body that stands beside him there is drawn faded as well. A drag turns it away from
-- the wall, and a reset puts it behind him again. A picture of each goes into the --pictures folder, when one is
-- given.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

-- Nearer the look-at point than this, a camera that looks down steeper than the pitch after it shows only his hood;
-- nor does it ever look down steeper than the third, a rise over him at its steepest and a degree, but where a turn
-- given by hand climbs the wall at his back, with his plate and his feet in the picture, and then no steeper than the
-- last.
local NEAR_METRES, STEEPEST_NEAR, STEEPEST, STEEPEST_CLIMBED = 1.4, 30, 46, 81
local SETTLE_SECONDS = 2
-- Nearer than the first the body is drawn at its faded share (steps.BodyFadedAt); nearer than the second, where it
-- would stand two thirds of the picture tall, it fades, and beyond it is drawn whole (camera/body_near_camera.h).
local FADED_MOST_WITHIN, FADED_WITHIN = steps.BODY_FADED_WITHIN, 3
-- Metres about that distance where the share may be on its way.
local FADE_SLACK = 0.1

local places = {
    -- Where he stands, the camera's heading there, which turns it to the wall's side, and a point on the way there. A
    -- walk stops up to 0.3 m short of its end: beside the tea house, where the camera risen 45 degrees stands 2 to
    -- 2.5 m off him by where it stopped, the end lies far enough from the wall to leave it farther from him than the
    -- picture is tall (nearerBesideHim).
    { "store-corner", 5.9, -3.6, 270, { 4, -3.6 } },
    { "tea-house-front", -8, -1.5, 0, { -8, 1 } },
    { "tea-house-open", -8, 0.1, 0, { -8, 2 } },
}

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local cameras = CameraManager.Instance()
local lens = cameras.mCurrentCamera.Transform

local worst, steepest, climbed = 0, 0, 0
-- Turned by hand, or on its way down from a climb over a fifth of a second once a reset or a walk ended the turn.
local function climbing() return cameras.mTurnedByHand or cameras.mRiseShown > cameras.mRisePitch + 0.5 end
local faults = {}

-- Whether any mesh of his body was drawn in this frame or the last.
local function drawn()
    for _, mesh in pairs(role.ModelObject:GetComponentsInChildren("SkinnedMeshRenderer")) do
        if mesh.IsVisible then return true end
    end
    return false
end

local function checkBody(what, off)
    Run.WaitFrames(2)
    local body = drawn()
    local plate = role.HudComponent and role.HudComponent.Object.ActiveInHierarchy
    local fade = cameras.BodyFade or 1
    print(("back to a wall, %s: %.2f m off him, body %s (%.2f of it), plate %s"):format(what, off,
        body and "drawn" or "not drawn", fade, plate and "shown" or "not shown"))
    -- He always sees where he stands: his body is drawn, faded where it would fill the picture, and whole where the
    -- camera stands back off him.
    if not body then faults[#faults + 1] = ("%s: the camera stood %.2f m off him and his body was not drawn"):format(
        what, off) end
    if off < FADED_MOST_WITHIN - FADE_SLACK and math.abs(fade - steps.BodyFadedAt(off)) > FADE_SLACK then
        faults[#faults + 1] = ("%s: the camera stood %.2f m off him and his body was drawn at %.2f"):format(what, off,
            fade)
    elseif off < FADED_WITHIN - FADE_SLACK and fade >= 1 then
        faults[#faults + 1] = ("%s: the camera stood %.2f m off him and his body was drawn whole"):format(what, off)
    elseif off > FADED_WITHIN + FADE_SLACK and fade < 1 then
        faults[#faults + 1] = ("%s: the camera stood %.2f m off him and his body was faded"):format(what, off)
    end
    if not plate then faults[#faults + 1] = what .. ": his plate went with his body" end
end

local function look(what)
    local eye, aim = lens.Position, role.LookAtPoint.Position
    local pitch = math.deg(math.asin(-lens.Forward.y))
    local off = math.sqrt((eye.x - aim.x) ^ 2 + (eye.y - aim.y) ^ 2 + (eye.z - aim.z) ^ 2)
    local at = role.Transform.Position
    print(("back to a wall, %s: player %.2f, %.2f; camera %.2f, %.2f, %.2f, pitch %.1f degrees, %.2f m off him"):format(
        what, at.x, at.z, eye.x, eye.y, eye.z, pitch, off))
    if off < NEAR_METRES then worst = math.max(worst, pitch) end
    if climbing() then climbed = math.max(climbed, pitch) else steepest = math.max(steepest, pitch) end
    Run.Shot(what)
    return checkBody(what, off)
end

local function settle(what)
    local stop = Time.Now + SETTLE_SECONDS
    while Time.Now < stop do
        Run.WaitFrames(1)
        local eye, aim = lens.Position, role.LookAtPoint.Position
        local off = math.sqrt((eye.x - aim.x) ^ 2 + (eye.y - aim.y) ^ 2 + (eye.z - aim.z) ^ 2)
        local pitch = math.deg(math.asin(-lens.Forward.y))
        if off < NEAR_METRES then worst = math.max(worst, pitch) end
        if climbing() then climbed = math.max(climbed, pitch) else steepest = math.max(steepest, pitch) end
    end
    return look(what)
end

-- Another body beside him, as a team's leader stands beside the one who follows him, with the camera brought in to a
-- metre or so behind him: his middle stands nearer the lens than the picture is tall, and it is drawn faded while it
-- stands there, as his own body is, never left out. The elder's body is put there, his unit left where it stands.
local ELDER, BESIDE, PICTURE_TALL_METRES = 20001, 0.5, 1.93
-- Whether the elder's body is drawn where it stands, on his own layer, and the share of it drawn.
local function drawnAt(elder)
    local shown = elder.SelfVisible and elder.ModelObject.Layer == elder.Layer
    return shown, cameras:UnitFade(elder)
end
-- Waits for the elder's body to fade, and says whether it did, drawn all along, and how far.
local function fadesThere(elder)
    local hidden = false
    local ok = pcall(Run.WaitUntil, function()
        local shown, fade = drawnAt(elder)
        hidden = hidden or not shown
        return fade < 1
    end, 30, "the body beside him to fade")
    Run.WaitFrames(10)
    local shown, fade = drawnAt(elder)
    return ok and shown and not hidden, hidden or not shown, fade
end
local function besideHer()
    local elder = steps.ShownUnit(ELDER, "the elder")
    local model = elder.ModelObject.Transform
    local home = model.Position
    local right = Vector3(lens.Right.x, 0, lens.Right.z).Normalized
    local at = role.Transform.Position + right * BESIDE
    model.Position = Vector3(at.x, home.y, at.z)
    local near = Vector3.Distance(lens.Position, model.Position + Vector3(0, 0.9, 0)) < PICTURE_TALL_METRES
    local ok, hidden, fade = fadesThere(elder)
    print(("back to a wall, store-corner: a body %.2f m from the lens beside him is %s (%.2f of it)"):format(
        Vector3.Distance(lens.Position, model.Position + Vector3(0, 0.9, 0)),
        hidden and "hidden" or ok and "drawn faded" or "drawn whole", fade))
    Run.Shot("store-corner-beside")
    model.Position = home
    Run.WaitUntil(function() return cameras:UnitFade(elder) == 1 end, 30, "the elder back at his spot to be whole")
    if hidden then faults[#faults + 1] = "store-corner: a body beside him, a metre from the lens, was not drawn" end
    if near and not ok then
        faults[#faults + 1] = "store-corner: a body beside him, a metre from the lens, was drawn whole"
    end
end

-- A body beside him, off the line of sight and a little nearer the lens than he stands, with the camera brought in to
-- 2 to 2.5 m off him and over him: his team mate, who walked up beside him, would stand three quarters of the picture
-- tall, farther from the lens than the picture is tall and nearer him than a passer-by before him. It is drawn faded
-- while it stands there, as he is. It is put midway between where a body stands as tall as the picture, and the nearer of him and where it stands two thirds of the picture tall, wherever the walk stopped:
-- 0.85 of the camera's distance, with the camera 2.13 m off him, falls short of the first. A camera nearer him than
-- twice ROOM past the first leaves no such place.
local ACROSS_AT, PICTURE_TALL, TWO_THIRDS_TALL, ROOM = 0.72, 1.93, 2.9, 0.03
local function nearerBesideHim(what)
    local elder = steps.ShownUnit(ELDER, "the elder")
    local model = elder.ModelObject.Transform
    local home = model.Position
    local camera = cameras.mCurrentCamera
    local eye, aim = lens.Position, role.LookAtPoint.Position
    local length = (aim - eye).Magnitude
    local sight = (aim - eye).Normalized
    local ahead = Vector3(sight.x, 0, sight.z).Normalized
    local right = Vector3(lens.Right.x, 0, lens.Right.z).Normalized
    local function depthOf(p)
        local to = p + Vector3(0, 0.9, 0) - eye
        return to.x * sight.x + to.y * sight.y + to.z * sight.z
    end
    local meant = (PICTURE_TALL + math.min(length, TWO_THIRDS_TALL)) / 2
    local along, aside = length, 0
    local function spot() return Vector3(eye.x, home.y, eye.z) + ahead * along + right * aside end
    for _ = 1, 6 do
        local low, high = 0, 5
        for _ = 1, 30 do
            aside = (low + high) / 2
            if camera:WorldToViewportPoint(spot() + Vector3(0, 0.9, 0)).x < ACROSS_AT then low = aside
            else high = aside end
        end
        along = along + (meant - depthOf(spot()))
    end
    local depth = depthOf(spot())
    model.Position = spot()
    local ok, hidden, fade = fadesThere(elder)
    print(("back to a wall, %s: a body %.2f m before the lens, %.2f m off the camera as he stands, beside him, at %.2f"
        .. " across the picture, is %s (%.2f of it)"):format(what, depth, length,
        camera:WorldToViewportPoint(model.Position + Vector3(0, 0.9, 0)).x,
        hidden and "hidden" or ok and "drawn faded" or "drawn whole", fade))
    Run.Shot(what .. "-nearer-beside")
    model.Position = home
    Run.WaitUntil(function() return cameras:UnitFade(elder) == 1 end, 30, "the elder back at his spot to be whole")
    if length < PICTURE_TALL + 2 * ROOM then
        faults[#faults + 1] = ("%s: the camera stood %.2f m off him, leaving no room for a body farther from the lens"
            .. " than the picture is tall and nearer than him"):format(what, length)
    elseif math.abs(depth - meant) > ROOM / 2 then
        faults[#faults + 1] = ("%s: the body stood %.2f m before the lens, not %.2f m where it was meant to"):format(what,
            depth, meant)
    elseif hidden then
        faults[#faults + 1] = ("%s: a body beside him, %.2f m before the lens, was not drawn"):format(what, depth)
    elseif not ok then
        faults[#faults + 1] = ("%s: a body beside him, %.2f m before the lens, was drawn whole"):format(what, depth)
    end
end

for _, place in ipairs(places) do
    local name, x, z, heading, from = table.unpack(place)
    steps.WalkTo(from[1], from[2], "the way to " .. name)
    -- As near as a walk takes him.
    pcall(steps.WalkTo, x, z, name)
    -- As far as the wall lets a drag turn it: a wall at his back may swing it round him along itself.
    pcall(steps.TurnCameraTo, heading, 5)
    settle(name)
    if name == "store-corner" then besideHer() end
    if name == "tea-house-open" then nearerBesideHim(name) end
    steps.TurnCamera(960, 1560)
    settle(name .. "-turned")
    cameras:ResetCamera()
    settle(name .. "-reset")
end

print(("back to a wall: the steepest look from nearer than %.1f m was %.1f degrees, and from anywhere %.1f, turned by"
    .. " hand %.1f"):format(NEAR_METRES, worst, steepest, climbed))
if worst > STEEPEST_NEAR or steepest > STEEPEST or climbed > STEEPEST_CLIMBED then
    error(("the camera looked down into the player's head at %.1f degrees, and at %.1f (turned by hand, %.1f)"):format(
        worst, steepest, climbed))
end
if #faults > 0 then error(table.concat(faults, "; ")) end
Run.Quit(0)
