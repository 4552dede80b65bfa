-- ./play --offscreen --script tests/e2e/leap_key.lua: the pointer to the jump point on the shrine path shows its key on
-- a cap, and the key leaps there as a tap on it does. With LEAP_KEY_PICTURES naming a folder, writes leap-key.png
-- there, to be looked at, with the player on the shrine path and the pointer before him.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local VILLAGE, FLY = 10600001, 3
local pictures = os.getenv("LEAP_KEY_PICTURES")

steps.IntoTheVillage("Fumio")
local role = UnitObjectManager.Instance().mRoleObject
-- Up the shrine path, 6 m before the point, looking down the path toward it: its pointer stands on the ground before
-- him, clear of his plate.
steps.WalkTo(0.5, -5, "the player on the shrine path")
steps.TurnCameraTo(180, 3)
local point = PlayerSnatch.GetJumpPointsBySceneAndLevel(VILLAGE, 1)[1]

local layer = Run.Find("JumpLocationPointerPanel/LingdangPointer").Transform
local function shown()
    for index = 0, layer.ChildCount - 1 do
        local pointer = layer:GetChild(index).Object:GetComponent("JumpPointerRenderer")
        if pointer and pointer.Object.ActiveSelf and pointer.Object.Transform.LocalScale.x > 0 then return pointer end
    end
end
Run.WaitUntil(function() return shown() ~= nil end, steps.AWHILE, "the pointer to the jump point to show")
local pointer = shown()
local cap = pointer.Object.Transform:Find("KeyHint/Key")
assert(cap, "the pointer has no key cap")
local key = cap.Object:GetComponent(TextLabel).Text
assert(key == "F", ("the pointer's cap reads %q"):format(key))
if pictures then
    Run.WaitSeconds(0.5)
    Run.Screenshot(pictures .. "/leap-key.png")
end

Run.Press(Key.F, 1)
local ground, top = role.Position.y, role.Position.y
Run.WaitUntil(function()
    top = math.max(top, role.Position.y)
    return role.mMoveType == FLY or top > ground + 0.1
end, steps.AWHILE, "the leap to take off at the key")
if pictures then Run.Screenshot(pictures .. "/leap-in-flight.png") end
-- The disc is a button that leaps: in the air it offers nothing, so it folds away until the player stands again.
local inFlight = 0
Run.WaitUntil(function()
    if role.mMoveType == FLY and shown() then inFlight = inFlight + 1 end
    return role.mMoveType ~= FLY
end, steps.AWHILE, "the landing")
assert(inFlight == 0, ("the pointer showed in %d frames of the leap"):format(inFlight))
assert(steps.Flat(role.Position, point.Position) < 0.1, "the leap landed off the jump point")
print("the key leapt to the jump point")
Run.Quit(0)
