-- The dressing room (Prefab/UI/ShizhuangPanel): the ninja's costume model in the world, with the garb it wears and its
-- pieces cut as the server keeps them. A tap on a piece chooses it and lights it; the player may cut it away, put the
-- cut pieces back or try the other garb on. "Keep" sends what is tried to the server, which dresses the ninja in it;
-- closing without it leaves the ninja as it was.

local DRESS = CustomHeader.CLIENT_CUSTOMMSG_DRESS
local PART_CLICKED = ClientEventDefine.OnClickCutPart
local OPEN_FLAG = ClientEventDefine.ShiZhuangPanelOpenFlag
local SELF_NAME = "ShizhuangPanel"

local MODEL = "10010001"
-- The garbs of tables/fashion.xml, and the pieces of tables/fashion_part.xml by the names of their objects.
local GARBS = { 101, 102 }
local GARB_NAMES = { [101] = "Leaf garb", [102] = "Dusk garb" }
local PIECES = { Body = 1, Head = 2, Hood = 3, Hands = 4, Feet = 5 }
-- The role screen keeps the garb last picked under this key (scripts/login/LoginRolePanelCtrl.lua).
local GARB_PREFERENCE = "Garb"

-- Said when the player would cut with no piece chosen; its news is spent once he chooses one, or leaves the room.
local CUT_HINT = "Tap a piece of the garb first, then cut it away."

local function withdrawHint()
    if _G.WithdrawNotice then _G.WithdrawNotice(CUT_HINT) end
end

-- The room's camera stands as close as the game's camera does in the room; a wider view shows the ninja head to foot.
local ROOM_FIELD_OF_VIEW = 74

local operator
local costume, cut, chosen, fieldOfView

local function label(path, text) self:GetChildText(path).Text = text end

local function cutText() return table.concat(cut, ",") end

local function parseCut(text)
    local ids = {}
    for id in string.gmatch(text or "", "%d+") do ids[#ids + 1] = tonumber(id) end
    return ids
end

local function showChoice()
    label("Side/GarbName", GARB_NAMES[costume] or "")
    label("Side/PieceName", chosen and ("Chosen: " .. chosen) or "Tap a piece to choose it")
end

-- A chosen piece glows at its edges while the whole costume pulses, which shows that it may be cut.
local function choose(name)
    if name and PIECES[name] then
        chosen = name
        withdrawHint()
        operator:StartCutting()
        operator:HightLightPart(PIECES[name])
    else
        chosen = nil
        operator:ResetHightLightPart()
        operator:StopCutting()
    end
    showChoice()
end

local function cutChosen()
    if not chosen then
        return ClientEventManager.Instance():DispatchEvent(ClientEventDefine.TipsPanel_ShowTip, CUT_HINT)
    end
    operator:CutFashionPart(chosen)
    cut[#cut + 1] = PIECES[chosen]
    choose(nil)
end

local function putBack()
    operator:StopCutting()
    operator:ResetFashionPart()
    cut = parseCut(UnitObjectManager.Instance().mRoleObject.DataObject:QueryPropString("tailor"))
    choose(nil)
end

local function tryOther()
    costume = costume == GARBS[1] and GARBS[2] or GARBS[1]
    cut = {}
    chosen = nil
    operator:PreviewLoadFashion(costume)
    showChoice()
end

local function close() GUIManager.Instance():DestroyView(SELF_NAME) end

local function keep()
    GameCommand.SendCustom(DRESS, { costume, cutText() })
    for index, id in ipairs(GARBS) do
        if id == costume then Preferences.SetInt(GARB_PREFERENCE, index) end
    end
    close()
end

local function onPart(name) choose(name) end

function start()
    local role = UnitObjectManager.Instance().mRoleObject
    local data = role.DataObject
    costume = data:QueryPropInt("clothing")
    if not GARB_NAMES[costume] then costume = GARBS[1] end
    cut = parseCut(data:QueryPropString("tailor"))
    operator = self:GetChildGameObject("Model"):GetComponent(ModelViewOperator)
    operator:Initialize(0, 0, true)
    operator:LoadFashion(MODEL, costume, cutText(), data:QueryPropString("jewelry"), role.Job)
    for name, handler in pairs { Try = tryOther, Cut = cutChosen, Reset = putBack, Keep = keep, Close = close } do
        GUIEventListener.Get(self:GetChildGameObject("Side/" .. name)).onClick = handler
    end
    -- The main screen and the windows over it step off the screen while the room is open. They stay in show, so that
    -- the combat screen still hears Escape.
    GUIManager.Instance():HideAllExpectTop()
    -- The plates are drawn among the panels, out of the game camera's reach, so the room hides them itself.
    local plates = HUDManager.Instance():HUDRoot()
    if plates then plates.Object:SetActive(false) end
    local cameras = CameraManager.Instance()
    if cameras.mCurrentCamera then
        fieldOfView = cameras.mCurrentCamera.fieldOfView
        cameras:SetCameraFOV(ROOM_FIELD_OF_VIEW)
    end
    local events = ClientEventManager.Instance()
    events:AddEventListener(PART_CLICKED, onPart)
    events:DispatchEvent(OPEN_FLAG, true)
    showChoice()
end

function ondestroy()
    local events = ClientEventManager.Instance()
    events:RemoveEventListener(PART_CLICKED, onPart)
    events:DispatchEvent(OPEN_FLAG, false)
    withdrawHint()
    GUIManager.Instance():ShowAllExpectTop()
    local plates = HUDManager.Instance():HUDRoot()
    if plates then plates.Object:SetActive(true) end
    -- The camera follows the player again, from behind.
    local cameras = CameraManager.Instance()
    cameras:SetCameraAct(CameraAction.CameraAction_Normal)
    if fieldOfView then cameras:SetCameraFOV(fieldOfView) end
end
