/*
 * Steers the aim controller by moving a separate target object and switching the controller's
 * target on or off. While the owner attacks, OnUpdate runs PlayAIMIK, which places that object,
 * chooses the bone weights and sends the result; otherwise DropAim switches the aim off.
 * OnSyncPlayerIK takes a received type and position to the same target and weights without sending
 * anything. The owner must be set before the first frame, since that is when the target object is
 * made.
 */
#include "combat/arrow_aim_ik_component.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/arrow_aim_controller.h"
#include "combat/client_battle_manager.h"
#include "common/log_manager.h"
#include "engine/animation/aim_solver.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "unit/anim/animator_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
// tan 40°: the bow never aims steeper.
constexpr float kSteepest = 0.8390996f;
constexpr float kLeastAimDistance = 2;
constexpr float kSectorRadius = 50;
// Steeper than this picks the upward or downward weights.
constexpr float kSteepShot = 35;
constexpr float kYOffsetScale = 0.8f;

}  // namespace

// From (0, 0, 0) to (0, 3, 4) the distance is 5 and asin(0.6) gives about 36.87 degrees, which is
// past kSteepShot. The cap at 1 keeps rounding out of asin's invalid range.
float ElevationDegrees(Vector3 origin, Vector3 point) {
    const float r = Vector3::Distance(origin, point);
    if (r <= 0) return 0;
    const float dy = point.y - origin.y;
    const float degrees = std::asin(std::min(1.0f, std::abs(dy) / r)) * kRadiansToDegrees;
    return dy < 0 ? -degrees : degrees;
}

void ArrowAIMIKComponent::OnFirstFrame() {
    mAim = Object()->GetComponent<ArrowAimController>();
    if (!mUnitObject || !mUnitObject->Transform()) return;
    const Ref<SceneTransform> owner = mUnitObject->Transform();
    const Ref<SceneObject> target =
        SceneObject::Create("AIMTarget_" + std::to_string(mUnitObject->Index), owner->Parent());
    // The object is a sibling of the owner, not its child, so it doesn't follow the owner's
    // movement or turning. The offset is added without the owner's rotation.
    target->Transform()->SetLocalPosition(owner->LocalPosition() + mAIMIKAnimPos);
    mAIMTarget = target->Transform();
}

void ArrowAIMIKComponent::OnUpdate() {
    if (mTest || !mUnitObject || !mUnitObject->AnimatorComponent || !mAIMTarget) return;
    if (!mUnitObject.As<RoleObject>()) return;
    if (mUnitObject->AnimatorComponent->isAttack()) {
        PlayAIMIK();
        return;
    }
    DropAim();
}

void ArrowAIMIKComponent::DropAim() {
    // Running this on every idle frame sends a single message, because the target is already empty
    // the next time.
    if (!mAim || !mAim->target) return;
    mAim->target = {};
    SendAIMIK2Server(kNoAim, {});
}

void ArrowAIMIKComponent::PlayAIMIK() {
    if (!mAim) return;
    const Ref<RoleObject> role = mUnitObject.As<RoleObject>();
    const Ref<IUnitObject> target = role ? role->mLockTarget : Ref<IUnitObject>();
    if (!target || !target->Transform() || !mAIMTarget) {
        DropAim();
        return;
    }
    const Vector3 from = role->Position();
    const Ref<SceneTransform> at = target->Transform();
    if (Vector3::Distance(from, at->Position()) >= kLeastAimDistance &&
        GameTools::InSector2D(from, role->Transform()->Forward(), kSectorRadius, mAIMIKAngle, at)) {
        const float ground = GameTools::Distance2D(from, at->Position());
        Vector3 point = at->LocalPosition() + Vector3(0, mAIMIKHeight, 0);
        const float bow = from.y + mAIMIKHeight;
        // With the archer at height 0, the bow at 1.35 and a ground distance of 10, the reach is
        // about 8.39, so the point stays between about -7.04 and 9.74. A ground distance below 1
        // counts as 1, which leaves some range for targets almost overhead.
        const float reach = std::max(ground, 1.0f) * kSteepest;
        point.y = std::clamp(point.y, bow - reach, bow + reach);
        // The target and its position must be set before GetArrowAIMAnimType runs: it answers
        // Front when there is no target, and otherwise measures the elevation to this point.
        mAim->target = mAIMTarget;
        mAIMTarget->SetLocalPosition(point);
        SendAIMIK2Server(GetArrowAIMAnimType(), point);
        return;
    }
    mAim->target = {};
    role->Turn2Target(target);
}

