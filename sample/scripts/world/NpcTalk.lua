-- The talk with a tapped NPC. A tap on a villager or a patrol NPC walks the player to him (the main screen's walk to
-- a clicked NPC; a patrol NPC stops where he is by himself); once the player stands beside him, his talk opens: the
-- quest that he gives or takes back when he has one, as the quest driver opens it, and otherwise what his row of
-- "func_npc_option" has him say. An NPC with neither is only walked to. The talk's close ends it (event 192, which
-- the dialogue raises) and sends a patrol NPC on. A walk that ends elsewhere, or another walk asked for meanwhile,
-- ends it as well, so that nobody waits for a player who went away. A villager whom the server walks about is selected
-- as he is tapped (message 9), which has the server stop him facing the player until the talk lets him go (the panel's
-- close, or the end of a walk that did not reach him); a patrol NPC stops by himself.
local events = ClientEventManager.Instance()
local timers = TimerManager.Instance()

local TALKERS = {PatrolNpc = true, FunctionNpc = true}
local SERVER_WALKED = {FunctionNpc = true}
local PANEL = "TalkDialogPanel"
-- Metres between the player and the NPC at which the walk stops and the talk opens, and within which it still opens
-- when the walk ends; how far a villager who walks about may move on from the walk's end before the walk is aimed
-- at him anew; seconds of the check, and how long a walk may take to begin.
local REACH, WALKED_REACH, REAIM, CHECK, START = 1.8, 4, 1.5, 0.1, 2
local TIMER = "NpcTalkApproach"
local CAN_ACCEPT, CAN_SUBMIT = 0, 2

local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local held

local function goOn()
    if held then GameCommand.Select(ObjID(), 0) end
    held = nil
    events:DispatchEvent(ClientEventDefine.NpcTalkOver, nil)
end

-- The quest that the NPC offers, or takes back once it is done, with the player's row of it.
local function questOf(npcId)
    for _, data in ipairs(QuestData.GetCanAcceptTaskList()) do
        local quest = QuestData.GetQuestItem(data.taskId)
        if quest and quest.AcceptNpc == npcId then return quest, data end
    end
    local row = 0
    local data = QuestData.GetOneTaskByRow(row)
    while data do
        local quest = QuestData.GetQuestItem(data.taskId)
        if quest and data.taskState == CAN_SUBMIT and quest.SubmitNpc == npcId then return quest, data end
        row = row + 1
        data = QuestData.GetOneTaskByRow(row)
    end
end

local function openTalk(role, npc, quest, data)
    -- The talk lets him go as it closes.
    held = nil
    role:Turn2Target(npc.Position)
    IView.SetUIData(PANEL, TalkDialogPanelData(0, 0, npc.ConfigId, quest, data))
    GUIManager.Instance():CreateView(PANEL)
end

events:AddEventListener(ClientEventDefine.ClickNpc, function(npc)
    if not npc or not TALKERS[npc.Script] then return end
    local quest, data = questOf(npc.ConfigId)
    if not quest and not FuncNpcOptionData.GetNpcFunctionOption(npc.ConfigId) then return end
    held = SERVER_WALKED[npc.Script]
    if held then GameCommand.Select(npc.Ident, 0) end
    local paths = FindPathManager.Instance()
    local aim = npc.Position
    -- The main screen asks for the walk to him right after this listener, on the same tap. A short walk on a slow
    -- frame may be over before the first check, so the walk is the first request made since the tap, whether or not
    -- the player still walks it.
    local before = paths.mCurrFindPathInfo
    local walk, waited = nil, 0
    timers:RemoveTimer(TIMER, true)
    timers:AddLuaRepeatTimer(TIMER, CHECK, -1, function()
        local role = UnitObjectManager.Instance().mRoleObject
        if not role or not role.Transform or not npc.Transform then
            timers:RemoveTimer(TIMER)
            return goOn()
        end
        if flat(role.Position, npc.Position) <= REACH then
            timers:RemoveTimer(TIMER)
            if role.IsFindingPath then paths:LuaStopAutoMove() end
            if GUIManager.Instance():HasView(PANEL) then return end
            return openTalk(role, npc, quest, data)
        end
        waited = waited + CHECK
        local current = paths.mCurrFindPathInfo
        walk = walk or ((role.IsFindingPath or current ~= before) and current) or nil
        if walk and paths.mCurrFindPathInfo == walk and flat(aim, npc.Position) > REAIM then
            aim = npc.Position
            paths:FindPathByLua(walk.type, walk.npcId, aim, 0, nil, nil, "", false, npc.Ident, true)
            walk = paths.mCurrFindPathInfo
        end
        local walkEnded = walk and (not role.IsFindingPath or paths.mCurrFindPathInfo ~= walk)
        if walkEnded and paths.mCurrFindPathInfo == walk and flat(role.Position, npc.Position) <= WALKED_REACH then
            timers:RemoveTimer(TIMER)
            return openTalk(role, npc, quest, data)
        end
        if walkEnded or (not walk and waited >= START) then
            timers:RemoveTimer(TIMER)
            goOn()
        end
    end)
end)
