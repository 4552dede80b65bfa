-- ./play --offscreen --script tests/e2e/closeup_shots.lua: pictures of plates with the camera near, named "closeup-",
-- in build/closeup/: the player's own plate zoomed in, and Apprentice Kenta's as the player stands beside him and the
-- camera comes near. The log gives, for each, the room in pixels between the top of the unit's model on the screen
-- and the bottom of its plate, and whether the plate shows.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local KENTA = 20012

steps.IntoTheVillage("Closer")
assert(Run.Dev("time?to=day&fade=0"), "day")
local units = UnitObjectManager.Instance()
local role = units.mRoleObject
local cameras = CameraManager.Instance()
local ui = SceneObject.Find("UICamera"):GetComponent(Camera)

local function shot(name)
    Run.WaitFrames(6)
    Run.Screenshot("build/closeup/closeup-" .. name .. ".png")
end

-- How high the bottom of the plate's name line stands over the top of the unit's head on the screen, in pixels (the
-- head's top taken as the head point's height less the head room of the sample's ninjas, 0.24 m).
local function gap(unit, name)
    local plate = unit.HudComponent
    local bottom
    for _, label in pairs(plate.Object:GetComponentsInChildren("TextLabel")) do
        if label.Object.ActiveInHierarchy and label.Text ~= "" then
            local box = steps.ScreenBox(label.Transform, ui)
            bottom = math.min(bottom or box[2], box[2])
        end
    end
    local head = unit.HeadPoint.Position
    local crown = Camera.Main:WorldToScreenPoint(Vector3(head.x, head.y - 0.24, head.z))
    print(("closeup %s: plate shown %s, its name's bottom %s px over the head's top (%.0f)"):format(name,
        tostring(plate.mShow), bottom and ("%.0f"):format(bottom - crown.y) or "-", crown.y))
end

for _ = 1, 40 do cameras:SetCameraSize(0.15) end
Run.WaitSeconds(1.5)
gap(role, "own")
shot("own")

local kenta = steps.ShownUnit(KENTA, "Kenta")
local function inView(point)
    local v = Camera.Main:WorldToViewportPoint(point)
    return v.x >= 0 and v.x <= 1 and v.y >= 0 and v.y <= 1 and v.z > 0
end
-- The player beside Kenta, both in the near camera's picture.
steps.Walk(kenta.Position + Vector3(0.9, 0, 0.3), "the walk to Kenta")
role:Turn2Target(role.Position + Vector3(0, 0, 3))
Run.WaitFrames(5)
cameras:ResetCameraDir()
cameras:ResetCamera()
Run.WaitSeconds(0.5)
-- The camera level and low, as near as a zoom brings it, so that the feet of a unit beside the player drop below the
-- screen while his head and body show.
cameras.mCameraAngle = 2
Run.WaitSeconds(0.5)
for step = 1, 8 do
    local feet, head = inView(kenta.Position), inView(kenta.HeadPoint.Position)
    print(("closeup kenta-%d: %.1f m from the camera, feet in view %s, head in view %s, shown %s"):format(step,
        Vector3.Distance(kenta.Position, Camera.Main.Object.Transform.Position), tostring(feet), tostring(head),
        tostring(kenta.HudComponent.mShow)))
    gap(kenta, "kenta-" .. step)
    shot("kenta-" .. step)
    Run.WaitSeconds(0.4)
end
Run.Quit(0)
