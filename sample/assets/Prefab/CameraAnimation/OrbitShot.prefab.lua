-- A skill's camera film: the rig swings the camera round the caster over 2.5 s, from behind it to its face, a little
-- over its shoulders and looking down at its chest, so that the caster stands whole in the picture. The points are
-- about the caster, who stands at the origin; the client shifts them to where it stands.
return Object {
    PathAnimation {
        waypoints = { { -2.5, 1.9, -3 }, { 0.5, 1.8, -3.4 }, { 3, 2, -1.2 }, { 2.2, 2.2, 2.6 } },
        duration = 2.5,
        lookAtPosition = { 0, 1.2, 0 },
    },
    Object "OrbitShot" {},
}
