-- One player follows the other and leaves the team while following, round after round: by request, and by the teams
-- window's Leave. As soon as the leader sees the team shrink it sends a world line and a team line, and the follower
-- waits for the world line before it joins again; the test turns the village's day and night as each leave goes out,
-- so that a system line arrives about then too. leave_chat_*.lua give the names and the parts; ROUNDS in the
-- environment asks for more rounds than the three of a test.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local WORLD, TEAM_CHANNEL = 11, 4
local ROUNDS = tonumber(os.getenv("ROUNDS") or "") or 3
local FOLLOW = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/Tab_BtnList/ImgBtn_Follow"
local TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"
local TEAMS_WINDOW = "JoinGroupPanel"
local LEAVE = TEAMS_WINDOW .. "/Window/Leave"
-- The question that the window's Leave asks before it leaves.
local QUESTION_OK = "MessageBoxPanel/Window/OK"
-- The leader walks between these two, up the main path from the spawn and back, so that the follower is on its way.
local SPOTS = { Vector3(0, 0, 7), Vector3(2, 0, 2) }

local function heard(channel, line)
    for _, item in pairs(ChatDataprovider.ChannelList(channel)) do
        if item.text == line then return true end
    end
    return false
end

return function(name, other, leads)
    local role, ownGuid, otherGuid = steps.IntoTheVillageWith(name, other)
    local function otherProp(prop) return steps.PlayerProp(other, prop) end

    for round = 1, ROUNDS do
        if leads then
            if TeamDataProvider.GetTeamNum() == 0 then
                TeamDataProvider.CreateGroup(1)
                Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() >= 1 end, steps.AWHILE, "a team")
            end
            steps.Tell(other, "lead " .. round)
            Run.WaitUntil(function()
                return TeamDataProvider.GetTeamNum() == 2 and otherProp("TeamFollowRGUID") == ownGuid
            end, steps.AWHILE, "the other to follow")
            FindPathManager.Instance():FindPathByLua(5, 0, SPOTS[round % 2 + 1], 0, nil, nil, "", false, ObjID(), true)
            Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 1 end, steps.AWHILE, "the other to leave")
            ChatSend(WORLD, "world line " .. round)
            ChatSend(TEAM_CHANNEL, "team line " .. round)
        else
            steps.WaitToBeTold(other, "lead " .. round, "the leader's round " .. round)
            steps.JoinTeamOf(other, otherGuid)
            steps.OnTheTeamPage(FOLLOW, steps.AWHILE, "the Follow button")
            Run.Click(FOLLOW)
            Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == otherGuid end,
                steps.AWHILE, "to follow the leader")
            -- A few frames on the way, more in some rounds than in others.
            Run.WaitFrames(5 + round * 7 % 20)
            if round % 2 == 0 then
                -- The tracker's team tab opens the teams window, unless the tracker has not turned to it yet.
                Run.Click(TABS .. "Army")
                if not pcall(Run.WaitUntil, function() return steps.Shown(LEAVE) end, 5, "the teams window") then
                    Run.Click(TABS .. "Army")
                end
                Run.WaitUntil(function() return steps.Shown(LEAVE) end, steps.AWHILE, "the teams window's Leave")
                Run.Click(LEAVE)
                Run.WaitUntil(function() return steps.Shown(QUESTION_OK) or TeamDataProvider.GetTeamNum() < 2 end,
                    steps.AWHILE, "the teams window's question")
                assert(TeamDataProvider.GetTeamNum() == 2, "the teams window's Leave left before it asked")
                print("round " .. round .. " leaves")
                Run.Click(QUESTION_OK, steps.AWHILE)
            else
                print("round " .. round .. " leaves")
                TeamDataProvider.ExitGroup()
            end
            Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, steps.AWHILE, "out of the team")
            Run.WaitUntil(function() return heard(WORLD, "world line " .. round) end, steps.AWHILE,
                "the leader's world line")
        end
    end
    if leads then
        Run.WaitUntil(function() return otherProp("RGuid") < 0 end, 2 * steps.AWHILE, "the other player to go")
    end
    print("all " .. ROUNDS .. " rounds played")
    Run.Quit(0)
end
