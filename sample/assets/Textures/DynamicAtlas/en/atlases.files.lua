-- The three sprite atlases of rich text, which the InlineManager over the plates and panels loads by these names:
-- faces for chat and speech bubbles ("[0#smile]"), the same faces small ("[1#smile]"), and the system's icons
-- ("[2#coin]"). Each picture is a grid of square cells, one frame each; every group is one cell wide, so that a tag
-- leaves a gap of one character.
local CELL, COLUMNS = 64, 2
local SIZE = CELL * COLUMNS
local ROOT = "Textures/DynamicAtlas/en/"

local function disc(x, y, cx, cy, r) return (x - cx) ^ 2 + (y - cy) ^ 2 < r * r end

-- Each drawing gives the colour at (x, y) of its cell, from the lower left, or nothing where the cell is clear.
local SKIN, INK, RED = { 0.98, 0.80, 0.30 }, { 0.18, 0.12, 0.08 }, { 0.85, 0.25, 0.2 }
local function face(mouth)
    return function(x, y)
        if not disc(x, y, 32, 32, 28) then return nil end
        if disc(x, y, 22, 40, 4) or disc(x, y, 42, 40, 4) then return INK end
        if mouth(x, y) then return INK end
        return SKIN
    end
end
local faces = {
    smile = face(function(x, y) return disc(x, y, 32, 26, 12) and not disc(x, y, 32, 32, 12) end),
    laugh = face(function(x, y) return disc(x, y, 32, 26, 12) and y < 26 end),
    sad = face(function(x, y) return disc(x, y, 32, 12, 12) and not disc(x, y, 32, 6, 12) end),
    angry = face(function(x, y) return math.abs(y - 20) < 2 and math.abs(x - 32) < 12 or (y > 46 and y < 50 and math.abs(x - 32) > 6 and math.abs(x - 32) < 18) end),
}
local icons = {
    coin = function(x, y) if disc(x, y, 32, 32, 24) then return disc(x, y, 32, 32, 16) and { 0.95, 0.72, 0.2 } or { 0.8, 0.55, 0.1 } end end,
    star = function(x, y)
        local dx, dy = x - 32, y - 30
        local r, a = math.sqrt(dx * dx + dy * dy), math.atan(dy, dx)
        if r < 26 * (0.55 + 0.45 * math.abs(math.cos(2.5 * (a - math.pi / 2)))) then return { 0.98, 0.85, 0.3 } end
    end,
    heart = function(x, y)
        if disc(x, y, 22, 38, 12) or disc(x, y, 42, 38, 12) or (y < 38 and y > 10 + math.abs(x - 32) * 0.9 and y > 12) then return RED end
    end,
    sword = function(x, y)
        if math.abs(x - y) < 4 and x > 14 and x < 54 then return { 0.85, 0.88, 0.92 } end
        if math.abs(x + y - 36) < 4 and x > 8 and x < 28 then return INK end
    end,
}

local function atlas(id, name, drawings, tags, isStatic)
    local picture = png(SIZE, SIZE, function(x, y)
        -- Cells count from the upper left, as the frames' rectangles do.
        local column, row = x // CELL, (SIZE - 1 - y) // CELL
        local draw = drawings[tags[row * COLUMNS + column + 1]]
        local colour = draw and draw(x % CELL, y % CELL)
        if not colour then return 0, 0, 0, 0 end
        return colour[1], colour[2], colour[3], 1
    end)
    local groups = {}
    for index, tag in ipairs(tags) do
        local column, row = (index - 1) % COLUMNS, (index - 1) // COLUMNS
        local u0, v1 = column / COLUMNS, 1 - row / COLUMNS
        local u1, v0 = u0 + 1 / COLUMNS, v1 - 1 / COLUMNS
        groups[index] = {
            tag = tag, width = 1, height = 1, size = 24,
            listSpriteInfor = { {
                ID = index - 1, name = tag .. "_1", tag = tag,
                rect = { column * CELL, row * CELL, CELL, CELL },
                uv = { { u0, v1 }, { u1, v1 }, { u1, v0 }, { u0, v0 } },
            } },
        }
    end
    return {
        [name .. ".png"] = picture,
        [name .. ".asset"] = { class = "SpriteAsset", ID = id, _IsStatic = isStatic, texSource = ROOT .. name .. ".png",
                               listSpriteGroup = groups },
    }
end

local files = {}
for _, made in ipairs {
    atlas(0, "emoji", faces, { "smile", "laugh", "sad", "angry" }, false),
    atlas(1, "EmojiMini", faces, { "smile", "laugh", "sad", "angry" }, false),
    atlas(2, "System", icons, { "coin", "star", "heart", "sword" }, true),
} do
    for path, content in pairs(made) do files[path] = content end
end
return files
