-- Pictures of the main screen with a team, named "main-": the team page of the left panel with the other member's
-- bars, and the mini map with the member's marker. A second player comes in by a second ./play on tour_mate.lua,
-- which this starts, joins the team that the tour's player forms here, and leaves when this ends the team. Returns
-- a function of the tour's shot; a tour whose second player does not come in time fails, for it is not whole.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local TABS = "MainLeftPanel/content/LT/ShortCut/SCLeft/"

return function(shot)
    steps.TeamWithMate()
    Run.WaitSeconds(2)
    -- A walker across the picture's edge, or his plate under the left panel, is let walk on.
    steps.ViewClear("main-team")
    shot("main-team")
    Run.Click(TABS .. "Task")
    steps.EndTeam()
end
