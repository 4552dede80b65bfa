-- The role screen: shows the account's first ninja, makes one if there is none, under the name that the player gives
-- (the one signed in with, unless it is changed), and enters the world with it.
-- The server answers a new role with the role list again; then the list is shown anew. Back, or Escape outside the
-- name field, leaves the account and goes back to the sign-in, for another name.
-- The ninja stands on the stage through the role-creation view, dressed in the garb that the player picks here; the
-- camera glides in to it when the screen opens. The garb goes to the server as the ninja enters.

local LIST_CHANGED = ClientEventDefine.CreatePanelUpdata
local DRESS = CustomHeader.CLIENT_CUSTOMMSG_DRESS
-- The account's role slot that a new ninja takes.
local FIRST_SLOT = 0

-- The name that the login screen was given, and what a guest's ninja is called instead.
local LOGIN_NAME = "LoginName"
local GUEST_DIGITS = 4

-- The development server makes every player a ninja of the first job, with the charm on its sash.
local MODEL, JOB, JEWELRY = "10010001", 1, "1"
-- The garbs of tables/fashion.xml that the first job may wear, and the one last worn, kept between runs.
local GARBS = { { id = 101, name = "Leaf garb" }, { id = 102, name = "Dusk garb" } }
local GARB = "Garb"
-- The stage camera's glide, from afar to the ninja (Prefab/Character/Other/CameraGlide_1_2).
local FAR, NEAR = 1, 2

local view, driver
local garb = 1
-- Set once the ninja enters the village or the screen goes back: neither can be taken back.
local leaving = false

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

local function stage()
    local root = SceneObject.Find("Root")
    return root and root.Transform:Find("Role911")
end

-- A stage that went with the scene it stood in has no ninja left to dress.
local function dressed(model)
    if driver and not isnull(driver) then driver:ForcePlayAction("NormalIdle") end
end

-- The stage's own ninjas, which the scene loads for the story of a first role, stand aside for the dressed one.
local function dress()
    local place = stage()
    if not place then return end
    for index = 0, place.ChildCount - 1 do
        local ninja = place:GetChild(index).Object
        if ninja.Name:find("Create", 1, true) then ninja:SetActive(false) end
    end
    driver = place.Object:GetComponent(CreateRoleAnimator)
    view:LoadFashion(place, dressed, MODEL, JOB, GARBS[garb].id, "", JEWELRY, -1, 0, 0)
    self:GetChildText("Side/GarbName").Text = GARBS[garb].name
end

local function nextGarb()
    garb = garb % #GARBS + 1
    Preferences.SetInt(GARB, garb)
    dress()
end

local function refresh()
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
    if not name or leaving then return end
    leaving = true
    GameCommand.SendCustom(DRESS, { GARBS[garb].id, "" })
    NetManager.Instance().GameSender:ChooseRole(name)
end

-- The connection to the game server closes, and the sign-in shows on the role screen's stage; the next sign-in is a
-- first login again, under whatever name it gives.
local function back()
    if leaving then return end
    leaving = true
    GlobalData.LoginStr = ""
    NetManager.Instance():Back2LoginPanel()
end

function start()
    -- The stage marks an account that came without a ninja, for a story of the ninja's making before this screen; the
    -- sample tells none, and a mark left standing would send the next sign-in of the run to that story in place of
    -- this screen.
    IView.ClearUIData("LoginRolePanel")
    leaving = false
    GUIEventListener.Get(self:GetChildGameObject("Side/Create")).onClick = create
    GUIEventListener.Get(self:GetChildGameObject("Side/Back")).onClick = back
    GUIEventListener.Get(self:GetChildGameObject("Side/Enter")).onClick = enter
    GUIEventListener.Get(self:GetChildGameObject("Side/Garb")).onClick = nextGarb
    -- Return in the name makes the ninja, as the button does.
    self:GetChildInputField("Side/Name").onEndEdit:Add(function()
        if Input.KeyWentDown(Key.Return) then create() end
    end)
    ClientEventManager.Instance():AddEventListener(LIST_CHANGED, refresh)
    self:GetChildInputField("Side/Name").Text = defaultName()
    garb = math.max(1, math.min(#GARBS, Preferences.GetInt(GARB, 1)))
    view = self.ViewObject:AddComponent(ModelViewCreate)
    dress()
    local root = SceneObject.Find("Root")
    local camera = root and root.Transform:Find("Camera911")
    if camera then CameraManager.Instance():MoveCreateCamera(camera.Object, FAR, NEAR, function() end) end
    refresh()
end

-- The panel is told of each frame once it has shown.
function onshow() end

function update()
    -- An Escape that ended an edit of the name is the field's.
    if Input.KeyWentDown(Key.Escape) and not Input.IsKeyForText(Key.Escape) then back() end
end

function ondestroy()
    ClientEventManager.Instance():RemoveEventListener(LIST_CHANGED, refresh)
end
