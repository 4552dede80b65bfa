-- The box of the leader's call to gather. The team panel hands over its data (the ids of the question and the title,
-- the leader's name, and the client events of the two answers) and then opens it; an answer closes the box and then
-- raises its event with the leader's name, which sends the answer.
local PANEL = "JoinGroupMessagePanel"

local data
-- Whether OK or Cancel has answered, so that the box's end does not answer again.
local answered

local function answer(event)
    local arg = data and data.msg_arg
    answered = true
    GUIManager.Instance():DestroyView(PANEL)
    if event and event ~= 0 then ClientEventManager.Instance():DispatchEvent(event, arg) end
end

function start()
    data = IView.GetUIData(PANEL)
    answered = false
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

-- Escape closes the box unanswered, in the frame that the key went down (the combat screen closes every panel that
-- closes on Escape, and asks to leave the game only when none was open): that is the player's Stay. A box that goes
-- with the scene or the connection answers nothing, and the call stays for the team panel to ask again.
function ondestroy()
    local escaped = Input.KeyWentDown(Key.Escape) and not Input.IsKeyForText(Key.Escape)
    if data and not answered and escaped then
        local event, arg = data.msg_cancelevent, data.msg_arg
        if event and event ~= 0 then ClientEventManager.Instance():DispatchEvent(event, arg) end
    end
    data = nil
end
