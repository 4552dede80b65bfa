-- The digits of a skill's cool-down seconds and the comma after them, side by side in cells of one width: the bold
-- face of the combat screen's labels, cream, in a soft dark rim that keeps them readable over a button of any colour.
-- `picture()` draws them (Textures/HUD/CooldownDigits.png), and `sprites(texture)` cuts its cells in the order of a
-- number display's styles, 0 to 9 and then the comma.
local digits = {}
local PIXELS = 40
local RIM = 2.5
-- Room for the rim above and below a glyph, and beside it past the face's own margins, which the digits' even
-- advance keeps: the cells follow each other as the pen does.
local PAD, SIDE = math.ceil(RIM) + 1, 1
local INK, RIM_COLOUR = { 1.0, 0.97, 0.92 }, { 0.08, 0.05, 0.03 }
local RIM_ALPHA = 0.9
local CHARACTERS = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "," }

local glyphs, advance, above, below = {}, 0, 0, 0
for index, character in ipairs(CHARACTERS) do
    local drawn = glyph(character, PIXELS, true)
    glyphs[index] = drawn
    if character ~= "," then
        advance = math.max(advance, drawn.advance)
        above = math.max(above, drawn.top)
        below = math.max(below, drawn.height - drawn.top)
    end
end
local CELL_W = math.ceil(advance) + 2 * SIDE
local CELL_H = above + below + 2 * PAD
local BASELINE = PAD + above

-- Coverage of the character in cell `index` at a pixel of the cell counted from its upper left.
local function ink(index, x, y)
    local drawn = glyphs[index]
    return drawn.coverage(x - SIDE - drawn.left, y - (BASELINE - drawn.top))
end

-- The rim: the nearest ink within RIM pixels, fading over the last pixel.
local function rim(index, x, y)
    local reach = math.ceil(RIM)
    local most = 0
    for dy = -reach, reach do
        for dx = -reach, reach do
            local fade = math.min(1, math.max(0, RIM + 0.5 - math.sqrt(dx * dx + dy * dy)))
            if fade > most then most = math.max(most, fade * ink(index, x + dx, y + dy)) end
        end
    end
    return most * RIM_ALPHA
end

function digits.picture()
    return png(#CHARACTERS * CELL_W, CELL_H, function(x, y)
        local index = x // CELL_W + 1
        local cellX, cellY = x % CELL_W, CELL_H - 1 - y
        local front, back = ink(index, cellX, cellY), rim(index, cellX, cellY)
        local alpha = front + back * (1 - front)
        if alpha <= 0 then return 0, 0, 0, 0 end
        local function mix(channel) return (INK[channel] * front + RIM_COLOUR[channel] * back * (1 - front)) / alpha end
        return mix(1), mix(2), mix(3), alpha
    end)
end

function digits.sprites(texture)
    local sprites = {}
    for index = 1, #CHARACTERS do
        sprites[index] = { texture = texture, rect = { (index - 1) * CELL_W, 0, CELL_W, CELL_H } }
    end
    return sprites
end

return digits
