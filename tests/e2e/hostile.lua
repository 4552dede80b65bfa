-- What a hostile peer's chat costs the client: its memory, read from the system, and its frames, timed by the wall
-- clock. The scripts print the figures and check only what does not depend on the machine's speed.
local hostile = {}

-- The resident memory of this process, in megabytes.
function hostile.Memory()
    local status = io.open("/proc/self/status")
    if not status then return 0 end
    local text = status:read("a")
    status:close()
    return tonumber(text:match("VmRSS:%s*(%d+)")) / 1024
end

-- Plays frames until `done()` holds, and fails after `seconds` without it; returns the longest frame and how many
-- frames took longer than a tenth of a second, both measured from the frames' starts.
function hostile.Watch(done, seconds, what)
    local finish = Time.RealNow + seconds
    local last, longest, slow = Time.RealNow, 0, 0
    while not done() do
        if Time.RealNow > finish then error("waited in vain for " .. what, 2) end
        coroutine.yield()
        local now = Time.RealNow
        longest = math.max(longest, now - last)
        if now - last > 0.1 then slow = slow + 1 end
        last = now
    end
    return longest, slow
end

function hostile.Report(what, before, longest, slow)
    print(("%s: memory %.1f -> %.1f MB, longest frame %.0f ms, %d frames over 100 ms"):format(what, before,
        hostile.Memory(), longest * 1000, slow))
end

-- Fails when the memory has grown more than the test allows since `start`. The test gives the bound in
-- CHAT_MEMORY_MB, and none under the sanitizers, whose quarantine keeps what the client frees.
function hostile.ExpectMemoryNear(start)
    local bound = tonumber(os.getenv("CHAT_MEMORY_MB") or "")
    local grown = hostile.Memory() - start
    if bound and grown > bound then error(("the client keeps %.0f MB more than before"):format(grown), 2) end
end

-- Frames for the memory to settle: the village's first seconds load what it shows.
function hostile.Settle()
    local frames, since = 0, Time.RealNow
    hostile.Watch(function() frames = frames + 1; return frames > 120 and Time.RealNow - since > 5 end, 120,
        "the village to settle")
end

return hostile
