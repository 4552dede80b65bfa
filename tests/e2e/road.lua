-- From the login screen to the game server: a visitor's login, the server list, the gate and the first game login.
-- The run ends once the game server has answered with a login string and the roles.
Run.Find("LoginPanel", 60)
Run.WaitFrames(2)
Run.Click("LoginPanel/Enter")
Run.WaitUntil(function() return GlobalData.LoginStr ~= "" end, 30, "the game server's login string")
Run.WaitSeconds(1)
Run.Quit(0)
