-- The role screen's camera glide from afar, over the gate, to the ninja on its step: where it starts, and the path
-- that it flies looking at the ninja's chest.
return Object {
    position = { 2.8, 2.6, 8.5 }, rotation = { 8, 198, 0 },
    PathAnimation {
        waypoints = { { 2.8, 2.6, 8.5 }, { 1.8, 1.9, 6.0 }, { 0.9, 1.4, 4.2 } },
        duration = 1.6, pathKind = "CatmullRom", orientation = "LookAtPosition", lookAtPosition = { -0.15, 1.15, 0 },
    },
}
