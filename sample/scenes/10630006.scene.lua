-- The role screen: LoginLoaded puts the stage and its ninjas up, and opens the role panel.
local function block(name, material, position, scale)
    return Object(name) { position = position, scale = scale, MeshRenderer { mesh = "Cube", sharedMaterials = { material } } }
end

return Scene {
    Object "LoginLoaded" { LoginLoaded {} },
    Object "Sun" { rotation = { 40, 160, 0 }, Light { intensity = 0.9 } },
    block("Ground", "Mat/Ground.mat", { 0, -0.05, 0 }, { 12, 0.1, 12 }),
    block("Step", "Mat/Stone.mat", { 0, 0.02, 0 }, { 1.6, 0.04, 1.6 }),
    block("Gate left", "Mat/Wood.mat", { -1.8, 1.5, -2.5 }, { 0.3, 3, 0.3 }),
    block("Gate right", "Mat/Wood.mat", { 1.8, 1.5, -2.5 }, { 0.3, 3, 0.3 }),
    block("Gate beam", "Mat/Wood.mat", { 0, 3.1, -2.5 }, { 4.6, 0.3, 0.4 }),
}
