-- The village scene. Its looks come from the bundles of Scenes/10600001; here stand only the objects that the client
-- needs at once: SceneLoaded, which turns gravity on and closes the loading screen, with DayNight beside it.
return Scene {
    Object "SceneLoaded" { SceneLoaded {}, DayNight {} },
}
