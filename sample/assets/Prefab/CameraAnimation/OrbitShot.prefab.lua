-- A skill's camera film: the rig swings the camera in a rising arc round the caster over 2.5 s, looking at the
-- caster's chest. The points are about the caster, who stands at the origin; the client shifts them to where it stands.
return Object {
    PathAnimation {
        waypoints = { { -3, 2, -4.5 }, { 1.5, 2.4, -5 }, { 4.5, 2.8, -2 }, { 5, 3.2, 1.5 } },
        duration = 2.5,
        lookAtPosition = { 0, 1.2, 0 },
    },
    Object "OrbitShot" {},
}
