-- What the village shows: its ground, paths, houses, trees and the sun ("MainLight", which the day and night move).
local v = require "village"

return Object {
    Object "MainLight" { rotation = { 50, 150, 0 }, Light { intensity = 0.95, castShadows = true } },
    v.block("Ground", "Mat/Ground.mat", { 0, -0.05, 0 }, { 80, 0.1, 80 }),
    v.block("Path", "Mat/Path.mat", { 0, 0.01, 0 }, { 3, 0.02, 40 }),
    v.block("Cross path", "Mat/Path.mat", { 0, 0.012, 4 }, { 30, 0.02, 2.5 }),
    v.house("House of the elder", -7, 10, 90, "Mat/Plaster.mat", "Mat/RoofRed.mat"),
    v.house("Smithy", 7, 10, -90, "Mat/Plaster.mat", "Mat/RoofSlate.mat"),
    v.house("Tea house", -8, -4, 90, "Mat/Plaster.mat", "Mat/RoofSlate.mat"),
    v.house("Store", 8, -4, -90, "Mat/Plaster.mat", "Mat/RoofRed.mat"),
    v.tree("Old pine", -3, 16, 3.5), v.tree("Pine", 4, 17, 3), v.tree("Maple", -13, 3, 2.6),
    v.tree("Cedar", 13, 2, 3.2), v.tree("Willow", -12, -10, 2.8), v.tree("Birch", 12, -11, 3),
    v.steps("Shrine steps", 0, -16, 5),
    v.block("Shrine", "Mat/RoofRed.mat", { 0, 2.4, -19.5 }, { 3, 1.6, 2 }),
}
