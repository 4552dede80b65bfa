-- The talk with a patrol NPC, such as the watchman on his beat. A tap on him (event 70) stops him where he is (the NPC
-- does that itself) and walks the player to him (the main screen's walk to a clicked NPC); once the player stands
-- beside him, his talk opens with what his row of "func_npc_option" has him say. The talk's close ends it (event 192,
-- which the dialogue raises) and sends him on. A walk that ends elsewhere, or another walk asked for meanwhile, ends
-- it as well, so that he never waits for a player who went away.
local events = ClientEventManager.Instance()
local timers = TimerManager.Instance()

local PATROL, PANEL = "PatrolNpc", "TalkDialogPanel"
-- Metres between the player and the NPC at which the walk stops and the talk opens; seconds of the check, and how
-- long a walk may take to begin.
local REACH, CHECK, START = 1.8, 0.1, 2
local TIMER = "PatrolTalkApproach"

local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local function goOn()
    events:DispatchEvent(ClientEventDefine.NpcTalkOver, nil)
end

local function openTalk(role, npc)
    role:Turn2Target(npc.Position)
    IView.SetUIData(PANEL, TalkDialogPanelData(0, 0, npc.ConfigId, nil, nil))
    GUIManager.Instance():CreateView(PANEL)
end

events:AddEventListener(ClientEventDefine.ClickNpc, function(npc)
    if not npc or npc.Script ~= PATROL then return end
    if not FuncNpcOptionData.GetNpcFunctionOption(npc.ConfigId) then return end
    local paths = FindPathManager.Instance()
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
            return openTalk(role, npc)
        end
        waited = waited + CHECK
        walk = walk or (role.IsFindingPath and paths.mCurrFindPathInfo) or nil
        local walkEnded = walk and (not role.IsFindingPath or paths.mCurrFindPathInfo ~= walk)
        if walkEnded or (not walk and waited >= START) then
            timers:RemoveTimer(TIMER)
            goOn()
        end
    end)
end)