void ArrowAIMIKComponent::SendAIMIK2Server(int64_t type, Vector3 vec) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SYNC_IK, type, vec.x, vec.y, vec.z,
                            ServerFacing(role->Rotation()));
}

void ArrowAIMIKComponent::OnSyncPlayerIK(int type, Vector3 vec) {
    // The range test comes before the cast to the enum below; kNoAim passes it because it is the
    // message that ends an aim.
    if (!mAim || !mAIMTarget || type < kNoAim || type > ArrowAIMAnimType_Down) return;
    if (!vec.IsFinite()) {
        LogManager::LogWarning("OnSyncPlayerIK: aim position is no number");
        return;
    }
    mAIMTarget->SetLocalPosition(vec);
    if (type == kNoAim) {
        mAim->target = {};
        return;
    }
    mAim->target = mAIMTarget;
    ApplyWeights(static_cast<ArrowAIMAnimType>(type));
}

ArrowAIMAnimType ArrowAIMIKComponent::GetArrowAIMAnimType() {
    ArrowAIMAnimType type = ArrowAIMAnimType_Front;
    if (mAim && mAim->target) {
        const float degrees = GetAIMIKDegree();
        if (std::abs(degrees) > kSteepShot) type = degrees > 0 ? ArrowAIMAnimType_Up : ArrowAIMAnimType_Down;
    }
    if (mAim) ApplyWeights(type);
    return type;
}

// Callers check mAim first. A type other than Up or Down gets the front weights.
void ArrowAIMIKComponent::ApplyWeights(ArrowAIMAnimType type) {
    if (!mAim->ik) return;
    const Vector4 set = type == ArrowAIMAnimType_Up     ? mAIMIKAnimWeightUp
                        : type == ArrowAIMAnimType_Down ? mAIMIKAnimWeightDown
                                                        : mAIMIKAnimWeightFront;
    const float weights[] = {set.x, set.y, set.z, set.w};
    List<AimBone>& bones = mAim->ik->bones;
    // A chain of fewer than four bones takes just the first weights; bones after the fourth keep
    // theirs.
    for (int i = 0; i < std::min(4, bones.Count()); ++i) bones[i].weight = weights[i];
}

float ArrowAIMIKComponent::GetArrowAIMAnimYOffset() {
    if (!mAim || !mAim->target) return 0;
    // An elevation of 30 degrees gives about 0.46, and a downward aim gives a negative offset.
    return std::tan(GetAIMIKDegree() * kDegreesToRadians) * kYOffsetScale;
}

float ArrowAIMIKComponent::GetAIMIKDegree() {
    if (!mUnitObject || !mAIMTarget) return 0;
    // Measured from bow height, the same origin that PlayAIMIK uses for its clamp.
    return ElevationDegrees(mUnitObject->Position() + Vector3(0, mAIMIKHeight, 0), mAIMTarget->Position());
}

void ArrowAIMIKComponent::Clear() {
    // Destroys whichever object is the target now, including one handed in through SetAIMTarget.
    if (mAIMTarget) SceneObject::Destroy(mAIMTarget->Object());
    mAIMTarget = {};
    mAIMIKHeight = 0;
    mUnitObject = {};
    mAim = {};
}

}  // namespace kage
