-- The box that keeps the camera out of walls.
return Object { BoxCollider { size = { 0.4, 0.4, 0.4 } } }
