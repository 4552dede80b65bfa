-- Two players of the village form a team and see it as the tracker would: the team record, the leader, each other's
-- HP and place. team_*.lua give the names and the parts. The leader forms the team; the other joins it from the team
-- tab's teams window once it sees the leader lead, checks what it is told, and leaves once it has seen the leader
-- walk off, which the leader does when it has checked the team too; then the leader leaves, which ends the team, and
-- both see it gone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local TEAM_PROP_CHANGE, MEMBER_POSITION = 109, 110
local SET, REMOVE, REMOVE_ALL = 1, 2, 3

return function(name, other, leads)
    steps.IntoTheVillage(name)

    local function otherUnit() return steps.Player(other) end
    local function leaderOf(object) return object and object:QueryPropInt64("LeaderID") or -1 end

    -- What the team tracker does with the team's messages.
    local hp = {}
    CustomSystem.RegistCustomCallback(TEAM_PROP_CHANGE, function(args)
        if args:GetString(3) == "Hp" then hp[args:GetInt64(2)] = args:GetInt64(5) end
    end)
    local positions = DataProviderManager.Instance.teamPosSync
    CustomSystem.RegistCustomCallback(MEMBER_POSITION, function(args)
        local action = args:GetInt(2)
        if action == SET then positions:SyncPosition(args) end
        if action == REMOVE then positions:CancelSyncPosition(args) end
        if action == REMOVE_ALL then positions:CancelAllSysncPosition(args) end
    end)

    local otherObject
    Run.WaitUntil(function()
        local unit
        unit, otherObject = otherUnit()
        return unit ~= nil
    end, steps.AWHILE, "the other player")
    local otherGuid = otherObject:QueryPropInt64("RGuid")

    local function expectTeamOfTwo()
        local rows
        local ok, failure = pcall(Run.WaitUntil, function()
            rows = TeamDataProvider.GetTeamNum()
            return rows == 2
        end, steps.AWHILE, "a team of two")
        if not ok then error(tostring(failure) .. ", the team record has " .. tostring(rows) .. " rows") end
        local leader = TeamDataProvider.GetLeaderDataInfo()
        if not leader or leader.memName ~= (leads and name or other) then error("the wrong leader") end
        Run.WaitUntil(function() return hp[otherGuid] == otherObject:QueryPropInt64("MaxHp") end, steps.AWHILE,
                      "the other's HP")
        Run.WaitUntil(function() return positions:GetMemberPosition(otherGuid) ~= nil end, steps.AWHILE,
                      "the other's place")
        print("the team of " .. name .. " and " .. other .. " stands")
    end

    if leads then
        TeamDataProvider.CreateGroup(1)
        -- The other joins as soon as it sees the lead, which a slow client may see before a frame of its own.
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() >= 1 end, steps.AWHILE, "a team of one")
        expectTeamOfTwo()
        -- Walks off, a stretch at a time, until the other has seen it and left: on a loaded machine one stretch of
        -- a few slow frames may not take the leader far enough, and the other, slower still, may first have its own
        -- checks of the team to finish.
        Run.WaitUntil(function()
            Run.KeyDown(Key.W)
            Run.WaitSeconds(1.5)
            Run.KeyUp(Key.W)
            Run.WaitSeconds(2)
            return TeamDataProvider.GetTeamNum() == 1
        end, 2 * steps.AWHILE, "the other to leave")
        TeamDataProvider.ExitGroup()
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, steps.AWHILE, "the team to end")
        Run.WaitUntil(function() return not otherUnit() end, steps.AWHILE, "the other player to go")
    else
        Run.WaitUntil(function() return leaderOf(otherObject) == otherGuid end, steps.AWHILE, "the other to lead")
        -- As a player joins: the team tab opens the teams window, which lists the other's team with its button.
        Run.Click("MainLeftPanel/content/LT/ShortCut/SCLeft/Army")
        local row = "JoinGroupPanel/Window/Row1"
        Run.WaitUntil(function()
            local label = SceneObject.Find(row .. "/Name")
            return label and label:GetComponent("TextLabel").Text:find(other .. "'s team", 1, true)
        end, steps.AWHILE, "the other's team in the teams window")
        Run.Click(row .. "/Join")
        expectTeamOfTwo()
        Run.WaitUntil(function()
            local place = positions:GetMemberPosition(otherGuid)
            return place and place.x * place.x + place.z * place.z > 0.25
        end, steps.AWHILE, "the leader to walk off")
        TeamDataProvider.ExitGroup()
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, steps.AWHILE, "out of the team")
        Run.WaitUntil(function() return positions:GetMemberPosition(otherGuid) == nil end, steps.AWHILE,
                      "the other's place gone")
        Run.WaitUntil(function() return leaderOf(otherObject) == 0 end, steps.AWHILE, "the other's team to end")
    end
    Run.Quit(0)
end
