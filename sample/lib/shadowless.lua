-- The renderer of a built-in mesh ("Cube", "Sphere", "Quad", ...) in one material, casting no shadow.
return function(mesh, material)
    return MeshRenderer { mesh = mesh, sharedMaterials = { material }, castShadows = false }
end
