-- A charm that hangs from the sash: a steel ring and a bead under it on a short red cord.
local function cube(name, position, scale, material)
    return Object(name) { position = position, scale = scale, MeshRenderer { mesh = "Cube", sharedMaterials = { material } } }
end
return Object "Charm" {
    cube("Ring", { 0, 0, 0 }, { 0.05, 0.05, 0.015 }, "Mat/Gold.mat"),
    cube("Cord", { 0, -0.05, 0 }, { 0.012, 0.06, 0.012 }, "Mat/RoofRed.mat"),
    cube("Bead", { 0, -0.095, 0 }, { 0.035, 0.035, 0.035 }, "Mat/Gold.mat"),
}
