-- Into the village, where the server then falls silent for a few seconds (the test asks it to, once the player is in):
-- the client notices the missing heartbeat answers, tries to connect again, and is put back into the scene once the
-- server speaks again. The player's unit, made anew then, is still reached through a stand-in taken before, and the
-- villagers that this client makes itself (the farmer, the apprentice and the watchman) stand again, once each.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local connects, tries = 0, 0
local events = ClientEventManager.Instance()
events:AddEventListener(ClientEventDefine.Connect_Succeed_Msg, function() connects = connects + 1 end)
events:AddEventListener(ClientEventDefine.ReconnectCount, function() tries = tries + 1 end)
local OWN = { 20011, 20012, 20013 }
local function ownVillagers(what)
    for _, id in ipairs(OWN) do steps.ShownUnit(id, what .. " " .. id) end
end
steps.IntoTheVillage()
ownVillagers("the client's own villager")
local role, first = steps.Role(), UnitObjectManager.Instance().mRoleObject
local guid = role.DataObject:QueryPropInt64("RGuid")
Run.WaitUntil(function() return tries > 0 end, steps.AWHILE, "the silent server to be noticed")
Run.WaitUntil(function() return connects >= 2 end, steps.AWHILE, "the connection to come back")
Run.WaitUntil(function() return not SceneObject.Find("ReconnectionWaitPanel") end, steps.AWHILE, "the wait to end")
Run.Find("JoyStickPanel", steps.AWHILE)
Run.WaitSeconds(1)
assert(not pcall(function() return first.Position end), "the player's unit outlived the reconnect")
assert(role.DataObject:QueryPropInt64("RGuid") == guid and role() == UnitObjectManager.Instance().mRoleObject,
       "the stand-in reaches another unit than the player's own")
ownVillagers("the client's own villager made again")
Run.WaitSeconds(1)
for _, id in ipairs(OWN) do
    local made = UnitObjectManager.Instance():FindUnitObjectsByConfigId(id)
    assert(made and #made == 1, ("the villager %d stands %d times"):format(id, made and #made or 0))
end
print(("the player's unit made anew stands at %.1f %.1f"):format(role.Position.x, role.Position.z))
Run.Quit(0)
