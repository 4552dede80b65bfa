-- The waystone west of the square (scripts/world/TransferStone.lua): a go-to request walks the player there, where
-- it channels, its model's channel effect round it, and a step away cancels the channel before its bar has run: the
-- client tells of the end (52) and breaks the bar (271), the effect and the channel pose go, and the stone does not
-- send the player back to the square. Walked there again and left to stand, he channels to the end and the stone
-- walks him back to the square, with no key pressed: a player who stops by the stone finds himself at the crossing a
-- few seconds later.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

steps.IntoTheVillage()
local grid = WalkableDataManager.Instance()
Run.WaitUntil(function() return grid.DataWidth == 80 end, steps.AWHILE, "the village's grid")
local role = UnitObjectManager.Instance().mRoleObject
local events = ClientEventManager.Instance()
local ended, broken = 0, 0
events:AddEventListener(ClientEventDefine.Transfer_False, function() ended = ended + 1 end)
events:AddEventListener(ClientEventDefine.BreakProgress, function() broken = broken + 1 end)

local STONE = Vector3(-4, 0, 0)
FindPathManager.Instance():FindPathByLua(5, 0, STONE, 0, nil, nil, "", false, ObjID(), true)
Run.WaitUntil(function() return role.IsTransfer and role.AnimatorComponent.isCS end, steps.AWHILE,
              "a channel at the waystone")
print("the player channels")
-- The channel shows as the rings of his model's effect round him, which the step ends with it. An effect's instance is
-- named after its path.
local EFFECT = "/cs_effect_" .. role.ModelId .. "$"
local function effectShown()
    for _, system in ipairs(SceneObject.FindComponents("ParticleSystem")) do
        local holder = system.Transform.Parent
        local effect = holder and holder.Object
        if effect and effect.ActiveInHierarchy and effect.Name:match(EFFECT)
            and steps.Flat(holder.Position, role.Transform.Position) < 0.3 then
            return true
        end
    end
    return false
end
Run.WaitUntil(effectShown, steps.AWHILE, "the channel's effect round the player")
local brokenBefore = broken
Run.KeyDown(Key.D)
Run.WaitUntil(function() return not role.IsTransfer end, steps.AWHILE, "the channel to end")
if effectShown() then error("the channel's effect outlived the channel") end
Run.WaitSeconds(0.5)
Run.KeyUp(Key.D)
if ended ~= 1 then error("the end of the channel was told " .. ended .. " times") end
if broken <= brokenBefore then error("the bar was not broken") end
Run.WaitUntil(function() return not role.AnimatorComponent.isCS end, steps.AWHILE, "the channel pose to go")
-- Longer than the channel would have lasted: nothing sends the player back to the square.
Run.WaitSeconds(4)
if role.IsFindingPath or role.IsTransfer then error("the cancelled channel ran on") end
print("the channel was cancelled by a step")

-- The stone asks again once the player has left it, as the step did, and come back.
local SQUARE = Vector3(0, 0, 0)
local function fromSquare() return steps.Flat(role.Transform.Position, SQUARE) end
FindPathManager.Instance():FindPathByLua(5, 0, STONE, 0, nil, nil, "", false, ObjID(), true)
Run.WaitUntil(function() return role.IsTransfer end, steps.AWHILE, "a second channel at the waystone")
Run.WaitUntil(effectShown, steps.AWHILE, "the second channel's effect round the player")
Run.WaitUntil(function() return not role.IsTransfer end, steps.AWHILE, "the second channel to run its course")
if effectShown() then error("the channel's effect outlived the second channel") end
if ended ~= 2 then error("the end of the second channel was told " .. (ended - 1) .. " times") end
local stoodAt = fromSquare()
-- Its walk ends at the square's crossing, or at the room of one who stands there.
steps.Approach(function() return math.max(fromSquare() - 1.5, 0) end, function() return not role.IsFindingPath end,
    function() return ("the stone's walk back to the square (%.1f m off it)"):format(fromSquare()) end)
print(("the stone walked the player back to the square, from %.1f m off it to %.1f m"):format(stoodAt, fromSquare()))
Run.Quit(0)
