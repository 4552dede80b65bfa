-- The compiled combat screen runs the stick, the pad, the mouse wheel's zoom and the fight buttons, whose keys come
-- through their axes (the template names them). This script adds what the sample's village wants beside: the camera's
-- tilt, the space bar's jump, E's use and H's lift, each a key-only button of the template, and the frame of the unit
-- that the player locks on to.

-- What the camera allowed before the panel opened, given back when it closes.
local tiltBefore

local TIP = ClientEventDefine.TipsPanel_ShowTip
local function tip(text) ClientEventManager.Instance():DispatchEvent(TIP, text) end

-- E takes up the event NPC that the client offers (a crate to lift, a bench to sit on), and puts down or stands up
-- again; the server decides, through custom 467: 1 with the NPC to take it up, 3 to let go. At a tree that the client
-- offers to climb (the old pine), E climbs it, and up there climbs down again. With nothing offered, E says why: the
-- client offers an event NPC from 0.9 of its row's reach (1.8 m for the crate) and only one before the player.
local EVENT_NPC, USE, LET_GO = 467, 1, 3
local HANG = 4
local offered, climb
local function onOffered(id) offered = id end
-- The client offers the tree's climbing point while the player stands at its foot or hangs from it, and nothing once
-- he has walked off; the offer is marked as shown, as a climb button would be.
local function onClimb(point)
    climb = point
    PlayerClimbingTreeData.mShowClimbHandle = point ~= nil
end
local function use()
    local player = UnitObjectManager.Instance().mRoleObject
    if not player then return end
    if player.isCarryState or player.mSitDownState then
        GameCommand.SendCustom(EVENT_NPC, { LET_GO })
    elseif climb and player.mMoveType == HANG then
        GameCommand.SendClimbOffToServer(climb.Index, climb.Position)
    elseif climb and player.mMoveType == 0 and not player:QuickGetCompClimbing() then
        GameCommand.SendClimbToServer(climb.Index, climb.uPosition)
    elseif offered and not offered:IsNull() then
        GameCommand.SendCustom(EVENT_NPC, { USE, offered })
    else
        tip("Nothing to take up here. Step up to a crate or a bench, facing it, and press E.")
    end
end

-- H lifts another player in one's arms (the embrace, a social action of custom 553): it asks the nearest player within
-- reach, who is told so and takes it with H; the server then links the two, and H from either, or the combat screen's
-- get-up button from the one held, ends it.
local PLAY_ACTION, ASK, BREAK, TAKE, ASKED, EMBRACE = 553, 0, 1, 2, 2, 13
local PLAYER_TYPE = 2
-- Metres within which a player can be lifted, as far as a follower stands from his leader at rest: his follow stops
-- his walk within 2 m of the leader, and the stand point it walks him to, kept clear of the leader's body and out from
-- behind his own back, can lie a little beyond that. Seconds for which an ask can be taken, which the server waits
-- for and one more for the answer on its way; the server tells only the asker that it lapsed.
local LIFT_REACH, ASK_LASTS = 3, 10
-- Seconds for which the line that an offer lapsed shows; H while it shows, which a player slow to take the offer
-- presses to take it, tells it again rather than offer the lift the other way round.
local LAPSE_TOLD = 4
local askedBy, askedAt, askedName
-- The whole seconds that the offer's line says are left, and the moment that an offer lapsed with its line.
local secondsTold, lapsedAt, lapseLine
-- The offer that the notice tells of, the player's own or another's; it is taken down once the lift has happened.
local liftLine

local function tellOffer(text, seconds)
    liftLine = text
    if _G.ShowNotice then _G.ShowNotice(text, seconds) else tip(text) end
end

local function offerLine(name, seconds)
    return ("%s offers to lift you: press H to accept (%d s)."):format(name, seconds)
end

-- The offer to the player shows for as long as it can be taken, counting its seconds down, and then says that it has
-- lapsed; a line that has taken the offer's place is left alone.
local function keepOffer(now)
    if not askedBy then return end
    local left = ASK_LASTS - (now - askedAt)
    if left > 0 then
        local seconds = math.ceil(left)
        if seconds == secondsTold then return end
        secondsTold = seconds
        local line = offerLine(askedName, seconds)
        if _G.ReplaceNotice and _G.ReplaceNotice(liftLine, line, left) then liftLine = line end
        return
    end
    askedBy, lapsedAt = nil, now
    lapseLine = askedName .. "'s offer to lift you has lapsed."
    tellOffer(lapseLine, LAPSE_TOLD)
end

-- Once the player holds another or is held, the offer has been taken and its line is spent.
local function endOffer(player)
    if not liftLine or not player or not (player.mIsEmbrace or player.mIsBeEmbrace) then return end
    if _G.WithdrawNotice then _G.WithdrawNotice(liftLine) end
    liftLine = nil
end

-- The nearest other player within reach, with his name.
local function nearestPlayer(player)
    local client = NetManager.Instance().GameClient
    local list = VarList.GetVarList()
    client:GetCurrentScene():GetSceneObjList(list, list)
    local units = UnitObjectManager.Instance()
    local nearest, name, best = nil, nil, LIFT_REACH
    for index = 0, list:GetCount() - 1 do
        local ident = list:GetObject(index)
        local object = client:GetSceneObj(ident)
        local unit = object and object:QueryPropInt("Type") == PLAYER_TYPE and units:FindUnitObject(ident)
        if unit and unit ~= player and unit.Transform then
            local here, there = player.Transform.Position, unit.Transform.Position
            local apart = math.sqrt((here.x - there.x) ^ 2 + (here.z - there.z) ^ 2)
            if apart <= best then nearest, name, best = ident, object:QueryPropString("Name"), apart end
        end
    end
    list:Collect()
    return nearest, name
