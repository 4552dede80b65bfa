-- The role screen: shows the account's first ninja, makes one if there is none, and enters the world with it.
-- The server answers a new role with the role list again; then the list is shown anew.

local LIST_CHANGED = ClientEventDefine.CreatePanelUpdata

local function receiver() return NetManager.Instance().GameRecv end

local function firstRole()
    local roles = receiver()
    if roles:GetRoleCount() == 0 then return nil end
    return roles:GetRoleName(0)
end

-- The stage holds a ninja of each kind; one stands on it at a time.
local function showOneNinja()
    local root = SceneObject.Find("Root")
    local place = root and root.Transform:Find("Role911")
    if not place then return end
    for index = 0, place.ChildCount - 1 do
        place:GetChild(index).Object:SetActive(index == 0)
    end
end

local function refresh()
    showOneNinja()
    local name = firstRole()
    self:GetChildText("Side/RoleName").Text = name or "No ninja yet"
    self:GetChildGameObject("Side/Create"):SetActive(name == nil)
    self:GetChildGameObject("Side/Enter"):SetActive(name ~= nil)
end

local function create()
    local account = PlayerPrefsManager.Instance().Account
    local args = VarList.GetVarList()
    args:AddInt(0)
    args:AddString("Ninja " .. string.sub(account, -4))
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
    refresh()
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(LIST_CHANGED, refresh)
end
