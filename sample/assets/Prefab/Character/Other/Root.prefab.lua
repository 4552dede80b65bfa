-- The stage of the role screen: the place where the chosen ninja stands, with the animator whose controller the
-- role-creation view gives the ninja and the driver that plays it, and the camera that looks at it, which glides in
-- along CameraGlide_1_2 when the role panel opens.
return Object {
    Object "Role911" {
        position = { 0, 0, 0 },
        Animator { controller = (require "ninja_motion").controller },
        CreateRoleAnimator { mState = "CreateRole_Choose" },
    },
    Object "Camera911" {
        tag = "MainCamera",
        position = { 0.9, 1.4, 4.2 }, rotation = { 6, 190, 0 },
        Camera { clear = "Color", backgroundColor = "#9fc3d9", fieldOfView = 40 },
        PathAnimation {},
    },
}
