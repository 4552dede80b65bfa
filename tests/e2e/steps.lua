-- The road by clicks, for the scripts of this folder to share: the login screen, a visitor's login, the role screen
-- (a ninja is made if the account has none), and the village, whose loading screen only the game server's word closes.
local steps = {}

-- From the moment a script starts to wait to the moment that a fault or another player that it waits for has come:
-- a test that polls the server, a fault that it then asks for, the client's answer to it, or a second client that
-- comes the whole road, on a loaded machine where the sanitizers slow a client to a few frames a second.
steps.AWHILE = 120

-- Waits until `left()`, a distance, is below a metre and `done()` holds. A client on a loaded machine walks a few
-- frames a second, so the wait fails only once a whole AWHILE passes without the distance shrinking by half a metre.
function steps.Approach(left, done, what)
    local best, since = left(), Time.RealNow
    while not (left() < 1 and done()) do
        local now = left()
        if now < best - 0.5 then best, since = now, Time.RealNow end
        if Time.RealNow - since > steps.AWHILE then error("waited in vain for " .. what) end
        Run.WaitFrames(1)
    end
end

-- The intro film plays over the login screen on the first start of a run, and takes every click until it ends.
function steps.AfterTheIntro()
    Run.WaitFrames(2)
    Run.WaitUntil(function() return not SceneObject.Find("FullScreenMovie") end, 30, "the intro film to end")
end

-- With a name, the player signs in under it; without one, as the device's guest. Ends with the click that enters
-- the village.
function steps.ToTheVillage(name)
    Run.Find("LoginPanel", 60)
    steps.AfterTheIntro()
    Run.WaitFrames(2)
    if name then
        Run.Click("LoginPanel/Name")
        Run.Type(name)
    end
    Run.Click("LoginPanel/Enter")

    Run.Find("LoginRolePanel", 30)
    Run.WaitFrames(2)
    if NetManager.Instance().GameRecv:GetRoleCount() == 0 then
        Run.Click("LoginRolePanel/Side/Create")
        Run.WaitUntil(function() return NetManager.Instance().GameRecv:GetRoleCount() > 0 end, 30, "the new ninja")
        Run.WaitFrames(2)
    end
    Run.Click("LoginRolePanel/Side/Enter")
end

-- The same, and on until the village is shown.
function steps.IntoTheVillage(name)
    steps.ToTheVillage(name)
    Run.Find("JoyStickPanel", steps.AWHILE)
    Run.WaitUntil(function() return not SceneObject.Find("LoadingPanel") end, 30, "the loading screen to close")
end

-- The login screen, past the intro film, and the click that signs in as the device's guest.
function steps.SignIn()
    Run.Find("LoginPanel", 60)
    steps.AfterTheIntro()
    Run.WaitFrames(2)
    Run.Click("LoginPanel/Enter")
end

-- Waits for the notice over the panels to say `text`, for up to `seconds` (30 by default).
function steps.ExpectNotice(text, seconds)
    Run.WaitUntil(function()
        local notice = SceneObject.Find("UIRoot/CanvasExtend/Notice")
        return notice and notice.Transform:Find("Text").Object:GetComponent("TextLabel").Text == text
    end, seconds or 30, "the notice \"" .. text .. "\"")
end

-- What the login screen says under its button.
function steps.LoginMessage()
    local message = SceneObject.Find("LoginPanel/Message")
    return message and message:GetComponent("TextLabel").Text
end

return steps
