-- The mini map's moving markers, in one atlas whose sprites the markers' kinds name: a team mate, the team's leader
-- (a gold ring round the mate's blue) and the givers of quests. Each is a small disc with a dark rim, so that a
-- marker reads as a point on the map and the place names drawn over it stay readable; the map shrinks a marker's
-- picture to under half of its size, so these come out a little larger than the player's own dot.
local SIZE = 32

local BLUE, GOLD, GREY = { 0.31, 0.64, 1 }, { 0.95, 0.76, 0.31 }, { 0.78, 0.8, 0.82 }
local RIM = { 0.08, 0.1, 0.14 }
local MARKS = {
    { name = "Map_NPC", face = BLUE },
    { name = "Map_00017", face = BLUE, ring = GOLD },
    { name = "Map_Mission02", face = GOLD },
    { name = "Map_Mission03", face = GREY },
}

local function clamp(v) return math.max(0, math.min(1, v)) end
local function mix(a, b, t) return a + (b - a) * t end

local picture = png(SIZE * #MARKS, SIZE, function(px, py)
    local mark = MARKS[math.floor(px / SIZE) + 1]
    local d = math.sqrt((px % SIZE + 0.5 - SIZE / 2) ^ 2 + (py + 0.5 - SIZE / 2) ^ 2)
    local outer = clamp(SIZE / 2 - 1 - d)
    if outer == 0 then return 0, 0, 0, 0 end
    local rimWidth = mark.ring and 7 or 4
    local face = clamp(SIZE / 2 - 1 - rimWidth - d)
    local rim = mark.ring or RIM
    if mark.ring then
        -- A thin dark line outside the gold, which keeps the ring clear of a yellow path or mark under it.
        rim = d > SIZE / 2 - 3.5 and RIM or mark.ring
    end
    local c = mark.face
    return mix(rim[1], c[1], face), mix(rim[2], c[2], face), mix(rim[3], c[3], face), outer
end)

return (require "row_atlas")("MapMarks", picture, MARKS, SIZE, SIZE)
