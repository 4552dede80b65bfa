-- The camera that follows the player; the sky is its clear colour.
return Object {
    tag = "MainCamera",
    position = { 0, 9, 25 }, rotation = { 22, 180, 0 },
    Camera { clear = "Color", backgroundColor = "#8fbfe0", fieldOfView = 50, farClipPlane = 300 },
}
