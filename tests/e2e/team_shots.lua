-- Pictures of the main screen with a team, named "main-": the team page of the left panel with the other member's
-- bars, and the mini map with the member's marker. A second player comes in by a second ./play on tour_mate.lua,
-- which this starts, joins the team that the tour's player forms here, and leaves when this ends the team. Returns
-- a function of the tour's shot; a tour whose second player does not come in time fails, for it is not whole.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"
local MEMBERS = "MainLeftPanel/content/LT/ShortCut/SCRight/Team/Tab_TeamMember"

return function(shot)
    local name = GlobalData.RoleName
    os.execute(("TOUR_LEADER='%s' ./play --offscreen --script %stour_mate.lua >build/tour/mate.log 2>&1 &")
        :format(name:gsub("'", ""), here))
    TeamDataProvider.CreateGroup(1)
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 2 end, steps.AWHILE,
        "the tour's mate to join the team (its log is build/tour/mate.log)")
    steps.OnTheTeamPage(MEMBERS, 30, "the team's page")
    Run.WaitSeconds(2)
    shot("main-team")
    Run.Click(TABS .. "Task")
    TeamDataProvider.ExitGroup()
    Run.WaitUntil(function() return TeamDataProvider.GetTeamNum() == 0 end, 60, "the team to end")
end
