// Turns an effect in the interface's model preview to face the preview camera, with axis corrections, a random roll
// or a turn.
#pragma once

#include "engine/core/component.h"

namespace kage {

class Camera;

class NcUIBillboard : public Component {
public:
    enum AXIS_TYPE { AXIS_FORWARD = 0, AXIS_BACK = 1, AXIS_RIGHT = 2, AXIS_LEFT = 3, AXIS_UP = 4, AXIS_DOWN = 5 };
    enum ROTATION { NONE = 0, RND = 1, ROTATE = 2 };
    enum AXIS { X = 0, Y = 1, Z = 2 };

    // The name that the preview gives its camera.
    static constexpr std::string_view kPreviewCameraName = "ModelViewCamera";

    // Point at the camera's position, or lie parallel to its image plane.
    SAVED bool m_bCameraLookAt = false;
    // Keep the object's own up instead of the camera's.
    SAVED bool m_bFixedObjectUp = false;
    // Drop the tilt about x after facing.
    SAVED bool m_bFixedStand = false;
    SAVED AXIS_TYPE m_FrontAxis = AXIS_FORWARD;
    SAVED ROTATION m_RatationMode = NONE;
    SAVED AXIS m_RatationAxis = Z;
    // Degrees per second of the ROTATE mode.
    SAVED float m_fRotationValue = 180;
    // The roll of the RND mode, in degrees.
    SAVED float m_fRndValue = 0;
    Ref<Camera> mCamera;

    // Rolls a new random roll and faces the camera at once.
    void UpdateBillboard();
    // The first enabled camera of the preview, kept once found.
    Ref<Camera> GetCamera();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void Face(float seconds);
};

}  // namespace kage
