-- The maps' moving markers, in one atlas whose sprites the markers' kinds name: a team mate, the team's leader (a
-- gold ring round the mate's blue) and the quest NPCs that wait for the player, whose discs carry the dark "?" of the
-- quest sign over their heads (Textures/HUD/quest_marks), so that they read apart from the places' gold marks. Each is
-- a small disc with a dark rim, so that a marker reads as a point on the map and the place names drawn over it stay
-- readable; the mini map shrinks a marker's picture to under half of its size, so these come out a little larger than
-- the player's own dot there.
local SIZE = 32
-- The "?" of the quest signs' 5 by 7 pixel font, each of its pixels this many of the atlas's.
local GLYPH = { " ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  " }
local GLYPH_SCALE = 2

local BLUE, GOLD, GREY = { 0.31, 0.64, 1 }, { 0.95, 0.76, 0.31 }, { 0.78, 0.8, 0.82 }
local RIM = { 0.08, 0.1, 0.14 }
local MARKS = {
    { name = "Map_NPC", face = BLUE },
    { name = "Map_00017", face = BLUE, ring = GOLD },
    { name = "Map_Mission02", face = GOLD, glyph = GLYPH },
    { name = "Map_Mission03", face = GREY, glyph = GLYPH },
}

local function clamp(v) return math.max(0, math.min(1, v)) end
local function mix(a, b, t) return a + (b - a) * t end

-- Whether pixel (x, y) of a marker, from its lower left, is ink of its glyph.
local function inked(glyph, x, y)
    if not glyph then return false end
    local gx = math.floor((x - (SIZE - 5 * GLYPH_SCALE) / 2) / GLYPH_SCALE)
    local gy = math.floor(((SIZE - 7 * GLYPH_SCALE) / 2 + 7 * GLYPH_SCALE - 1 - y) / GLYPH_SCALE)
    if gx < 0 or gx > 4 or gy < 0 or gy > 6 then return false end
    return glyph[gy + 1]:sub(gx + 1, gx + 1) == "#"
end

local picture = png(SIZE * #MARKS, SIZE, function(px, py)
    local mark = MARKS[math.floor(px / SIZE) + 1]
    local d = math.sqrt((px % SIZE + 0.5 - SIZE / 2) ^ 2 + (py + 0.5 - SIZE / 2) ^ 2)
    local outer = clamp(SIZE / 2 - 1 - d)
    if outer == 0 then return 0, 0, 0, 0 end
    if inked(mark.glyph, px % SIZE, py) then return RIM[1], RIM[2], RIM[3], 1 end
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
