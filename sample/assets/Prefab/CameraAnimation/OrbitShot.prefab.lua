-- A skill's camera film: the rig swings the camera low round the caster over 2.5 s, from behind it to its face,
-- looking at its chest. The points are about the caster, who stands at the origin; the client shifts them to where
-- it stands.
return Object {
    PathAnimation {
        waypoints = { { -2.5, 1.1, -3 }, { 0.5, 0.9, -3.4 }, { 3, 1.2, -1.2 }, { 2.2, 1.5, 2.6 } },
        duration = 2.5,
        lookAtPosition = { 0, 1.1, 0 },
    },
    Object "OrbitShot" {},
}
