-- The second player of the tour's team pictures (team_shots.lua starts it beside the tour with a second ./play): it
-- joins the team that the tour's player leads, named by TOUR_LEADER, goes to his side, and quits once that team has
-- ended or its leader has gone.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local TEAM, JOIN = 400, 2
-- Metres between the two, side by side as his camera sees them.
local ASIDE = 1.8
local leaderName = os.getenv("TOUR_LEADER") or ""

steps.IntoTheVillage("Ren")
local function leader() return select(2, steps.Player(leaderName)) end
local function leads(object) return object and object:QueryPropInt64("LeaderID") == object:QueryPropInt64("RGuid") end

-- The tour has much else to picture before it forms the team.
Run.WaitUntil(function() return leads(leader()) end, 600, "the tour's player to lead a team")
GameCommand.SendCustom(TEAM, { JOIN, leader():QueryPropInt64("RGuid") })
Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() >= 2 end, steps.AWHILE, "the team of two")
print("the tour's mate is in the team")
-- To the leader's side, across the line of his camera, which stands behind him: a step to her own side may take her
-- into that line, where her plate stands over his and her body behind him.
local leaderUnit = steps.Player(leaderName)
local right = leaderUnit.Transform.Right
local beside = leaderUnit.Position + Vector3(right.x, 0, right.z).Normalized * ASIDE
steps.Walk(beside, "the walk to the leader's side")
Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 or not leader() end, 600, "the team to end")
Run.Quit(0)