end

local function onPlayAction(args)
    if args:GetInt(2) ~= ASKED or args:GetInt(3) ~= EMBRACE then return end
    askedBy, askedAt, lapsedAt = args:GetObject(4), Time.RealNow, nil
    local object = NetManager.Instance().GameClient:GetSceneObj(askedBy)
    askedName = object and object:QueryPropString("Name") or ""
    secondsTold = ASK_LASTS
    tellOffer(offerLine(askedName, ASK_LASTS), ASK_LASTS)
end

local function lift()
    local player = UnitObjectManager.Instance().mRoleObject
    if not player or not player.Transform then return end
    if player.mIsEmbrace or player.mIsBeEmbrace then
        return GameCommand.SendCustom(PLAY_ACTION, { BREAK, EMBRACE })
    end
    local now = Time.RealNow
    if askedBy and now - askedAt <= ASK_LASTS then
        local asker = askedBy
        askedBy = nil
        return GameCommand.SendCustom(PLAY_ACTION, { TAKE, EMBRACE, asker })
    end
    keepOffer(now)
    if lapsedAt and now - lapsedAt <= LAPSE_TOLD then
        lapsedAt = now
        return tellOffer(lapseLine, LAPSE_TOLD)
    end
    local other, name = nearestPlayer(player)
    if not other then return tip("Nobody stands near enough to lift.") end
    GameCommand.SendCustom(PLAY_ACTION, { ASK, EMBRACE, other })
    tellOffer("You offer to lift " .. name .. ".")
end

-- The village has no medicine and only one hold, the embrace, so two of the screen's buttons say so: "Auto Heal",
-- whose choice of automatic medicine the compiled panel leaves to the world, and "Get up" let go by a player whom no
-- one holds (the compiled panel asks the server to free him all the same).
local function autoHeal() tip("Auto Heal takes medicine from your bag, and you carry none.") end
local GET_UP = "RB/RB/SkillResum"
-- "Get up" at its full strength while someone holds the player, and dimmed while no one does.
local HELD_ALPHA, FREE_ALPHA = 1, 0.55
local function getUp(_, down)
    local player = UnitObjectManager.Instance().mRoleObject
    if not down and player and not player.mIsBeEmbrace then
        tip("Nobody holds you. Get up frees you when another player holds you in his arms.")
    end
end

local getUpLook
local function showGetUp()
    if not getUpLook then
        local button = self:GetChildGameObject(GET_UP)
        getUpLook = button and button:GetComponent("CanvasGroup")
        if not getUpLook then return end
    end
    local group = getUpLook
    local player = UnitObjectManager.Instance().mRoleObject
    local alpha = (player and player.mIsBeEmbrace) and HELD_ALPHA or FREE_ALPHA
    if group.Alpha ~= alpha then group.Alpha = alpha end
end

-- The client turns its camera to the fight's as the server says that the player is in one ("LogicState" 1) and leaves
-- its end to the world: as the server says that the fight is over, the camera goes back to the player's own zoom.
local IN_FIGHT = 1
local function onLogicState(object)
    local player = UnitObjectManager.Instance().mRoleObject
    if player and object and object:QueryPropInt("LogicState") ~= IN_FIGHT then player:ResetCameraActionToNormal({}) end
end

-- The panel is told of each frame once it has shown.
function onshow() end

function update()
    showGetUp()
    keepOffer(Time.RealNow)
    endOffer(UnitObjectManager.Instance().mRoleObject)
end

local JUMP = "RB/RB/Jump/mask3/imgSkill3"

function start()
    local panel = self.ViewObject:GetComponent(JoyStickPanel)
    local jump = self:GetChildGameObject(JUMP)
    -- The space bar presses the jump button as a finger would, and sounds its click.
    self:GetChildGameObject("RB/RB/Jump/Key"):GetComponent(TouchButton).onDown:Add(function()
        panel:OnJump(jump, true)
        jump:GetComponent(GUIPlaySound):Play()
    end)
    self:GetChildGameObject("UseKey"):GetComponent(TouchButton).onDown:Add(use)
    self:GetChildGameObject("LiftKey"):GetComponent(TouchButton).onDown:Add(lift)
    CustomSystem.RegistCustomCallback(PLAY_ACTION, onPlayAction)
    RoleSafeCallbackManager.Instance():BandProp("LogicState", onLogicState, false)
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.ShowClibmingHandle, onClimb)
    ClientEventManager.Instance():AddEventListener(ClientEventDefine.JumpAutoDrugViewEvent, autoHeal)
    -- The compiled panel has the button's click; its press is free.
    GUIEventListener.Get(self:GetChildGameObject(GET_UP)).onPress = getUp
    -- The pad's drags turn the camera up and down as well as around.
    local camera = CameraManager.Instance()
    if camera then
        tiltBefore = camera.SetVertRotate
        camera.SetVertRotate = true
        camera.SetMultFiguresZoom = true
    end
    -- The target frame follows the lock from now on.
    GUIManager.Instance():CreateView("MainFightPanel")
end

function ondestroy()
    CustomSystem.UnRegistCustomCallback(PLAY_ACTION, onPlayAction)
    RoleSafeCallbackManager.Instance():UnBandProp("LogicState", onLogicState)
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.FindEventNpcEvent, onOffered)
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.ShowClibmingHandle, onClimb)
    ClientEventManager.Instance():RemoveEventListener(ClientEventDefine.JumpAutoDrugViewEvent, autoHeal)
    local camera = CameraManager.Instance()
    if camera and tiltBefore ~= nil then camera.SetVertRotate = tiltBefore end
end
