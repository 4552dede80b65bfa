-- The dressing room, as a player uses it: the mini map's "Garb" button opens it with the ninja standing in the world;
-- a tap on the hood chooses it, "Cut the piece away" hides it on the dressing room's model, and "Keep and close" has the
-- server dress the player's own ninja so, hood cut away. Opened again, it tries the dusk garb on, and closing without
-- keeping leaves the ninja in the leaf garb; the dusk garb kept with its body cut away dresses him in a new model that
-- wears the cut, with the suit under the body piece showing in its place; while the body piece is worn, in the room
-- and in the world, the suit is not drawn at all. `looks.lua` takes its pictures with the same steps.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local dressing = dofile(here .. "dressing_steps.lua")

steps.IntoTheVillage()
local role = UnitObjectManager.Instance().mRoleObject
local function worn(piece)
    local object = role.ModelObject and role.ModelObject.Transform:Find(piece)
    return object and object.Object.ActiveSelf
end
Run.WaitUntil(function() return worn("Hood") end, steps.AWHILE, "the ninja's hood")

local room = dressing.Open()
local hood = room.piece("Hood")
-- A cut with no piece chosen asks for one; the piece chosen, the notice goes, for it no longer holds.
local notice = SceneObject.Find("UIRoot/CanvasExtend").Transform:Find("Notice").Object
Run.Click("ShizhuangPanel/Side/Cut")
Run.WaitUntil(function() return notice.ActiveSelf end, steps.AWHILE, "the notice that asks for a piece")
dressing.Choose(room, "Hood")
if notice.ActiveSelf then error("the notice asks for a piece under the chosen one") end
Run.Click("ShizhuangPanel/Side/Cut")
Run.WaitUntil(function() return not hood.Object.ActiveSelf end, steps.AWHILE, "the hood cut away in the dressing room")
if not room.piece("Head").Object.ActiveSelf then error("the head went with the hood") end
print("the hood is cut away in the dressing room")
Run.Click("ShizhuangPanel/Side/Keep")
Run.WaitUntil(function() return not SceneObject.Find("ShizhuangPanel") end, steps.AWHILE, "the dressing room to close")
Run.WaitUntil(function() return role.DataObject:QueryPropString("tailor") == "3" end, steps.AWHILE, "the cut kept")
Run.WaitUntil(function() return worn("Hood") == false and worn("Head") end, steps.AWHILE, "the ninja's hood cut away")
if worn("Under") then error("the suit is drawn under the whole body piece") end
print("the ninja wears the cut garb")

room = dressing.Open()
Run.Click("ShizhuangPanel/Side/Try")
Run.WaitUntil(function() return room.model() and room.model().Object.Name:find("10010011", 1, true) end, steps.AWHILE,
              "the dusk garb tried on")
print("the dusk garb is tried on")
-- Escape closes the room, and the room's notice goes with it.
Run.Click("ShizhuangPanel/Side/Cut")
Run.WaitUntil(function() return notice.ActiveSelf end, steps.AWHILE, "the notice that asks for a piece")
Run.Press(Key.Escape, 1)
Run.WaitUntil(function() return not SceneObject.Find("ShizhuangPanel") end, steps.AWHILE, "the dressing room to close")
if notice.ActiveSelf then error("the dressing room's notice outlives the room") end
Run.WaitSeconds(1)
if role.DataObject:QueryPropInt("clothing") ~= 101 or not role.ModelObject.Name:find("10010001", 1, true) then
    error("closing without keeping changed the garb")
end
print("closing without keeping left the garb")

-- The dusk garb kept with its body cut away comes as a new model: that model wears the cut, the player stays where he
-- walked to, and the "Get up" button that the combat screen showed is still there.
local getUp = Run.Find("JoyStickPanel/RB/RB/SkillResum", 60)
local function getUpShown() return getUp.ActiveInHierarchy and getUp.Transform.LocalScale.x == 1 end
if not getUpShown() then error("no Get up button before the dressing room") end
-- Away from where he came in, which is where the server last placed him.
steps.WalkTo(4.5, 5.5, "the walk away from the entry")
local stood = role.Position
room = dressing.Open()
Run.Click("ShizhuangPanel/Side/Try")
Run.WaitUntil(function()
    local model = room.model()
    return model and model.Object.Name:find("10010011", 1, true) and room.operator.mCutter:GetIndex("Body") >= 0
end, steps.AWHILE, "the dusk garb tried on")
if room.piece("Under").Object.ActiveSelf then error("the dressing room draws the suit under the whole body piece") end
dressing.Choose(room, "Body")
Run.Click("ShizhuangPanel/Side/Cut")
Run.WaitUntil(function() return not room.piece("Body").Object.ActiveSelf end, steps.AWHILE, "the body cut away")
if not room.piece("Under").Object.ActiveSelf then error("the body cut away left nothing under it") end
Run.Click("ShizhuangPanel/Side/Keep")
Run.WaitUntil(function()
    return role.ModelObject and role.ModelObject.Name:find("10010011", 1, true) and worn("Body") == false and worn("Head")
end, steps.AWHILE, "the ninja in the dusk garb with its body cut away")
Run.WaitFrames(10)
if steps.Flat(role.Position, stood) > 0.5 then
    error(("the new garb moved the player from (%.1f, %.1f) to (%.1f, %.1f)"):format(stood.x, stood.z, role.Position.x,
                                                                                     role.Position.z))
end
if worn("Body") then error("the new model put the body back on") end
if not worn("Under") then error("the new model shows nothing where its body is cut away") end
if not getUpShown() then error("the new garb took the Get up button away") end
print("the new garb's model wears its cut where the player stood")
Run.Quit(0)
