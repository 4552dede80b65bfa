-- The digits and words of the floating combat numbers, in one atlas: each style's characters ("baoji_7", "huilan_+",
-- "shanghai_dh" for the thousands separator) and the effect words ("e_19" over others, "m_19" over the player). They
-- are drawn from a 5 by 7 pixel font, three pixels to a font pixel, with a dark rim two pixels wide: the numbers show
-- at about half their pixels, where a rim of one would fade into the ground and leave pale digits grey by night.
local SCALE, RIM = 3, 2
local GLYPH_W, GLYPH_H = 5 * SCALE + 2 * RIM, 7 * SCALE + 2 * RIM

-- Rows from the top; "#" is ink.
local FONT = {
    ["0"] = { " ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### " },
    ["1"] = { "  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### " },
    ["2"] = { " ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####" },
    ["3"] = { "#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### " },
    ["4"] = { "   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # " },
    ["5"] = { "#####", "#    ", "#### ", "    #", "    #", "#   #", " ### " },
    ["6"] = { "  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### " },
    ["7"] = { "#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   " },
    ["8"] = { " ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### " },
    ["9"] = { " ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  " },
    ["+"] = { "     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     " },
    ["-"] = { "     ", "     ", "     ", "#####", "     ", "     ", "     " },
    [","] = { "     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   " },
    A = { " ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #" },
    B = { "#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### " },
    D = { "#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### " },
    E = { "#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####" },
    G = { " ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####" },
    K = { "#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #" },
    O = { " ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### " },
    R = { "#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #" },
    S = { " ####", "#    ", "#    ", " ### ", "    #", "    #", "#### " },
}

-- Each style's prefix and colour.
local STYLES = {
    { "baoji_", { 1.0, 0.55, 0.1 } },
    { "combo_shuzi1_", { 0.55, 1.0, 0.45 } },
    { "shanghai_", { 0.95, 0.2, 0.2 } },
    { "pugong_", { 1.0, 0.95, 0.8 } },
    { "zhiliao_", { 0.35, 0.95, 0.4 } },
    { "huilan_", { 0.35, 0.7, 1.0 } },
}
local CHARACTERS = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "," }
-- The effect words: dodge, a blow that a shield took whole, and will break; white over others and gold over the player.
local WORDS = { { "19", "DODGE" }, { "21", "ABSORB" }, { "26", "BREAK" } }
local WORD_COLOURS = { e_ = { 0.95, 0.95, 0.95 }, m_ = { 1.0, 0.82, 0.25 } }

-- Cells: a row per style, a glyph per column; then a row per word and side, the word's glyphs side by side.
local cells = {}
local columns = #CHARACTERS
for row, style in ipairs(STYLES) do
    for column, character in ipairs(CHARACTERS) do
        local name = style[1] .. (character == "," and "dh" or character)
        cells[#cells + 1] = { name = name, text = character, colour = style[2], x = (column - 1) * GLYPH_W,
                              row = row - 1 }
    end
end
local row = #STYLES
for _, side in ipairs { "e_", "m_" } do
    for _, word in ipairs(WORDS) do
        cells[#cells + 1] = { name = side .. word[1], text = word[2], colour = WORD_COLOURS[side], x = 0, row = row }
        row = row + 1
    end
end
local WIDTH, HEIGHT = columns * GLYPH_W, row * GLYPH_H

-- Ink and rim of every pixel, by cell; rows count from the top of the picture.
local ink = {}
for _, cell in ipairs(cells) do
    local top = cell.row * GLYPH_H
    for index = 1, #cell.text do
        local glyph = FONT[cell.text:sub(index, index)]
        local left = cell.x + (index - 1) * GLYPH_W
        for gy = 1, 7 do
            for gx = 1, 5 do
                if glyph[gy]:sub(gx, gx) == "#" then
                    for dy = 0, SCALE - 1 do
                        for dx = 0, SCALE - 1 do
                            local px = left + RIM + (gx - 1) * SCALE + dx
                            local py = top + RIM + (gy - 1) * SCALE + dy
                            ink[py * WIDTH + px] = cell.colour
                        end
                    end
                end
            end
        end
    end
end

local picture = png(WIDTH, HEIGHT, function(x, y)
    local py = HEIGHT - 1 - y
    local colour = ink[py * WIDTH + x]
    if colour then return colour[1], colour[2], colour[3], 1 end
    for dy = -RIM, RIM do
        for dx = -RIM, RIM do
            if ink[(py + dy) * WIDTH + (x + dx)] and x + dx >= 0 and x + dx < WIDTH then return 0.1, 0.06, 0.04, 1 end
        end
    end
    return 0, 0, 0, 0
end)

-- "name,x,y,width,height,left,bottom,right,top", from the picture's lower left.
local uvs = {}
for _, cell in ipairs(cells) do
    local width = #cell.text * GLYPH_W
    local bottom = HEIGHT - (cell.row + 1) * GLYPH_H
    uvs[#uvs + 1] = string.format("%s,%d,%d,%d,%d,0,0,0,0", cell.name, cell.x, bottom, width, GLYPH_H)
end

return {
    ["Digits.png"] = picture,
    ["Digits.asset"] = { class = "UIAtlas", UVS = uvs },
}
