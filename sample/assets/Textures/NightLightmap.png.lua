-- The village's night light map. Its meshes take no light map, but a scene's day and night is carried out only while
-- it has one, so this plain night blue stands in.
return png(4, 4, function() return 0.1, 0.12, 0.22, 1 end)
