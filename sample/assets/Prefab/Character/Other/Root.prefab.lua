-- The stage of the role screen: the place where the chosen ninja stands, and the camera that looks at it.
return Object {
    Object "Role911" { position = { 0, 0, 0 }, rotation = { 0, 180, 0 } },
    Object "Camera911" {
        tag = "MainCamera",
        position = { 0.9, 1.4, 4.2 }, rotation = { 6, 190, 0 },
        Camera { clear = "Color", backgroundColor = "#9fc3d9", fieldOfView = 40 },
    },
}
