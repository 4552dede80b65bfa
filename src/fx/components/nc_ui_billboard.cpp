#include "fx/components/nc_ui_billboard.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace kage {
namespace {

Vector3 AxisOf(NcUIBillboard::AXIS axis) {
    switch (axis) {
        case NcUIBillboard::X:
            return Vector3::Right();
        case NcUIBillboard::Y:
            return Vector3::Up();
        default:
            return Vector3::Forward();
    }
}

// How the face is turned from the look direction so that the front axis meets the camera: by degrees about the
// object's own up axis, or its right axis.
struct FrontTurn {
    NcUIBillboard::AXIS_TYPE front;
    float degrees;
    bool aboutRight;
};
constexpr FrontTurn kFrontTurns[] = {
    {NcUIBillboard::AXIS_BACK, 180, false}, {NcUIBillboard::AXIS_RIGHT, 270, false},
    {NcUIBillboard::AXIS_LEFT, 90, false},  {NcUIBillboard::AXIS_UP, 90, true},
    {NcUIBillboard::AXIS_DOWN, 270, true},
};

// None for the forward axis, which faces already, and for a value outside the list.
const FrontTurn* FrontTurnOf(NcUIBillboard::AXIS_TYPE front) {
    for (const FrontTurn& turn : kFrontTurns) {
        if (turn.front == front) return &turn;
    }
    return nullptr;
}

}  // namespace

Ref<Camera> NcUIBillboard::GetCamera() {
    if (!mCamera) {
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->Object()->Name() == kPreviewCameraName) {
                mCamera = camera;
                break;
            }
        }
    }
    return mCamera;
}

void NcUIBillboard::OnEnabled() { UpdateBillboard(); }

void NcUIBillboard::UpdateBillboard() {
    m_fRndValue = Random::Range(0.0f, 360.0f);
    if (Enabled()) Face(0);
}

void NcUIBillboard::OnFrame() { Face(Time::Delta()); }

void NcUIBillboard::Face(float seconds) {
    const Ref<Camera> camera = GetCamera();
    if (!camera) return;
    const Ref<SceneTransform> own = Transform();
    const Quaternion view = camera->Transform()->Rotation();
    const Vector3 up = m_bFixedObjectUp ? own->Up() : view * Vector3::Up();
    own->LookAt(m_bCameraLookAt ? camera->Transform()->Position() : own->Position() + view * Vector3::Back(), up);

    if (const FrontTurn* front = FrontTurnOf(m_FrontAxis)) {
        const Vector3 axis = front->aboutRight ? own->Right() : own->Up();
        own->SetRotation(Quaternion::AngleAxis(front->degrees, axis) * own->Rotation());
    }
    if (m_bFixedStand) {
        const Vector3 angles = own->EulerAngles();
        own->SetEulerAngles({0, angles.y, angles.z});
    }
    // The turn of ROTATE is taken afresh each frame from the facing, so it does not build up.
    if (m_RatationMode == RND) {
        own->SetLocalRotation(own->LocalRotation() * Quaternion::AngleAxis(m_fRndValue, AxisOf(m_RatationAxis)));
    } else if (m_RatationMode == ROTATE) {
        own->SetLocalRotation(own->LocalRotation() *
                              Quaternion::AngleAxis(m_fRotationValue * seconds, AxisOf(m_RatationAxis)));
    }
}

}  // namespace kage
