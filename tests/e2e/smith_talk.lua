-- Smith Tetsu, whom the server walks about his home, is tapped as he walks, as a finger would: the tap picks him, he
-- stops where he is, the player is walked to him and his talk opens. For as long as it is open he stands, and the
-- talk's picture holds still; once it closes he walks on.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
steps.IntoTheVillage("Tamaki")

local SMITH = 20002
-- Heights over his feet at which a tap is tried, his chest first.
local BODY = { 1.1, 0.8, 1.4 }
-- The open screen's part of the fight panel, which takes the taps on the world.
local PAD = "FreeLookTouchPad"
-- Seconds of the talk that are watched: longer than two turns of his walk, one of which may be a rest.
local WATCHED = 4
-- How far the talk's camera may go, in metres and degrees, and he, in metres, while he talks.
local CAMERA_STILL, CAMERA_TURN, STANDS = 0.02, 0.5, 0.05

-- Degrees between two angles, the short way round.
local function across(a, b) return math.abs((a - b + 180) % 360 - 180) end

local role = UnitObjectManager.Instance().mRoleObject
local views = GUIManager.Instance()
local events = ClientEventManager.Instance()
local smith = steps.ShownUnit(SMITH, "Smith Tetsu")

-- The screen point of his body where a tap picks him as he is drawn now: on the screen, on the open screen's pad, and
-- him the nearest NPC under it; or nil.
local function tapPoint()
    local lens = Camera.Main
    for _, height in ipairs(BODY) do
        local seen = lens:WorldToScreenPoint(smith.Position + Vector3(0, height, 0))
        local at = Vector2(seen.x, seen.y)
        if seen.z > 0 and seen.x > 0 and seen.y > 0 and seen.x < Screen.Width and seen.y < Screen.Height then
            local top, nearest = steps.UnderTap(lens, at)
            if top and top.object.Name == PAD and nearest and nearest.ConfigId == SMITH then return seen end
        end
    end
end

-- A few metres south-east of his round, facing it, where the camera behind the player has the round before it, and
-- clear of the bench at (-2, 2.5): a walk's end is kept a body's room off it, and a spot a metre before it left the
-- player standing 1.03 m short of the spot.
steps.Walk(Vector3(-1.5, 0, 0.5), "the player before the smith's round")
role:Turn2Target(Vector3(-5, 0, 5))
Run.WaitFrames(3)
local picked = 0
local function onClick(unit) if unit and unit.ConfigId == SMITH then picked = picked + 1 end end
events:AddEventListener(ClientEventDefine.ClickNpc, onClick)
local point = Run.WaitUntil(function() return smith.IsMoving and tapPoint() end, steps.AWHILE,
    "the smith to walk where a tap picks him")
Run.Tap(point.x, point.y)
Run.WaitUntil(function() return picked > 0 end, steps.AWHILE, "the tap to pick the smith as he walks")
events:RemoveEventListener(ClientEventDefine.ClickNpc, onClick)
print("the tap picked the smith as he walked")

Run.WaitUntil(function() return views:InShow("TalkDialogPanel") end, steps.AWHILE, "the smith's talk")
local lens = Camera.Main.Transform
local from, looks, stood = lens.Position, lens.EulerAngles, smith.Position
local moved, turned, walked = 0, 0, 0
local since = Time.RealNow
Run.WaitUntil(function()
    moved = math.max(moved, Vector3.Distance(lens.Position, from))
    turned = math.max(turned, across(lens.EulerAngles.y, looks.y), across(lens.EulerAngles.x, looks.x))
    walked = math.max(walked, steps.Flat(smith.Position, stood))
    return Time.RealNow - since >= WATCHED
end, steps.AWHILE, "the smith's talk to go on")
print(("in %.0f s of his talk the smith went %.3f m, the camera %.3f m and %.2f degrees"):format(WATCHED, walked, moved,
    turned))
assert(walked < STANDS, "the smith walked on while he talked")
assert(moved < CAMERA_STILL and turned < CAMERA_TURN, "the talk's picture moved while he talked")

Run.Click("TalkDialogPanel/Band/Close")
Run.WaitUntil(function() return not views:InShow("TalkDialogPanel") end, steps.AWHILE, "the talk to close")
Run.WaitUntil(function() return steps.Flat(smith.Position, stood) > 0.5 end, steps.AWHILE, "the smith to walk on")
print("the smith walks on after the talk")
Run.Quit(0)
