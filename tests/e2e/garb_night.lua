-- One player follows the other, keeps a garb in the dressing room, breaks the follow with a tap on the quest tracker
-- and walks to the shrine path; there the leader presses the team page's Gather, which calls the follower to him, and
-- the night falls. garb_night_*.lua give the names and the parts. ORDER in the environment is "gather-night" (the
-- default) or "night-gather"; FADE=0 makes the night come at once rather than as a dusk; KEEP=0 leaves the dressing
-- room out, BREAK=0 the tracker's tap and the walk (the follower stays by the leader); HP=N sets the follower's HP
-- before the night (372, a hurt ninja, unless 0); QUEST=1 has the follower first fight off the boars for Elder Haru's
-- quest and take the next one, whose place on the shrine path the tracker's tap then walks it to; and ROUNDS asks for
-- more nights than one.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local dressing = dofile(here .. "dressing_steps.lua")

local PAGE = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember/Tab_BtnList/"
local FOLLOW, GATHER = PAGE .. "ImgBtn_Follow", PAGE .. "ImgBtn_Array"
local TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"
local QUEST_CELL = "MainLeftPanel/content/LT/ShortCut/SCRight/Task/TaskView/_Viewport/Content/main"
local SHRINE = Vector3(0, 0, -11)
-- The two garbs, their models, and the leaf garb's hood among the pieces that a cut names.
local LEAF, DUSK, HOOD = 101, 102, "3"
local MODELS = { [LEAF] = "10010001", [DUSK] = "10010011" }
local ORDER = os.getenv("ORDER") or "gather-night"
local FADE = os.getenv("FADE") == "0" and "&fade=0" or ""
local KEEP = os.getenv("KEEP") ~= "0"
local BREAK = os.getenv("BREAK") ~= "0"
local ROUNDS = tonumber(os.getenv("ROUNDS") or "") or 1
local HP = tonumber(os.getenv("HP") or "") or 372
local QUEST = os.getenv("QUEST") == "1"
-- The quest to the shrine, its place reached, and how long the leader waits for the boars to be fought off.
local PLACE_REACHED, QUEST_SECONDS = 2, 20 * steps.AWHILE
-- Seconds after the tracker shows again by which the team's page has refreshed (a second's timer, and a margin).
local TEAM_REFRESH = 1.5
-- Frames drawn by night before the day comes back, or the player leaves.
local NIGHT_FRAMES = 60

