-- The teams window: lists the teams of the players in the village by their "LeaderID", which everyone sees, and joins
-- the one whose button is tapped. It is listed anew while it is open, as teams form, grow and end. It is there to find
-- a team: opened for a player in no team, it closes as soon as the player is in one, whether joined here or formed on
-- the Team tab, whose "Form a team" opens it as the request goes out. A player in a team leaves it here, once he says
-- yes to the question that the team page's Leave asks too: the window also opens over the team page at a second tap
-- of its tab, where a Leave taken at once would end a leader's whole team on a slip of the finger.
local PLAYER, TEAM, JOIN, MOST = 2, 400, 2, 5
local QUESTION, OK_CANCEL = "MessageBoxPanel", 2
local ROWS = 4
local REFRESH = "JoinGroupPanelRefresh"
local REFRESH_SECONDS = 1
-- Seconds between looks at whether the player has come into a team, short enough that no frame of a list that no
-- longer applies lingers.
local JOINED = "JoinGroupPanelJoined"
local JOINED_SECONDS = 0.1

-- The village's teams, each as its leader's name and guid and its size, the largest first.
local function teams()
    local client = NetManager.Instance().GameClient
    local scene = client and client:GetCurrentScene()
    if not scene then return {} end
    local byLeader, names = {}, {}
    local list = VarList.GetVarList()
    scene:GetSceneObjList(list, list)
    for index = 0, list:GetCount() - 1 do
        local object = client:GetSceneObj(list:GetObject(index))
        if object and object:QueryPropInt("Type") == PLAYER then
            local leader = object:QueryPropInt64("LeaderID")
            if leader ~= 0 then byLeader[leader] = (byLeader[leader] or 0) + 1 end
            names[object:QueryPropInt64("RGuid")] = object:QueryPropString("Name")
        end
    end
    list:Collect()
    local found = {}
    for leader, size in pairs(byLeader) do
        if names[leader] then found[#found + 1] = { guid = leader, name = names[leader], size = size } end
    end
    table.sort(found, function(a, b) return a.size > b.size or (a.size == b.size and a.name < b.name) end)
    return found
end

local function inTeam() return TeamDataProvider.GetTeamNum() > 0 end

local function list()
    local shown = teams()
    local text = self:GetChildText("Window/Text")
    if text then
        if inTeam() then
            text.Text = "Leave your team to join another."
        elseif #shown == 0 then
            text.Text = "No team in the village yet. Form one on the Team tab."
        else
            text.Text = "Join a team, or form your own on the Team tab."
        end
    end
    local leave = self:GetChildGameObject("Window/Leave")
    if leave then leave:SetActive(inTeam()) end
    for index = 1, ROWS do
        local row = self:GetChildGameObject("Window/Row" .. index)
        local team = shown[index]
        if row then row:SetActive(team ~= nil) end
        if team then
            self:GetChildText("Window/Row" .. index .. "/Name").Text =
                string.format("%s's team  (%d/%d)", team.name, team.size, MOST)
            local join = self:GetChildGameObject("Window/Row" .. index .. "/Join")
            join:SetActive(not inTeam() and team.size < MOST)
            GUIEventListener.Get(join).onClick = function()
                GameCommand.SendCustom(TEAM, { JOIN, team.guid })
                GUIManager.Instance():DestroyView("JoinGroupPanel")
            end
        end
    end
end

function start()
    GUIEventListener.Get(self:GetChildGameObject("Window/Close")).onClick = function()
        GUIManager.Instance():DestroyView("JoinGroupPanel")
    end
    -- A player in a team leaves it here, asked first as on the Team tab.
    GUIEventListener.Get(self:GetChildGameObject("Window/Leave")).onClick = function()
        local views = GUIManager.Instance()
        views:DestroyView("JoinGroupPanel")
        if views:InShow(QUESTION) then return end
        IView.SetUIData(QUESTION, ClientConstDefine.MessageBoxPanelData(OK_CANCEL, TextData.GetText("UI_Team_44"),
            TextData.GetText("UI_Team_43"), nil, function() TeamDataProvider.ExitGroup() end, nil))
        views:CreateView(QUESTION)
    end
    list()
    local timers = TimerManager.Instance()
    timers:AddLuaRepeatTimer(REFRESH, REFRESH_SECONDS, -1, list)
    if not inTeam() then
        timers:AddLuaRepeatTimer(JOINED, JOINED_SECONDS, -1, function()
            if inTeam() then GUIManager.Instance():DestroyView("JoinGroupPanel") end
        end)
    end
end

function ondestroy()
    local timers = TimerManager.Instance()
    timers:RemoveTimer(REFRESH, true)
    timers:RemoveTimer(JOINED, true)
end
