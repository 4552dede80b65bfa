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

-- Plays frames until `done()` holds, and fails after `seconds` without it. Returns what the frames cost: the longest
-- frame by the wall clock and by the processor time of the client's threads (which a loaded machine does not lengthen),
-- the middle frame by the wall clock, how many frames took longer than a tenth of a second by it, of how many, and the
-- most memory that a frame's end found.
function hostile.Watch(done, seconds, what)
    local finish = Time.RealNow + seconds
    local frames = { longest = 0, longestProcessor = 0, slow = 0, count = 0, peak = hostile.Memory() }
    local lengths = {}
    local last, lastProcessor = Time.RealNow, os.clock()
    while not done() do
        if Time.RealNow > finish then error("waited in vain for " .. what, 2) end
        coroutine.yield()
        local now, processor = Time.RealNow, os.clock()
        frames.longest = math.max(frames.longest, now - last)
        frames.longestProcessor = math.max(frames.longestProcessor, processor - lastProcessor)
        if now - last > 0.1 then frames.slow = frames.slow + 1 end
        frames.count = frames.count + 1
        lengths[frames.count] = now - last
        frames.peak = math.max(frames.peak, hostile.Memory())
        last, lastProcessor = now, processor
    end
    table.sort(lengths)
    frames.middle = lengths[(#lengths + 1) // 2] or 0
    return frames
end

function hostile.Report(what, before, frames)
    print(("%s: memory %.1f MB before, %.1f at most, %.1f after; longest frame %.0f ms (%.0f ms of processor time), "
        .. "middle frame %.0f ms, %d of %d frames over 100 ms"):format(what, before, frames.peak, hostile.Memory(),
        frames.longest * 1000, frames.longestProcessor * 1000, frames.middle * 1000, frames.slow, frames.count))
end

-- Fails when the memory has grown more than the test allows since `start`. The test gives the bound in
-- CHAT_MEMORY_MB, and none under the sanitizers, whose quarantine keeps what the client frees.
function hostile.ExpectMemoryNear(start)
    local bound = tonumber(os.getenv("CHAT_MEMORY_MB") or "")
    local grown = hostile.Memory() - start
    if bound and grown > bound then error(("the client keeps %.0f MB more than before"):format(grown), 2) end
end

-- Frames for the memory to settle: the village's first seconds load what it shows. What they cost is printed, to set
-- beside what a hostile peer's frames cost on the same machine.
function hostile.Settle()
    local frames, since, before = 0, Time.RealNow, hostile.Memory()
    local watched = hostile.Watch(function() frames = frames + 1; return frames > 120 and Time.RealNow - since > 5 end,
        120, "the village to settle")
    hostile.Report("the village settling", before, watched)
end

return hostile
