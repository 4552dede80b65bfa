-- ./play --offscreen --script tests/e2e/looks.lua: the village's art, to be looked at. Writes into build/looks/ a
-- ninja up close as it runs and jumps, and the village by day, at dusk and at night.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local function shot(name)
    Run.WaitFrames(3)
    Run.Screenshot("build/looks/" .. name .. ".png")
end

steps.IntoTheVillage()
Run.WaitSeconds(2)
shot("day")

-- With the manager's hold on the blend let go, the server's dusks and dawns leave it where it is set here.
WeatherManager.Instance().DayNight = nil
local dayNight = DayNight.Instance
local function at(blend, name)
    dayNight.blend = blend
    shot(name)
end
at(0.5, "dusk")
at(1, "night")
at(0, "day-again")

-- A camera of its own, drawn over the game's, holds beside the player.
local eye = SceneObject.Create("CloseUp")
local lens = eye:AddComponent(Camera)
lens.depth = 10
lens.fieldOfView = 35
local player = UnitObjectManager.Instance().mRoleObject

-- Each villager, from a few metres off on the side of the village's middle.
local NPC = 4
local client = NetManager.Instance().GameClient
local list = VarList.GetVarList()
client:GetCurrentScene():GetSceneObjList(list, list)
for index = 0, list:GetCount() - 1 do
    local object = client:GetSceneObj(list:GetObject(index))
    local unit = UnitObjectManager.Instance():FindUnitObject(list:GetObject(index))
    if object and unit and object:QueryPropInt("Type") == NPC then
        local place = unit.Transform.Position
        local away = math.max(math.sqrt(place.x * place.x + place.z * place.z), 0.01)
        eye.Transform.Position = Vector3(place.x * (1 - 3.4 / away) + 0.6, place.y + 1.6, place.z * (1 - 3.4 / away))
        eye.Transform:LookAt(Vector3(place.x, place.y + 1.0, place.z))
        shot("villager-" .. object:QueryPropString("Name"):gsub(" ", "-"))
    end
end
local function follow(frames)
    for _ = 1, frames do
        Run.WaitFrames(1)
        local p = player.Transform.Position
        eye.Transform.Position = Vector3(p.x + 1.2, p.y + 1.4, p.z + 3.6)
        eye.Transform:LookAt(Vector3(p.x, p.y + 0.95, p.z))
    end
end

follow(1)
shot("stand-close")
Run.KeyDown(Key.A)
follow(40)
shot("run-close")
Run.KeyDown(Key.Space)
follow(8)
shot("jump-close")
Run.KeyUp(Key.Space)
follow(4)
-- Again in the air: the second jump, a somersault.
Run.KeyDown(Key.Space)
follow(1)
Run.KeyUp(Key.Space)
-- The somersault is over in a few frames, so these are taken as they come.
for index = 1, 4 do
    follow(1)
    Run.Screenshot("build/looks/jump-second-close-" .. index .. ".png")
end
Run.KeyUp(Key.A)
follow(60)
dayNight.blend = 1
Run.KeyDown(Key.W)
follow(30)
shot("run-night-close")
Run.KeyUp(Key.W)
Run.Quit(0)
