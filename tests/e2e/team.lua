-- Two players of the village form a team and see it as the tracker would: the team record, the leader, each other's
-- HP and place. team_*.lua give the names and the parts. The leader forms the team with the team tab's button and sees
-- the teams window close as the team stands; the other joins it from the team
-- tab's teams window once it sees the leader lead, checks what it is told and tells the leader so. The leader, having
-- checked the team too, walks off and says so; the other leaves once it has seen the leader's place move by the walk;
-- then the leader, left alone, leaves with the team page's Leave, which ends the team, and both see it gone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local TEAM_PROP_CHANGE, MEMBER_POSITION = 109, 110
local SET, REMOVE, REMOVE_ALL = 1, 2, 3
-- Metres of the leader's walk, and how far the other must see its place move. Players come into the village side by
-- side, away from the square's middle: only a move from where the leader stood shows the walk.
local WALK, SEEN_MOVED = 2, 1
-- What the other tells once it has checked the team, and the leader once its walk is over.
local CHECKED, WALKED = "checked", "walked"
local TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"
local CREATE = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_CreateTeam/ImgBtn_NewTeam"
local TEAMS_WINDOW = "JoinGroupPanel"
local MEMBER_PAGE = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/"
local BUTTON_ROW, LEAVE_ALONE = MEMBER_PAGE .. "Tab_BtnList", MEMBER_PAGE .. "Tab_LeaveAlone"
local QUESTION = "MessageBoxPanel"

local function teamsWindowShown()
    local window = SceneObject.Find(TEAMS_WINDOW)
    return window ~= nil and window.ActiveInHierarchy
end

return function(name, other, leads)
    steps.IntoTheVillage(name)

    local function otherUnit() return steps.Player(other) end
    local function leaderOf(object) return object and object:QueryPropInt64("LeaderID") or -1 end

    -- What the team tracker does with the team's messages.
    local hp = {}
    CustomSystem.RegistCustomCallback(TEAM_PROP_CHANGE, function(args)
        if args:GetString(3) == "Hp" then hp[args:GetInt64(2)] = {now = args:GetInt64(4), most = args:GetInt64(5)} end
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
        -- The player's "LeaderID", which names the leader's row, comes after the record: a loaded client may hold
        -- the record a frame before it.
        local rows, leader
        local ok, failure = pcall(Run.WaitUntil, function()
            rows, leader = TeamDataProvider.GetTeamNum(), TeamDataProvider.GetLeaderDataInfo()
            return rows == 2 and leader ~= nil
        end, steps.AWHILE, "a team of two")
        if not ok then
            error(("%s, the team record has %s rows, the leader's %s them"):format(tostring(failure), tostring(rows),
                                                                                  leader and "among" or "not among"))
        end
        if leader.memName ~= (leads and name or other) then error("the wrong leader, " .. leader.memName) end
        -- What the other's bar shows: the HP that it has, as its own unit holds it, out of its most.
        Run.WaitUntil(function()
            local told = hp[otherGuid]
            return told ~= nil and told.now == otherObject:QueryPropInt64("Hp") and
                       told.most == otherObject:QueryPropInt64("MaxHp")
        end, steps.AWHILE, "the other's HP")
        Run.WaitUntil(function() return positions:GetMemberPosition(otherGuid) ~= nil end, steps.AWHILE,
                      "the other's place")
        print("the team of " .. name .. " and " .. other .. " stands")
    end

    if leads then
        -- As a player forms a team: the team tab shows the create page and the teams window, and "Form a team" opens
        -- the window again as its request goes out; the window has closed by the time the team stands.
        Run.Click(TABS .. "Army")
        Run.WaitUntil(teamsWindowShown, steps.AWHILE, "the teams window")
        Run.Click(CREATE)
        -- The other joins as soon as it sees the lead, which a slow client may see before a frame of its own.
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() >= 1 end, steps.AWHILE, "a team of one")
        Run.WaitUntil(function() return not teamsWindowShown() end, steps.AWHILE,
                      "the teams window to close once the team is formed")
        expectTeamOfTwo()
        -- The team of two stands until the other leaves, which it does once the leader has walked: the walk waits
        -- for the other's own checks, which a slower client finishes later.
        steps.WaitToBeTold(other, CHECKED, "the other to check the team", 2 * steps.AWHILE)
        steps.WalkWithKey(Key.W, WALK)
        -- Said after the walk's last step, which the server has passed on before this line.
        steps.Tell(other, WALKED)
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 1 end, 2 * steps.AWHILE, "the other to leave")
        -- Left alone, the leader has nobody to gather, but still a Leave on the team page, which asks first.
        local shown = function(path)
            local part = SceneObject.Find(path)
            return part ~= nil and part.ActiveInHierarchy and part.Transform.LocalScale.x > 0
        end
        Run.WaitUntil(function() return shown(LEAVE_ALONE) and not shown(BUTTON_ROW) end, steps.AWHILE,
                      "the team of one's Leave in place of its button row")
        Run.Click(LEAVE_ALONE .. "/ImgBtn_Exit")
        Run.Click(QUESTION .. "/Window/OK", steps.AWHILE)
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, steps.AWHILE, "the team to end")
        Run.WaitUntil(function() return not otherUnit() end, steps.AWHILE, "the other player to go")
    else
        Run.WaitUntil(function() return leaderOf(otherObject) == otherGuid end, steps.AWHILE, "the other to lead")
        -- As a player joins: the team tab opens the teams window, which lists the other's team with its button.
        Run.Click(TABS .. "Army")
        local row = TEAMS_WINDOW .. "/Window/Row1"
        Run.WaitUntil(function()
            local label = SceneObject.Find(row .. "/Name")
            return label and label:GetComponent("TextLabel").Text:find(other .. "'s team", 1, true)
        end, steps.AWHILE, "the other's team in the teams window")
        Run.Click(row .. "/Join")
        expectTeamOfTwo()
        local stood = positions:GetMemberPosition(otherGuid)
        local fromX, fromZ = stood.x, stood.z
        steps.Tell(other, CHECKED)
        Run.WaitUntil(function()
            local place = positions:GetMemberPosition(otherGuid)
            return steps.WasTold(other, WALKED) and place and
                       math.sqrt((place.x - fromX) ^ 2 + (place.z - fromZ) ^ 2) >= SEEN_MOVED
        end, 2 * steps.AWHILE, "the leader's place to move by its walk")
        TeamDataProvider.ExitGroup()
        Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, steps.AWHILE, "out of the team")
        Run.WaitUntil(function() return positions:GetMemberPosition(otherGuid) == nil end, steps.AWHILE,
                      "the other's place gone")
        Run.WaitUntil(function() return leaderOf(otherObject) == 0 end, steps.AWHILE, "the other's team to end")
    end
    Run.Quit(0)
end