return function(name, other, leads)
    local role, _, otherGuid = steps.IntoTheVillageWith(name, other)
    local function otherProp(prop) return steps.PlayerProp(other, prop) end

    if leads then
        steps.FormTeamOfTwo(QUEST and QUEST_SECONDS or steps.AWHILE)
        for round = 1, ROUNDS do
            -- The follower's round is a follow, a dressing room, a walk and maybe a night, each waited on by itself.
            steps.WaitToBeTold(other, "gather " .. round, "the call to gather, round " .. round, 5 * steps.AWHILE)
            steps.OnTheTeamPage(GATHER, steps.AWHILE, "the Gather button")
            Run.Click(GATHER)
            print("round " .. round .. ": gather pressed")
            steps.Tell(other, "gathered " .. round)
        end
        Run.WaitUntil(function() return otherProp("RGuid") < 0 end, 2 * steps.AWHILE, "the other player to go")
        print("the follower has gone")
        Run.Quit(0)
    end

    local sky = Run.WaitUntil(function() return WeatherManager.Instance().DayNight end, steps.AWHILE, "the sky")
    local shrineQuest = steps.ShrinesQuest
    if QUEST then
        assert(Run.Dev("still_meadow?on=1"), "still meadow")
        dofile(here .. "quest_shots.lua")()
        steps.TakeUpTheShrinesQuest()
        print("the shrine's quest is taken up")
    end
    steps.JoinTeamOf(other, otherGuid)
    for round = 1, ROUNDS do
        steps.OnTheTeamPage(FOLLOW, steps.AWHILE, "the Follow button")
        if role.DataObject:QueryPropInt64("TeamFollowRGUID") ~= otherGuid then Run.Click(FOLLOW) end
        Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == otherGuid end,
            steps.AWHILE, "to follow the leader")
        print("round " .. round .. ": following")
        if KEEP then
            -- The first round cuts the leaf garb's hood away; each later one tries the other garb on, and cuts the
            -- hood of the leaf garb again, so that every keep changes the ninja.
            -- The quests, chosen in the team, come back as the room closes and stay through the team's refresh.
            Run.Click(TABS .. "Task")
            Run.WaitUntil(function() return steps.Shown(TABS .. "Task/Select") end, steps.AWHILE, "the quests' tab")
            local room = dressing.Open()
            local garb = role.DataObject:QueryPropInt("clothing")
            local hooded = not role.DataObject:QueryPropString("tailor"):find(HOOD, 1, true)
            if round > 1 then
                garb = garb == LEAF and DUSK or LEAF
                hooded = true
                Run.Click("ShizhuangPanel/Side/Try")
                Run.WaitUntil(function()
                    return room.model() and room.model().Object.Name:find(MODELS[garb], 1, true) and
                               room.operator.mCutter and room.operator.mCutter:GetIndex("Hood") >= 0
                end, steps.AWHILE, "the other garb tried on")
            end
            if garb == LEAF and hooded then
                dressing.Choose(room, "Hood")
                Run.Click("ShizhuangPanel/Side/Cut")
            end
            Run.Click("ShizhuangPanel/Side/Keep")
            Run.WaitUntil(function() return not SceneObject.Find("ShizhuangPanel") end, steps.AWHILE,
                "the dressing room to close")
            local closedAt = Time.RealNow
            Run.WaitUntil(function() return Time.RealNow - closedAt > TEAM_REFRESH end, steps.AWHILE,
                "the team's refresh after the room")
            if not steps.Shown(TABS .. "Task/Select") then error("the tracker turned from the quests to the team") end
            print("round " .. round .. ": the quests' tab comes back")
            if not BREAK then Run.Click(TABS .. "Army") end
            Run.WaitUntil(function()
                return role.DataObject:QueryPropInt("clothing") == garb and role.ModelObject and
                           role.ModelObject.Name:find(MODELS[garb], 1, true)
            end, steps.AWHILE, "the ninja in the kept garb")
            print("round " .. round .. ": the garb kept")
        end
        if BREAK then
            Run.Click(TABS .. "Task")
            Run.WaitUntil(function() return steps.Shown(QUEST_CELL) end, steps.AWHILE, "the quest tracker's cell")
            Run.Click(QUEST_CELL)
            Run.WaitUntil(function() return role.DataObject:QueryPropInt64("TeamFollowRGUID") == 0 end,
                steps.AWHILE, "the follow broken")
            print("round " .. round .. ": the follow broken")
        end
        -- A follower that still follows is walked back to the leader: it sees the night beside him.
        if QUEST and BREAK and round == 1 then
            Run.WaitUntil(function() return shrineQuest() and shrineQuest().taskState == PLACE_REACHED end,
                steps.AWHILE, "the tracker's walk to the shrine's place")
        elseif BREAK then
            steps.Walk(SHRINE, "the shrine path")
        end
        print("round " .. round .. (BREAK and ": on the shrine path" or ": beside the leader"))
        if HP > 0 then
            assert(Run.Dev(("hp?to=%s&hp=%d"):format(name, HP)), "hp")
            Run.WaitUntil(function() return role.DataObject:QueryPropInt("Hp") == HP end, steps.AWHILE, "the HP set")
        end
        local function night()
            assert(Run.Dev("time?to=night" .. FADE), "night")
            local asked, frames = Time.RealNow, Time.FrameCount
            local ok, failure = pcall(Run.WaitUntil, function() return sky.blend >= 1 end, steps.AWHILE, "the night")
            if not ok then
                local weather = WeatherManager.Instance()
                error(("%s: after %.0f s and %d frames the sky's blend is %.6f towards %s, its own sky %s, time scale %.3f")
                    :format(failure, Time.RealNow - asked, Time.FrameCount - frames, sky.blend,
                        tostring(weather.eDayNightType), tostring(weather.DayNight == sky), GameTools.TimeScale))
            end
            Run.WaitFrames(NIGHT_FRAMES)
            print("round " .. round .. ": night seen")
        end
        if ORDER == "night-gather" then night() end
        steps.Tell(other, "gather " .. round)
        steps.WaitToBeTold(other, "gathered " .. round, "the leader's gather, round " .. round)
        if ORDER ~= "night-gather" then night() end
        assert(Run.Dev("time?to=day&fade=0"), "day")
        Run.WaitUntil(function() return sky.blend <= 0 end, steps.AWHILE, "the day")
    end
    print("all " .. ROUNDS .. " rounds played")
    Run.Quit(0)
end
