/*
 * Maps the name in an animation event to one of nine stored positions and moves the aim
 * controller's target there.
 */
#include "combat/arrow_aim_ik.h"

#include <array>
#include <string_view>

#include "combat/arrow_aim_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

struct Pose {
    std::string_view event;
    // A pointer to member, so the shared table reads the position from the component that received
    // the event.
    Vector3 ArrowAIMIK::*position;
};

// The clips call the rightward pose "PosAtkRightward".
constexpr std::array<Pose, 9> kPoses{{
    {"Idle", &ArrowAIMIK::AIMIKAnimPosIdle},
    {"AtkForward", &ArrowAIMIK::AIMIKAnimPosAtkForward},
    {"AtkRightFront", &ArrowAIMIK::AIMIKAnimPosAtkRightFront},
    {"PosAtkRightward", &ArrowAIMIK::AIMIKAnimPosAtkRightward},
    {"AtkRightRear", &ArrowAIMIK::AIMIKAnimPosAtkRightRear},
    {"AtkBackward", &ArrowAIMIK::AIMIKAnimPosAtkBackward},
    {"AtkLeftRear", &ArrowAIMIK::AIMIKAnimPosAtkLeftRear},
    {"AtkLeftward", &ArrowAIMIK::AIMIKAnimPosAtkLeftward},
    {"AtkLeftFront", &ArrowAIMIK::AIMIKAnimPosAtkLeftFront},
}};

}  // namespace

void ArrowAIMIK::OnFirstFrame() {
    Aim = Object()->GetComponent<ArrowAimController>();
    // The controller's target must already be set here for the idle pose to apply.
    if (Aim && Aim->target) Aim->target->SetLocalPosition(AIMIKAnimPosIdle);
}

void ArrowAIMIK::AIMIKEvent(std::string param) {
    // The target is checked on each event, because it can be cleared while the clips go on
    // playing.
    if (param.empty() || !Aim || !Aim->target) return;
    for (const Pose& pose : kPoses) {
        if (pose.event == param) {
            Aim->target->SetLocalPosition(this->*pose.position);
            return;
        }
    }
}

}  // namespace kage
