// How a unit turns about the vertical axis: to server facings, points, other units and the stick, and how the local
// player reports its facing.
#include <cmath>

#include "camera/camera_manager.h"
#include "common/log_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/unit_facing.h"

namespace kage {

namespace {

// A gradual turn covers this share of what is left at each tick.
constexpr float kRotateStep = 0.2f;

// NaN stands for "no camera". Callers must test it with isnan before adding to it, since NaN would
// spread through the sum into the rotation.
float CameraYaw() {
    const auto cameras = CameraManager::Instance();
    if (!cameras || !cameras->mCurrentCamera) return NAN;
    return cameras->mCurrentCamera->Transform()->EulerAngles().y;
}

}  // namespace

// An immediate call turns the unit here. Otherwise resetting mRotate starts a new count, and
// Rotate or CarrierRotate carries the unit to targetRotation over the following calls.
void IUnitObject::RotateAroundY(float orient, bool immediately) {
    if (!std::isfinite(orient)) {
        LogManager::LogWarning("unit ", ObjectID, " was asked to face ", orient, "; it keeps its facing");
        return;
    }
    mClimbingAngle = orient;
    targetRotation = UnitFacing::RotationOfOrient(orient);
    if (immediately)
        SetRotation(targetRotation);
    else
        mRotate = 0;
}

void IUnitObject::Rotate() {
    // Each step leaves 0.8 of the remaining turn, so five steps still leave about 0.33 of it. The
    // steps alone would not arrive, hence the exact set once the count reaches mRotateFrame.
    if (mRotate < mRotateFrame) {
        SetRotation(Quaternion::Lerp(Rotation(), targetRotation, kRotateStep));
        ++mRotate;
    } else if (mRotate == mRotateFrame) {
        // The count is not advanced here, so later calls set targetRotation again until a new turn
        // resets mRotate.
        SetRotation(targetRotation);
    }
}

void IUnitObject::Rotate(Quaternion q) {
    if (Transform()) Transform()->SetLocalRotation(q);
}

// Shares mRotate and the closing snap with Rotate. Without a DataObject the speed is 0, so the
// unit holds its facing through the count and then snaps.
void IUnitObject::CarrierRotate() {
    if (mRotate < mRotateFrame) {
        // The server's rotate speed is scaled by the real time since start-up, not by the frame's; carriers rely on
        // the turn that this gives.
        const float speed = DataObject ? std::abs(DataObject->GetRotateSpeed()) : 0;
        SetRotation(Quaternion::Lerp(Rotation(), targetRotation, speed * static_cast<float>(Time::RealNow())));
        ++mRotate;
    } else if (mRotate == mRotateFrame) {
        SetRotation(targetRotation);
    }
}

void IUnitObject::Turn2Target(Vector3 pos) {
    if (!Transform()) return;
    // targetRotation is stored as well as applied, because Rotate and GetForwardAngle read it
    // later.
    targetRotation = UnitFacing::RotationOfYaw(UnitFacing::YawToward(Position(), pos));
    SetRotation(targetRotation);
}

void IUnitObject::Turn2Target(Ref<SceneTransform> t) {
    if (t) Turn2Target(t->Position());
}

void IUnitObject::Turn2Target(Ref<IUnitObject> obj) {
    if (obj && obj->Transform()) Turn2Target(obj->Position());
}

void IUnitObject::CarrierTurn2Target(Vector3 pos) {
    if (!Transform() || !DataObject || DataObject->GetRotateSpeed() == 0) return;
    const Vector3 offset = UnitFacing::CarrierFacingOffset(Position(), Transform()->Forward(), pos);
    // The offset is already relative to the carrier, so its yaw is measured from the origin rather
    // than from Position().
    targetRotation = UnitFacing::RotationOfYaw(UnitFacing::YawToward({}, offset));
    mRotate = 0;
}

void IUnitObject::Turn2Forward(Ref<IUnitObject> obj) {
    if (!Transform() || !obj || !obj->Transform()) return;
    // Takes the opposite of the other unit's forward, wherever the two stand; targetRotation stays
    // as it was.
    Transform()->SetForward(-obj->Transform()->Forward());
}

void IUnitObject::RotationXZ(float x, float z) {
    const float cameraYaw = CameraYaw();
    if (std::isnan(cameraYaw)) return;
    // x comes first in atan2, so stick forward is 0 degrees and stick right is 90. With the camera
    // at 30 degrees, x = 1 and z = 0 face the unit to 120.
    angel = std::atan2(x, z) * Math::kRadToDeg;
    targetRotation = UnitFacing::RotationOfYaw(cameraYaw + angel);
    SetRotation(targetRotation);
}

void IUnitObject::JoyLockRotate(float x, float z) {
    const float cameraYaw = CameraYaw();
    if (std::isnan(cameraYaw) || !mJoyLockGo) return;
    const auto marker = mJoyLockGo->Transform();
    // Only the marker moves and turns; the unit's own rotation and targetRotation are untouched.
    marker->SetPosition(Position());
    marker->SetRotation(UnitFacing::RotationOfYaw(UnitFacing::StickYaw(cameraYaw, x, z)));
}

// A carrier reports where it points now, even in the middle of a turn. Other units report the
// facing they are turning to.
float IUnitObject::GetForwardAngle() { return UnitFacing::OrientOf(mIsCarrier ? Rotation() : targetRotation); }

void IUnitObject::SendRotate2Server(Vector3 pos) {
    constexpr int kStopFlag = 1;
    // YawToward gives degrees and the command takes radians: 90 becomes about 1.571. The unit is
    // not turned here.
    const float yaw = UnitFacing::YawToward(Position(), pos);
    GameCommand::RequstRoleCustomStop(Position(), yaw * UnitFacing::kDegToRad, kStopFlag);
}

}  // namespace kage
