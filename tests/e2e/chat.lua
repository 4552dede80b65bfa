-- Two players chat in the village through the chat box's script. The first writes once the second has said it is
-- there (a private line), and sends the emoji once the second has seen the bubble; the second must see the world line
-- in its chat box, the nearby line as a bubble over the first's head, the private line in its own channel and in the
-- history on its disk, an emoji over the first's head, follow an item link, and answer privately from the chat
-- window, which a tap on the first's name in his line opens.
-- chat_*.lua give the names and the part.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

local WORLD, NEARBY, WHISPER = 11, 2, 3
local BOX = "ChatPanel/content/CB/ChatContent/ChatContainer/ScrollView"
local WINDOW = "ChatMainPanel/content/LC/ChatMainLeftPanel/"
local LINK = "[-1#Sword_PropEquipType1_1001]"

local function linesOf(channel)
    local list = ChatDataprovider.ChannelList(channel)
    local found = {}
    for _, item in pairs(list) do found[#found + 1] = item.name .. ":" .. item.text end
    return table.concat(found, "|")
end

local function heard(channel, line)
    return linesOf(channel):find(line, 1, true) ~= nil
end

local function unitOf(name) return (steps.Player(name)) end

-- The text of the box's row that shows the line, or nil.
local function rowOf(line)
    local rows = SceneObject.Find(BOX .. "/Viewport/Content/ChatContent")
    for index = 0, rows and rows.Transform.ChildCount - 1 or -1 do
        local text = rows.Transform:GetChild(index):Find("Text")
        local label = text and text.Object:GetComponent("InlineText")
        if label and label.Text:find(line, 1, true) then return text.Object end
    end
    return nil
end

local function bubbleOf(name)
    local unit = unitOf(name)
    local plate = unit and unit.HudComponent
    local speak = plate and plate.Transform:Find("Frame/speak")
    local words = speak and speak:Find("speakContent")
    if not speak or not speak.Object.ActiveSelf or not words then return nil end
    return words.Object:GetComponent("InlineText").Text
end

return function(name, other, writes)
    steps.IntoTheVillage(name)
    Run.WaitUntil(function() return unitOf(other) end, steps.AWHILE, "the other player's unit")
    if writes then
        Run.WaitUntil(function() return heard(WHISPER, other .. ":ready") end, steps.AWHILE, "the other to be ready")
        -- The server's welcome is the box's first line; a tap on the box opens the window, on the world tab, whose
        -- line the player types and sends with Return.
        Run.WaitUntil(function() return steps.ChatBoxCell("Welcome to the village, " .. name) end, steps.AWHILE,
                      "the welcome in the box")
        local hint = SceneObject.Find(BOX .. "/Hint")
        if hint and hint.ActiveSelf then error("the box still says it has no chat") end
        Run.Click(BOX)
        Run.Find(WINDOW .. "Send/Line", steps.AWHILE)
        Run.WaitUntil(function() return ChatDataprovider.currentChannel == WORLD end, steps.AWHILE, "the world tab")
        Run.Click(WINDOW .. "Send/Line")
        Run.Type("Hello village")
        Run.Press(Key.Return, 1)
        Run.WaitUntil(function() return heard(WORLD, name .. ":Hello village") end, steps.AWHILE,
                      "the world line sent from the window")
        Run.Click(WINDOW .. "Close")
        Run.WaitUntil(function() return not GUIManager.Instance():InShow("ChatMainPanel") end, steps.AWHILE,
                      "the window to close")
        -- A tap on a line of the box opens the closed window again.
        local point = Run.ScreenPointOf(Run.WaitUntil(function() return rowOf("Hello village") end, steps.AWHILE,
                                                      "the sent line in the box"))
        Run.Tap(point.x, point.y)
        Run.WaitUntil(function() return GUIManager.Instance():InShow("ChatMainPanel") end, steps.AWHILE,
                      "the window to open again from a line")
        -- The window that opens takes the typing at once, with no tap on its line: "hl" goes there, not to the lift
        -- and the flying blade.
        local line = Run.Find(WINDOW .. "Send/Line"):GetComponent("InputField")
        Run.Type("hl")
        -- The text fed shows in the next frame's typing.
        Run.WaitFrames(2)
        if line.Text ~= "hl" then error("typed at once, the window's line holds '" .. line.Text .. "'") end
        line.Text = ""
        Run.Click(WINDOW .. "Close")
        Run.WaitUntil(function() return not GUIManager.Instance():InShow("ChatMainPanel") end, steps.AWHILE,
                      "the window to close again")
        ChatSend(NEARBY, "Over here")
        ChatSend(WORLD, "Look at " .. LINK)
        ChatSend(WHISPER, "psst", other)
        -- The emoji goes over the head where the bubble is: it waits until the other has seen the bubble, which a
        -- slow client would otherwise only ever see with the emoji in it.
        Run.WaitUntil(function() return heard(WHISPER, other .. ":seen") end, steps.AWHILE, "the other to see the bubble")
        ChatSendEmoji(NEARBY, "smile")
        Run.WaitUntil(function() return heard(WHISPER, other .. ":done") end, steps.AWHILE, "the other to be done")
        Run.Quit(0)
    end

    -- A bubble goes over the writer's plate, which a loaded machine may still be making when the lines come.
    Run.WaitUntil(function()
        local unit = unitOf(other)
        local plate = unit and unit.HudComponent
        return plate and plate.Transform:Find("Frame/speak") ~= nil
    end, steps.AWHILE, "the writer's plate")
    ChatSend(WHISPER, "ready", other)
    -- The bubble is up only until its timeout, which may come while the box is still to show the line before it:
    -- every wait from here on looks out for it.
    local sawBubble = false
    local function lookingOut(done)
        return function()
            sawBubble = sawBubble or bubbleOf(other) == "Over here"
            return done()
        end
    end
    Run.WaitUntil(lookingOut(function() return steps.ChatBoxCell("Hello village") end), steps.AWHILE,
                  "the world line in the chat box")
    Run.WaitUntil(lookingOut(function() return sawBubble end), steps.AWHILE, "the bubble over the writer")
    Run.WaitUntil(function() return heard(WHISPER, other .. ":psst") end, steps.AWHILE, "the private line")
    ChatSend(WHISPER, "seen", other)
    Run.WaitUntil(function()
        local unit = unitOf(other)
        local emoji = unit and unit.HudComponent and unit.HudComponent.Transform:Find("Frame/Emoji")
        return emoji and emoji.Object.ActiveSelf
    end, steps.AWHILE, "the emoji over the writer")
    if steps.ChatBoxCell("psst") then error("the chat box shows a private line") end
    local history = ChatLocalDataManager.Instance:LoadChatDatabyPlayer(other)
    local kept = false
    for index = 1, history and #history or 0 do kept = kept or history[index].content == "psst" end
    if not kept then error("the private line is not in the history") end

    -- The link of the third line opens the item's view, and runs nothing.
    Run.WaitUntil(function() return steps.ChatBoxCell("Sword") end, steps.AWHILE, "the line with the link")
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.MSG_TextHrefClick, "PropEquipType1&Sword&1001")
    Run.WaitUntil(function() return ChatLastItemLink and ChatLastItemLink.id == 1001 end, steps.AWHILE, "the item link")
    ClientEventManager.Instance():DispatchEvent(ClientEventDefine.MSG_TextHrefClick, "Lua&os.exit()&1")
    if ChatLastItemLink.kind ~= "PropEquipType1" then error("a link of another kind was followed") end

    -- A tap on the writer's name in his line opens the window's private tab, addressed to him, and the answer goes
    -- from its line to him alone.
    local line = steps.ChatBoxCell("Hello village")
    local writer, kind, param = line:GetTextContentValue():match("%[%-1#([^%]]-)_(chatname2)_([^%]]*)%]")
    if writer ~= other then error("the line names no writer to tap: " .. line:GetTextContentValue()) end
    line:onClickLink(kind, writer, param)
    Run.WaitUntil(function() return ChatDataprovider.currentChannel == WHISPER end, steps.AWHILE, "the private tab")
    Run.Click(WINDOW .. "Send/Line")
    Run.Type("done")
    Run.Press(Key.Return, 1)
    Run.WaitUntil(function() return heard(WHISPER, name .. ":done") end, steps.AWHILE, "the answer to go")
    Run.WaitFrames(10)
    Run.Quit(0)
end
