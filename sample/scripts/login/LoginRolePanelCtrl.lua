-- The role screen: shows the account's first ninja, makes one if there is none, under the name that the player gives
-- (the one signed in with, unless it is changed), and enters the world with it.
-- The server answers a new role with the role list again; then the list is shown anew.

local LIST_CHANGED = ClientEventDefine.CreatePanelUpdata
-- The account's role slot that a new ninja takes.
local FIRST_SLOT = 0

-- The name that the login screen was given, and what a guest's ninja is called instead.
local LOGIN_NAME = "LoginName"
local GUEST_DIGITS = 4

local function receiver() return NetManager.Instance().GameRecv end

local function defaultName()
    local name = Preferences.GetString(LOGIN_NAME, "")
    if name ~= "" then return name end
    return "Ninja " .. string.sub(PlayerPrefsManager.Instance().Account, -GUEST_DIGITS)
end

local function firstRole()
    local roles = receiver()
    if roles:GetRoleCount() == 0 then return nil end
    return roles:GetRoleName(0)
end

-- The stage holds a ninja of each kind, in the order that they loaded; the one that stands on it is dressed as the
-- player will be in the village, where the development server makes every player a ninja of the first job.
local STAGE_NINJA = "10010001Create"

local function showOneNinja()
    local root = SceneObject.Find("Root")
    local place = root and root.Transform:Find("Role911")
    if not place then return end
    for index = 0, place.ChildCount - 1 do
        local ninja = place:GetChild(index).Object
        -- A copy bears its template's name, and "(Clone)" after it.
        ninja:SetActive(ninja.Name:sub(1, #STAGE_NINJA) == STAGE_NINJA)
    end
end

local function refresh()
    showOneNinja()
    local name = firstRole()
    self:GetChildText("Side/RoleName").Text = name or "Name your ninja"
    self:GetChildGameObject("Side/Name"):SetActive(name == nil)
    self:GetChildGameObject("Side/Create"):SetActive(name == nil)
    self:GetChildGameObject("Side/Enter"):SetActive(name ~= nil)
end

local function create()
    local name = self:GetChildInputField("Side/Name").Text
    if name == "" then name = defaultName() end
    local args = VarList.GetVarList()
    args:AddInt(FIRST_SLOT)
    args:AddString(name)
    NetManager.loginType = LoginSucceedType.loginCreate
    NetManager.Instance().GameSender:CreateRole(args)
end

local function enter()
    local name = firstRole()
    if name then NetManager.Instance().GameSender:ChooseRole(name) end
end

function start()
    GUIEventListener.Get(self:GetChildGameObject("Side/Create")).onClick = create
    GUIEventListener.Get(self:GetChildGameObject("Side/Enter")).onClick = enter
    ClientEventManager.Instance():AddEventListener(LIST_CHANGED, refresh)
    self:GetChildInputField("Side/Name").Text = defaultName()
    refresh()
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(LIST_CHANGED, refresh)
end
