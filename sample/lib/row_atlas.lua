-- An atlas of sprites of one size side by side in one row, as a `.files.lua` returns it: the picture as
-- `<name>.png`, and as `<name>.asset` the description that names each sprite, from the left in the order of
-- `sprites` (each a table with its `name`), `width` by `height` pixels each.
return function(name, picture, sprites, width, height)
    -- "name,x,y,width,height,left,bottom,right,top", from the picture's lower left.
    local uvs = {}
    for index, sprite in ipairs(sprites) do
        uvs[#uvs + 1] = string.format("%s,%d,0,%d,%d,0,0,0,0", sprite.name, (index - 1) * width, width, height)
    end
    return {
        [name .. ".png"] = picture,
        [name .. ".asset"] = { class = "UIAtlas", UVS = uvs },
    }
end
