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

-- The question as the box shows it: a sentence a line, as the box is laid out for, so that no wrap leaves a word of
-- one alone on its line; the leader's name where the text has its place, "{0}", and on a line of its own under a
-- text without one.
local function question(text, caller)
    local lines = text:gsub("([%.%?!]) +", "%1\n")
    if type(caller) ~= "string" or caller == "" then return (lines:gsub("{0} ?", "")) end
    local at = lines:find("{0}", 1, true)
    if not at then return lines .. "\n" .. caller end
    return lines:sub(1, at - 1) .. caller .. lines:sub(at + 3)
end

function start()
    data = IView.GetUIData(PANEL)
    answered = false
    local caller = data and data.msg_arg
    self:GetChildText("Window/Title").Text = data and TextData.GetText(data.msg_title) or ""
    self:GetChildText("Window/Info").Text = question(data and TextData.GetText(data.msg_info) or "", caller)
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
