-- Pictures drawn as coloured shapes laid one over another, in a square from -1 to 1 that is `size` pixels across;
-- each shape's edge is softened over a pixel. `(require "layers")(64)` gives the shapes and the painter of that size.
return function(size)
    local layers = {}

    local function clamp(v) return math.max(0, math.min(1, v)) end
    local function mix(a, b, t)
        return { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t }
    end

    -- How much of the pixel at (x, y) a disc covers, or a box.
    function layers.disc(x, y, cx, cy, r)
        return clamp((r - math.sqrt((x - cx) ^ 2 + (y - cy) ^ 2)) * size / 2 + 0.5)
    end
    function layers.box(x, y, left, bottom, right, top)
        return clamp(math.min(x - left, right - x, y - bottom, top - y) * size / 2 + 0.5)
    end

    -- Each part, { colour = { r, g, b }, shape = function(x, y) return cover end }, covers those before it. Outside
    -- `frame`, a shape of the same kind, nothing shows.
    function layers.paint(parts, frame)
        return png(size, size, function(px, py)
            local x, y = (px + 0.5) / size * 2 - 1, (py + 0.5) / size * 2 - 1
            local colour, alpha = { 0, 0, 0 }, 0
            for _, part in ipairs(parts) do
                local cover = part.shape(x, y)
                if cover > 0 then
                    colour = mix(colour, part.colour, alpha > 0 and cover or 1)
                    alpha = math.max(alpha, cover)
                end
            end
            return colour[1], colour[2], colour[3], alpha * (frame and frame(x, y) or 1)
        end)
    end

    return layers
end
