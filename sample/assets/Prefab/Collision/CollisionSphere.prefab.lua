-- The probe that travels with the local player and feels the air walls; the client hides its sphere and sizes it.
return Object { MeshRenderer { mesh = "Sphere", sharedMaterials = { "Mat/Stone.mat" } }, SphereCollider { radius = 0.5 } }
