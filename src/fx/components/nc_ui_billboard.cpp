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

    const auto turn = [&](float degrees, Vector3 axis) {
        own->SetRotation(Quaternion::AngleAxis(degrees, axis) * own->Rotation());
    };
    switch (m_FrontAxis) {
        case AXIS_BACK:
            turn(180, own->Up());
            break;
        case AXIS_RIGHT:
            turn(270, own->Up());
            break;
        case AXIS_LEFT:
            turn(90, own->Up());
            break;
        case AXIS_UP:
            turn(90, own->Right());
            break;
        case AXIS_DOWN:
            turn(270, own->Right());
            break;
        default:
            break;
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
