-- The chat of the tour, which the development server sends back to the one player: the chat box with a few lines, a
-- bubble over the player's head, and the chat window on the world channel. Names with "chat-".
local WORLD, NEARBY = 11, 2

local function boxLines()
    local view = GUIManager.Instance():GetView("ChatPanel")
    local box = view and view.Object:GetComponent("ChatPanel")
    return box and #box.ChatItems or 0
end

return function(shot)
    Run.WaitSeconds(3)
    ChatSend(WORLD, "Hello village, the market opens at dusk.")
    ChatSend(WORLD, "Who has a spare [-1#Iron Sword_PropEquipType1_1001] to lend?")
    ChatSend(NEARBY, "Over here, by the well!")
    Run.WaitUntil(function() return boxLines() >= 3 end, 30, "the lines in the chat box")
    Run.WaitFrames(10)
    shot("chat-box")
    shot("chat-bubble")
    if GUIManager.Instance():GetView("ChatPanel") then
        GUIManager.Instance():CreateView("ChatMainPanel")
        Run.WaitUntil(function() return GUIManager.Instance():GetView("ChatMainPanel") end, 30, "the chat window")
        Run.WaitUntil(function() return ChatDataprovider.currentChannel == WORLD end, 10, "the world channel")
        Run.WaitFrames(10)
        shot("chat-window")
        -- The pictures after these are of the world, not of the chat.
        GUIManager.Instance():HideView("ChatMainPanel")
        Run.WaitFrames(10)
    end
end
