-- Elder Haru right behind the player as the camera looks, the camera above them both: his head point and his hat's
-- brim show over her head, the rest of him behind her body. His plate and his "!" hide, rather than stand in a column
-- over her name and read as her title and her quest; a step aside shows him, and his plate with the "!" over his own
-- name.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Kaede")

local ELDER = 20001
-- Frames of a view test (ui/hud/hud.h), and how many the watch lasts.
local VIEW_TEST_FRAMES, WATCH_FRAMES = 5, 20
-- Where she stands before him, towards the crossing, and the camera's heading from there to him: he stands behind
-- her as it looks. Then a step to her left, where he stands in plain view beside her.
local BEFORE, ASIDE, HEADING = Vector3(-1.1, 0, -1.1), Vector3(-0.85, 0, 0.85), 45

local role = steps.Role()
local elder = steps.ShownUnit(ELDER, "the elder")
local lens = CameraManager.Instance().mCurrentCamera

-- How the elder and his plate show now: whether his plate reads, and whether he stands as in the play, his feet in
-- her body's column and his head point over her head on the screen.
local function look()
    local plate = elder.HudComponent
    local group = plate.Object:GetComponent("CanvasGroup")
    local reads = plate.mShow and plate.Object.ActiveInHierarchy and not (group ~= nil and group.Alpha == 0)
    local head, feet = lens:WorldToScreenPoint(plate.targetPos), lens:WorldToScreenPoint(elder.Position)
    local herHead, herFeet = lens:WorldToScreenPoint(role:GetHeadPosition()), lens:WorldToScreenPoint(role.Position)
    local halfWidth = (herHead.y - herFeet.y) * 0.2
    local behind = math.abs(feet.x - herFeet.x) < halfWidth and head.y > herHead.y and feet.y < herHead.y
    return reads, behind, ("his head point (%.0f %.0f), feet (%.0f %.0f); hers (%.0f %.0f), (%.0f %.0f)"):format(
        head.x, head.y, feet.x, feet.y, herHead.x, herHead.y, herFeet.x, herFeet.y)
end

-- Stands at `offset` from the elder with the camera looking along HEADING at rest, and then watches his plate for
-- WATCH_FRAMES frames, past a view test: the frames in which he stood behind her and those in which his plate read.
local function watch(offset, what)
    steps.Walk(elder.Position + offset, what)
    steps.TurnCameraAndHold(HEADING, 6)
    steps.CameraSettled()
    Run.WaitFrames(VIEW_TEST_FRAMES + 1)
    local behind, reads, last = 0, 0, ""
    for _ = 1, WATCH_FRAMES do
        Run.WaitFrames(1)
        local plate, back, where = look()
        if back then behind = behind + 1 end
        if plate then reads = reads + 1 end
        last = where
    end
    print(("elder_behind: %s: behind her in %d of %d frames, his plate read in %d; %s"):format(what, behind,
        WATCH_FRAMES, reads, last))
    steps.Screenshot(what:gsub(" ", "-") .. ".png")
    return behind, reads
end

local behind, reads = watch(BEFORE, "the elder behind her")
assert(behind == WATCH_FRAMES, "the elder did not stand behind her as the camera looked, the watch tells nothing")
assert(reads == 0, ("the elder's plate read over hers in %d frames while he stood behind her"):format(reads))
behind, reads = watch(BEFORE + ASIDE, "the elder beside her")
assert(behind == 0, "the elder still stood behind her after her step aside")
assert(reads == WATCH_FRAMES, ("the elder in plain view beside her had no plate in %d frames"):format(WATCH_FRAMES - reads))
Run.Quit(0)
