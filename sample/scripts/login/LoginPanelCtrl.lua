-- The login screen. A model of a panel script: it runs in a table of its own, finds its panel in `self`, defines the
-- hooks that it needs, and gives back every listener in `ondestroy`.
--
-- The road: a login at the account service, by name or as the device's guest, the first server of the list that
-- comes with it, then the gate, which names the game server. The first game login goes out once the connection is
-- open.

local ACCOUNT_SUCCEEDED = ClientEventDefine.Login_Account_Succeed
local SIGN_IN_FAILED = ClientEventDefine.Default_Login_Failed
local CONNECTED = ClientEventDefine.Connect_Succeed_Msg
local TIP = ClientEventDefine.TipsPanel_ShowTip
local NO_GATE = ClientEventDefine.TextServer_Connect_Failed
local USER_CENTRE, VISITOR = 1, 2
-- The development server's account service makes an account at its first login and holds it to this password.
local DEV_PASSWORD = "kage-dev"
-- The name signed in with, which the role screen offers for a new ninja; empty for a guest.
local LOGIN_NAME = "LoginName"

-- What the line under the button says while a sign-in goes on.
local SIGNING_IN = "Signing in"
-- The shared question box, and its kind with OK and Cancel.
local QUESTION, OK_CANCEL = "MessageBoxPanel", 2

local function say(text)
    self:GetChildText("Message").Text = text
end

local function onAccount(data)
    local list = GlobalData.DistrictsServerList
    local server = list and list.serverList and list.serverList[1]
    if not server then return say("No server is open.") end

    local prefs = PlayerPrefsManager.Instance()
    prefs.Account = data.Account
    prefs.Server = { server_name = server.server_name, server_ip = server.server_addr,
                     server_port = server.server_port, server_id = server.server_id,
                     district_id = server.district_id }
    prefs.SelectServerIp = server.server_addr
    prefs.SelectServerPort = server.server_port
    -- The development server keeps its documents beside the account service.
    local root = GlobalData.LoginServerPath:gsub("account/$", "") .. GlobalData.AppVersion .. "/0/"
    GlobalData.ActivityPath = root .. "activity"
    GlobalData.NoticePath = root .. "notice.json"

    say("Connecting to " .. server.server_name)
    local net = NetManager.Instance()
    NetManager.loginType = LoginSucceedType.loginNormal
    net:InitNetWork()
    net:ConnectTo(server.server_addr, server.server_port, false)
end

local function onConnected()
    -- Later logins of the run use the login string that the server gave, and the session sends them itself.
    if GlobalData.LoginStr ~= "" then return end
    local net = NetManager.Instance()
    net.GameSender:Login(PlayerPrefsManager.Instance().Account, "", GlobalData.DeviceUID, 1, "")
end

-- The tip, if any, has said why, and the line keeps it; the screen is as it was, for another try.
local function onSignInFailed()
    if self:GetChildText("Message").Text == SIGNING_IN then say("") end
end

-- While this screen is open a tip is about signing in (the account service unreachable, a refusal). The notice shows
-- it for a few seconds; the line under the button keeps it, in place of "Signing in", until the next try.
local function onTip(text)
    say(type(text) == "string" and text or "")
end

-- The gate did not answer: the notice says so, and the line keeps it.
local function onNoGate()
    say(TextData.GetText("UI_Net_NoGate"))
end

-- A named account is another player on every machine; without a name the device's guest account is used.
local function enter()
    local name = self:GetChildInputField("Name").Text
    Preferences.SetString(LOGIN_NAME, name)
    say(SIGNING_IN)
    if name == "" then
        LoginManager.Instance():Login(VISITOR, "", "")
    else
        LoginManager.Instance():Login(USER_CENTRE, name, DEV_PASSWORD)
    end
end

-- Asks whether to leave the game, as Escape does in the village; OK ends the client.
local function askToLeave()
    local views = GUIManager.Instance()
    if views:InShow(QUESTION) then return end
    IView.SetUIData(QUESTION, ClientConstDefine.MessageBoxPanelData(OK_CANCEL, TextData.GetText("UI_EXIT_01"),
        TextData.GetText("UI_Team_43"), nil, function() GameTools.Quit() end, nil))
    views:CreateView(QUESTION)
end

-- Letters typed while no field has the keyboard, as after a tap beside the name, go into the name: the screen has no
-- other use for them, and they would otherwise be lost without a sign. The name takes the keyboard from there on.
local function typeIntoName()
    if Input.IsEditingText or GUIManager.Instance():HasView(QUESTION) then return end
    local typed = {}
    for _, stroke in ipairs(Input.Keystrokes) do
        if stroke.key == Key.None and stroke.text ~= "" then typed[#typed + 1] = stroke.text end
    end
    if #typed == 0 then return end
    local name = self:GetChildInputField("Name")
    name:Select()
    name.Text = name.Text .. table.concat(typed)
    -- Bytes, never fewer than the units: the caret stands at the end.
    name.CaretPosition = #name.Text
end

-- The panel is told of each frame once it has shown.
function onshow() end

function update()
    typeIntoName()
    -- An Escape that ended an edit of the name is the field's; one over the question withdraws it.
    if not Input.KeyWentDown(Key.Escape) or Input.IsKeyForText(Key.Escape) then return end
    local views = GUIManager.Instance()
    if views:HasView(QUESTION) then views:DestroyView(QUESTION) else askToLeave() end
end

function start()
    -- The name of the last sign-in on this machine, so that a returning player need not type it again.
    self:GetChildInputField("Name").Text = Preferences.GetString(LOGIN_NAME, "")
    -- Why the player was sent back here (the connection lost, sent out), once; a fresh start has none. The line is
    -- the one place that says it.
    say(_G.LoginScreenReason or "")
    _G.LoginScreenReason = nil
    GUIEventListener.Get(self:GetChildGameObject("Enter")).onClick = enter
    GUIEventListener.Get(self:GetChildGameObject("Leave")).onClick = askToLeave
    -- Return in the name signs in, as the button does; a tap elsewhere only ends the edit.
    self:GetChildInputField("Name").onEndEdit:Add(function()
        if Input.KeyWentDown(Key.Return) then enter() end
    end)
    ClientEventManager.Instance():AddEventListener(ACCOUNT_SUCCEEDED, onAccount)
    ClientEventManager.Instance():AddEventListener(CONNECTED, onConnected)
    ClientEventManager.Instance():AddEventListener(SIGN_IN_FAILED, onSignInFailed)
    ClientEventManager.Instance():AddEventListener(TIP, onTip)
    ClientEventManager.Instance():AddEventListener(NO_GATE, onNoGate)
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(ACCOUNT_SUCCEEDED, onAccount)
    ClientEventManager.Instance():RemoveEventListener(CONNECTED, onConnected)
    ClientEventManager.Instance():RemoveEventListener(SIGN_IN_FAILED, onSignInFailed)
    ClientEventManager.Instance():RemoveEventListener(TIP, onTip)
    ClientEventManager.Instance():RemoveEventListener(NO_GATE, onNoGate)
end
