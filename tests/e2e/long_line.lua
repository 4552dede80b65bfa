-- Lines far longer than a player types: one that the player's own script asks to send is cut before it goes, one that
-- a client that bounds nothing sends is not relayed, and one of a million characters that the server sends shows cut
-- in the box and costs the client no lasting memory.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")
local hostile = dofile(here .. "hostile.lua")

local WORLD = 11
local CHAT = CustomHeader.CLIENT_CUSTOMMSG_CHAT
local LONGEST = 1000

local function heard(from)
    for _, item in pairs(ChatDataprovider.ChannelList(WORLD)) do
        if item.name == from and item.text:find(from == "A Stranger" and "xxxx" or "yyyy", 1, true) then return item end
    end
    return nil
end

steps.IntoTheVillage("Kenji")
hostile.Settle()
local start = hostile.Memory()

-- A line as long as a player may send goes out whole, up to the bound with its type.
ChatSend(WORLD, string.rep("y", 5000))
hostile.Watch(function() return heard("Kenji") end, 60, "the player's own long line")
local own = heard("Kenji")
if utf8.len(own.text) ~= LONGEST - 3 then error(("the own line came back with %d characters"):format(utf8.len(own.text))) end

-- A client that bounds nothing: the server keeps the line from the others, and the next one comes.
GameCommand.SendCustom(CHAT, { WORLD, "001" .. string.rep("z", 1000000), "" })
ChatSend(WORLD, "after the long one")
hostile.Watch(function() return steps.ChatBoxCell("after the long one") end, 60, "the line after the long one")
if steps.ChatBoxCell("zzzz") then error("a line of a million characters was relayed") end

-- The server's line of a million characters: shown cut, and kept no longer than the bound.
local before = hostile.Memory()
if not AutomatedRun.Dev("long_line?length=1000000") then error("no long line") end
local frames = hostile.Watch(function() return heard("A Stranger") and steps.ChatBoxCell("xxxx") end, 60,
    "the stranger's line in the box")
local kept = heard("A Stranger").text
hostile.Report("a line of a million characters", before, frames)
-- The frames after it, which a line laid out or kept whole would slow for seconds.
local shown, after = Time.RealNow, 0
frames = hostile.Watch(function() after = after + 1; return after > 60 and Time.RealNow - shown > 3 end, 60,
    "the frames after the stranger's line")
hostile.Report("the frames after it", before, frames)
if utf8.len(kept) > LONGEST then error(("%d characters of the stranger's line are kept"):format(utf8.len(kept))) end
if not kept:find("\u{2026}", 1, true) then error("the stranger's line does not show that it was cut") end
hostile.ExpectMemoryNear(start)
Run.Quit(0)
