-- The talk with an NPC: the quest driver, or a tap on the NPC (scripts/world/NpcTalk), opens it when the player reaches
-- the NPC of a quest, who offers the quest to take up or takes it back when it is done; an NPC with no quest between
-- them only says his line.
-- An answer goes to the quest server, which changes the quest records; the driver's markers and the tracker follow
-- those.
local ACCEPT, SUBMIT = 1, 2
local CAN_ACCEPT, CAN_SUBMIT = 0, 2
local PANEL = "TalkDialogPanel"
-- The camera frames the speaker from before him, a little to his left and looking slightly down, for as long as the
-- talk lasts; the player and the monsters step out of the picture meanwhile.
local FRAME_OFFSET, FRAME_TURN = Vector3(0.45, 1.55, -2.3), Vector3(6, 0, 0)
local REFRAME, REFRAME_SECONDS = "TalkDialogPanelReframe", 0.02

local quest, request, speaker, speakerLayer, held

local function close()
    GUIManager.Instance():DestroyView(PANEL)
end

local function answer()
    if quest and request then QuestDataProvider.SendOpr(request, quest, 0) end
    close()
end

function start()
    -- The windows open over the main screen step off the screen for the talk, and come back after it.
    GUIManager.Instance():HideAllExpectTop()
    local data = IView.GetUIData(PANEL)
    local row = data and QuestData.GetQuestItem(data.data and data.data.taskId or 0)
    local state = data and data.data and data.data.taskState
    self:GetChildText("Band/Speaker").Text = data and TextData.GetCharacterText(tostring(data.npcId)) or ""
    if data and data.npcId then
        -- A script may have had the camera's pick hide the speaker; the focus and the layer below take only a unit
        -- that shows.
        require("CameraPick").showConfig(data.npcId)
        -- The focus shows the "Talk" layer alone among the units: the speaker steps onto it for the talk.
        speaker = UnitObjectManager.Instance():FindNearestUnitObjectByConfigId(data.npcId)
        -- Selected, a villager whom the server walks about stands facing the player for the talk (a tap selected
        -- him already; the quest driver's talks come here first).
        held = speaker and speaker.Script == "FunctionNpc"
        if held then GameCommand.Select(speaker.Ident, 0) end
        speakerLayer = speaker and speaker.ModelObject and speaker.ModelObject.Layer
        CameraManager.Instance():SetOneNpcLayer(data.npcId, "Talk")
        -- A speaker may still step while he talks, to the end of the step he was stopped in or as one whom nothing
        -- stops for a talk: the frame follows him.
        local function frame() CameraManager.Instance():FocusNPC(data.npcId, FRAME_OFFSET, FRAME_TURN, false, false) end
        frame()
        TimerManager.Instance():AddLuaRepeatTimer(REFRAME, REFRAME_SECONDS, -1, frame)
    end
    -- An NPC without a quest to offer says what its row of "func_npc_option" gives it.
    local talk = data and FuncNpcOptionData.RandomDefaultTalk(data.npcId)
    local words, caption = talk and TextData.GetText(talk.defaultTalk) or "", "Farewell"
    if row and state == CAN_ACCEPT then
        quest, request, words, caption = row.ID, ACCEPT, TextData.GetQuestText(row.AceeptNpcDlg), "Accept"
    elseif row and state == CAN_SUBMIT then
        quest, request, words, caption = row.ID, SUBMIT, TextData.GetQuestText(row.SubmitNpcDlg), "Hand in"
    end
    self:GetChildText("Band/Words").Text = words
    self:GetChildText("Band/Answer/Text").Text = caption
    -- With no quest to answer, the farewell alone closes the talk.
    self:GetChildGameObject("Band/Answer"):SetActive(request ~= nil)
    GUIEventListener.Get(self:GetChildGameObject("Band/Answer")).onClick = answer
    GUIEventListener.Get(self:GetChildGameObject("Band/Close")).onClick = close
    -- A notice (the day that turns) stands above the band while the talk lasts, not over its words.
    if _G.NoticeAbove then _G.NoticeAbove(self:GetChildGameObject("Band")) end
end

-- The talk is over however it closes, which an NPC that stopped for it waits for.
function ondestroy()
    if _G.NoticeAbove then _G.NoticeAbove(nil) end
    quest, request = nil, nil
    TimerManager.Instance():RemoveTimer(REFRAME, true)
    -- Let go, the speaker walks on.
    if held then GameCommand.Select(ObjID(), 0) end
    held = nil
    -- No unit has the id 0: this gives the camera back to its follow.
    CameraManager.Instance():FocusNPC(0, Vector3(0, 0, 0), Vector3(0, 0, 0), false, false)
    -- The speaker may be gone, as the units are all made anew once the connection comes back.
    if speakerLayer and not isnull(speaker) and speaker.ModelObject then
        GameTools.SetLayer(speaker.ModelObject.Transform, speakerLayer)
    end
    speaker, speakerLayer = nil, nil
    GUIManager.Instance():ShowAllExpectTop()
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.NpcTalkOver, nil)
end
