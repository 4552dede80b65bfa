-- The chat of the tour, which the development server sends back to the one player: the chat box with a few lines, a
-- bubble over the player's head, and the chat window on the world channel. Names with "chat-".
local WORLD, NEARBY = 11, 2
-- A chat line's bubble is up until the client's next frame that is a multiple of this.
local BUBBLE_FRAMES = 180
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local function boxLines()
    local view = GUIManager.Instance():GetView("ChatPanel")
    local box = view and view.Object:GetComponent("ChatPanel")
    return box and #box.ChatItems or 0
end

return function(shot)
    Run.WaitSeconds(3)
    ChatSend(WORLD, "Hello village, the market opens at dusk.")
    ChatSend(WORLD, "Who has a spare [-1#Iron Sword_PropEquipType1_1001] to lend?")
    -- The nearby line goes out just after the bubbles' turn, so that its bubble outlasts the frames up to the
    -- picture, as many as the line's way to the server and back takes a loaded client. The turn comes within
    -- BUBBLE_FRAMES frames, which a client slowed to a frame a second draws in more than an AWHILE: counted in frames.
    for _ = 1, BUBBLE_FRAMES do
        if Time.FrameCount % BUBBLE_FRAMES < 3 then break end
        Run.WaitFrames(1)
    end
    ChatSend(NEARBY, "Over here, by the well!")
    local speak = UnitObjectManager.Instance().mRoleObject.HudComponent.Transform:Find("Frame/speak")
    Run.WaitUntil(function() return boxLines() >= 3 and speak.Object.ActiveSelf end, steps.AWHILE,
        "the lines in the chat box and the bubble")
    Run.WaitFrames(10)
    shot("chat-box")
    shot("chat-bubble")
    if not speak.Object.ActiveSelf then print("chat-bubble: the bubble was down before the picture") end
    if GUIManager.Instance():GetView("ChatPanel") then
        GUIManager.Instance():CreateView("ChatMainPanel")
        Run.WaitUntil(function() return GUIManager.Instance():GetView("ChatMainPanel") end, steps.AWHILE,
            "the chat window")
        Run.WaitUntil(function() return ChatDataprovider.currentChannel == WORLD end, steps.AWHILE,
            "the world channel")
        Run.WaitFrames(10)
        shot("chat-window")
        -- The pictures after these are of the world, not of the chat.
        GUIManager.Instance():HideView("ChatMainPanel")
        Run.WaitFrames(10)
    end
end
