-- The grain of the stylised looks' strokes: a tile of random greys that repeats without a seam.
local size = 64
local cells = {}
for i = 1, size * size do
    cells[i] = math.random()
end
return png(size, size, function(x, y)
    local value = cells[(y % size) * size + (x % size) + 1]
    return value, value, value, 1
end)
