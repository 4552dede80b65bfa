-- The server list does not come (the test holds it back for longer than the client waits for it): the client says
-- so, and the login screen keeps the reason under its button.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

steps.SignIn()
Run.WaitUntil(function() return steps.LoginMessage() == "Signing in" end, 30, "the sign-in to start")
local unreachable = TextData.GetSystemByLua("sys_network_001")
Run.WaitUntil(function() return steps.LoginMessage() == unreachable end, 60, "the login screen to say why")
steps.ExpectNotice(unreachable, 5)
Run.Quit(0)
