-- ./play --offscreen --script tests/e2e/leap_pointer_shot.lua: the pointer to the village's jump point at the left
-- edge of the screen while the left panel shows the team's page, whose second player a second ./play on
-- tour_mate.lua brings in. Writes build/tour/leap-pointer-team.png, to be looked at, and fails when the pointer's
-- disc meets the panel's block.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local VILLAGE = 10600001
-- Where the player stands, within the jump point's range, and how near the left edge the point is to stand on the
-- screen: over the left panel's block.
local STAND_X, STAND_Z, LEFT = 0.5, 3, 0.08

steps.IntoTheVillage()
Run.WaitSeconds(2)
steps.TeamWithMate()
steps.WalkTo(STAND_X, STAND_Z, "the player on the square")

-- Turned from looking at the point until it stands near the left edge.
local point = PlayerSnatch.GetJumpPointsBySceneAndLevel(VILLAGE, 1)[1]
local lens = CameraManager.Instance().mCurrentCamera
local function across() return lens:WorldToViewportPoint(point.Position) end
local heading = 180
steps.TurnCameraTo(heading, 3)
while across().x > LEFT or across().z <= 0 do
    heading = heading + 4
    assert(heading < 260, "the jump point never came to the left edge")
    steps.TurnCameraTo(heading, 2)
end
Run.WaitSeconds(1)
local at = across()
print(("the jump point stands at %.3f, %.3f of the screen"):format(at.x, at.y))

local ui = SceneObject.Find("UICamera"):GetComponent(Camera)
local block = steps.ScreenBox(Run.Find("MainLeftPanel/content/LT/ShortCut").Transform, ui)
local pointer
local layer = Run.Find("JumpLocationPointerPanel/LingdangPointer").Transform
for index = 0, layer.ChildCount - 1 do
    local found = layer:GetChild(index).Object:GetComponent("JumpPointerRenderer")
    if found and found.Object.ActiveSelf and found.Object.Transform.LocalScale.x > 0 then pointer = found end
end
assert(pointer, "no pointer shows")
local disc = steps.ScreenBox(pointer.Object.Transform, ui)
print(("the pointer's disc spans %.0f..%.0f, %.0f..%.0f; the panel's block %.0f..%.0f, %.0f..%.0f"):format(disc[1],
    disc[3], disc[2], disc[4], block[1], block[3], block[2], block[4]))
Run.Screenshot("build/tour/leap-pointer-team.png")
local meets = disc[1] < block[3] and block[1] < disc[3] and disc[2] < block[4] and block[2] < disc[4]
steps.EndTeam()
assert(not meets, "the pointer's disc stands over the left panel")
Run.Quit(0)
