-- What the village shows only by day, which the client hides from dusk to dawn: the sun ("MainLight"). The village
-- itself stands in the scene, since it must be seen at night too.
return Object {
    Object "MainLight" {
        rotation = { 50, 150, 0 },
        Light { color = "#fff6e6", intensity = 1, castShadows = true, shadowStrength = 0.8 },
    },
}
