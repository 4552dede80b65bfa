-- After chat.lua, both players come back: each finds the private lines of the last run in its history. The
-- chat_again_*.lua give the names.
local here = debug.getinfo(1, "S").source:gsub("^[@=]", ""):match("^(.*/)") or "./"
local steps = dofile(here .. "steps.lua")

return function(name, other)
steps.IntoTheVillage(name)
local history = ChatLocalDataManager.Instance:LoadChatDatabyPlayer(other)
local lines = {}
for _, entry in pairs(history or {}) do lines[#lines + 1] = entry.content end
local kept = table.concat(lines, "|")
if not kept:find("psst", 1, true) then error("the history lost the private line: " .. kept) end
Run.Quit(0)
end
