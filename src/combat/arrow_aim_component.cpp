/*
 * Turns the height difference between an archer and its lock target into one animator float.
 * PlayAIM works the value out for the local archer, applies it through SetAim and passes it to
 * SendAIM2Server; OnSyncPlayerAIM feeds a received value into the same SetAim. Init has to run
 * first, because it finds the animator that both paths write to, and after Clear neither has any
 * effect on the animation.
 */
#include "combat/arrow_aim_component.h"

#include <algorithm>
#include <cmath>

#include "combat/client_battle_manager.h"
#include "common/log_manager.h"
#include "engine/animation/animator.h"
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

constexpr std::string_view kAimParameter = "ATK_UD";
// With the default gain of 1.2 and maximum of 30 degrees, this cap is reached at 24.75 degrees,
// before the angle limit.
constexpr float kMostAim = 0.99f;
// The archers' conversion from radians, kept for the blend the animations were tuned to.
constexpr float kArcherDegrees = 57.1f;

}  // namespace

// For dy 1 and ground 5 the elevation is about 11.27 degrees, and 11.27 / 30 * 1.2 gives about
// 0.45; dy -1 gives -0.45.
float ArcherAimValue(float dy, float ground, float maxAngle, float gain) {
    if (dy == 0) return 0;
    const float elevation = std::min(std::atan(std::abs(dy) / ground) * kArcherDegrees, maxAngle);
    const float value = elevation / maxAngle * gain;
    return dy > 0 ? std::min(kMostAim, value) : std::max(-kMostAim, -value);
}

void ArrowAIMComponent::Init() {
    // Overwrites both settings, so other values must be assigned after Init.
    MAX_ANGLE = kArcherMaxAngle;
    P_ANGLE = kArcherAngleGain;
    mAnimator = Object()->GetComponent<Animator>();
    if (!mAnimator) mAnimator = Object()->GetComponentInChildren<Animator>();
    if (UnitObject && UnitObject->AnimatorComponent) SetAim(0);
}

void ArrowAIMComponent::OnUpdate() {}

void ArrowAIMComponent::SetAim(float value) {
    if (mAnimator) mAnimator->SetFloat(kAimParameter, value);
}

void ArrowAIMComponent::PlayAIM() {
    if (!mAnimator || !UnitObject) return;
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    if (!role) return;
    const Ref<IUnitObject> target = role->mLockTarget;
    if (!target) SetAim(0);
    if (!target || !target->Transform()) {
        SendAIM2Server(0);
        return;
    }
    role->Turn2Target(target);
    const float ground = GameTools::Distance2D(role->Position(), target->Position());
    // The ground distance is the divisor in ArcherAimValue, so a target straight above or below is
    // handled here.
    if (Math::Approximately(ground, 0)) {
        SetAim(0);
        return;
    }
    // Content relies on the target's local height against the archer's world height.
    const float dy = target->Transform()->LocalPosition().y - role->Position().y;
    const float value = ArcherAimValue(dy, ground, MAX_ANGLE, P_ANGLE);
    SetAim(value);
    SendAIM2Server(value);
}

void ArrowAIMComponent::OnSyncPlayerAIM(float atk_ud) {
    // Keeps NaN and infinity from the message out of the animator's blend.
    if (!std::isfinite(atk_ud)) {
        LogManager::LogWarning("OnSyncPlayerAIM: aim value is no number");
        return;
    }
    SetAim(atk_ud);
}

void ArrowAIMComponent::SendAIM2Server(float atk_ud) {
    // The facing sent is the local player's, whichever unit this component belongs to.
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SYNC_IK, atk_ud, ServerFacing(role->Rotation()));
}

void ArrowAIMComponent::Clear() {
    mAnimator = {};
    UnitObject = {};
}

}  // namespace kage
