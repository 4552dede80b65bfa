-- The camera that follows the player, under the sky of the scene.
return Object {
    tag = "MainCamera",
    position = { 0, 9, 25 }, rotation = { 22, 180, 0 },
    Camera { clear = "Sky", backgroundColor = "#8fbfe0", fieldOfView = 50, farClipPlane = 300 },
}
