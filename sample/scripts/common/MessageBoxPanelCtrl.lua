-- The shared question box. Whoever asks hands over its data first (the question, the title, an argument and what
-- OK and Cancel do, either of which may be missing) and then opens the box; an answer closes it and then does what
-- the asker gave for it, with the argument, so that an answer that quits or opens another box finds this one gone.
local PANEL = "MessageBoxPanel"

local data

local function answer(call)
    local arg = data and data.msg_arg
    GUIManager.Instance():DestroyView(PANEL)
    if call then call(arg) end
end

function start()
    data = IView.GetUIData(PANEL)
    self:GetChildText("Window/Title").Text = data and data.msg_title or ""
    self:GetChildText("Window/Info").Text = data and data.msg_info or ""
    GUIEventListener.Get(self:GetChildGameObject("Window/OK")).onClick = function()
        answer(data and data.msg_ok_call)
    end
    GUIEventListener.Get(self:GetChildGameObject("Window/Cancel")).onClick = function()
        answer(data and data.msg_cancel_call)
    end
end

function ondestroy() data = nil end
