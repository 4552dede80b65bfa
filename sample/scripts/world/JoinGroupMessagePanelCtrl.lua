-- The box of the leader's call to gather. The team panel hands over its data (the ids of the question and the title,
-- the leader's name, and the client events of the two answers) and then opens it; an answer closes the box and then
-- raises its event with the leader's name, which sends the answer.
local PANEL = "JoinGroupMessagePanel"

local data

local function answer(event)
    local arg = data and data.msg_arg
    GUIManager.Instance():DestroyView(PANEL)
    if event and event ~= 0 then ClientEventManager.Instance():DispatchEvent(event, arg) end
end

function start()
    data = IView.GetUIData(PANEL)
    local caller = data and data.msg_arg
    self:GetChildText("Window/Title").Text = data and TextData.GetText(data.msg_title) or ""
    local question = data and TextData.GetText(data.msg_info) or ""
    if type(caller) == "string" and caller ~= "" then question = question .. "\n" .. caller end
    self:GetChildText("Window/Info").Text = question
    GUIEventListener.Get(self:GetChildGameObject("Window/OK")).onClick = function()
        answer(data and data.msg_okevent)
    end
    GUIEventListener.Get(self:GetChildGameObject("Window/Cancel")).onClick = function()
        answer(data and data.msg_cancelevent)
    end
end

function ondestroy() data = nil end
