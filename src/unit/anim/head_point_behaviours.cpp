/*
 * Moves a unit's head point, and the target marker of a unit thrown up, by copying bone heights
 * while an animator state plays. On entry each head behaviour looks up its unit and then the bone,
 * and every update places the point anew from the bone's current local position. Exit handling
 * differs: two behaviours restore the head point, one restores the marker, and the attack one
 * restores nothing. The jump behaviour stands apart and only asks the unit to rescale its shadow.
 */
#include "unit/anim/head_point_behaviours.h"

#include "common/game_define.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// Above the head bone, in metres: where the head point rides while the head moves, and where it starts as a unit is
// thrown up.
constexpr float kAboveHead = 0.5f;
constexpr float kAboveHeadHud = 0.6f;
constexpr float kAboveHeadThrown = 2.5f;

// Gives null for a unit without a model, so callers test the result before they read a position.
Ref<SceneTransform> ModelPoint(const Ref<IUnitObject>& unit, GameDefine::ModelPoint point) {
    if (!unit || !unit->ModelObject) return nullptr;
    return GameDefine::GetModelPoint(unit->ModelObject->Transform(), point);
}

Ref<SceneTransform> HeadBone(const Ref<IUnitObject>& unit) {
    return ModelPoint(unit, GameDefine::ModelPoint_Bip001_Head);
}

void PlaceHeadPoint(const Ref<IUnitObject>& unit, Vector3 local) {
    if (unit && unit->HeadPoint) unit->HeadPoint->SetLocalPosition(local);
}

// The rest position is the unit's own HeadPointLocalPos, not one remembered at entry.
void RestHeadPoint(const Ref<IUnitObject>& unit) {
    if (unit && unit->HeadPoint) unit->HeadPoint->SetLocalPosition(unit->HeadPointLocalPos);
}

}  // namespace

void AttackHeadPointController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    // Assigned without testing the old value, so a bone from an earlier model is not kept.
    HeadBip = HeadBone(UnitObject);
}

void AttackHeadPointController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!HeadBip || !UnitObject) return;
    PlaceHeadPoint(UnitObject, {0, HeadBip->LocalPosition().y + kAboveHead, 0});
}

void HeadPointController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    // The bone is searched for only until it is found, and later entries reuse it.
    if (!HeadBip) HeadBip = HeadBone(UnitObject);
}

void HeadPointController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!HeadBip || !UnitObject) return;
    PlaceHeadPoint(UnitObject, {0, HeadBip->LocalPosition().y + kAboveHead, 0});
}

void HeadPointController::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) { RestHeadPoint(UnitObject); }

void HUDXYZController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    if (!HeadBip) HeadBip = HeadBone(UnitObject);
}

void HUDXYZController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!HeadBip || !UnitObject) return;
    const Vector3 bone = HeadBip->LocalPosition();
    // All three axes come from the bone: a bone at (0.2, 1.5, 0.1) puts the point at (0.2, 2.1,
    // 0.1).
    PlaceHeadPoint(UnitObject, {bone.x, bone.y + kAboveHeadHud, bone.z});
}

void HUDXYZController::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) { RestHeadPoint(UnitObject); }

// The marker and its rest offset are read again at every entry, for other players and NPCs only.
void GetFlyHeadPointController::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    LookUp(animator);
    if (const Ref<PlayerObject> player = UnitObject.As<PlayerObject>()) {
        TargetOffset = player->TargetOffset();
        TargetEffect = player->TargetEffect();
        TargetBip = ModelPoint(UnitObject, GameDefine::ModelPoint_Bip001_Spine2);
    } else if (const Ref<NpcObject> npc = UnitObject.As<NpcObject>()) {
        TargetOffset = npc->TargetOffset();
        TargetEffect = npc->TargetEffect();
        TargetBip = ModelPoint(UnitObject, GameDefine::ModelPoint_Bip001_Spine2);
    }
    // The bone is kept after the first entry, so the high start happens only when it is newly
    // found. With the bone at 1.2 the point starts at 3.7, and the next update brings it to 1.7.
    if (UnitObject && !HeadBip) {
        HeadBip = HeadBone(UnitObject);
        if (HeadBip) PlaceHeadPoint(UnitObject, {0, HeadBip->LocalPosition().y + kAboveHeadThrown, 0});
    }
    if (TargetEffect && TargetBip) TargetEffect->Transform()->SetLocalPosition({0, TargetBip->LocalPosition().y, 0});
}

void GetFlyHeadPointController::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (!UnitObject) return;
    if (HeadBip) PlaceHeadPoint(UnitObject, {0, HeadBip->LocalPosition().y + kAboveHead, 0});
    // The marker takes the spine's height with nothing added, and stays on the unit's axis.
    if (TargetEffect && TargetBip) TargetEffect->Transform()->SetLocalPosition({0, TargetBip->LocalPosition().y, 0});
}

// Puts the marker back at its rest height, with x and z at 0. The head point is left where the
// last update put it.
void GetFlyHeadPointController::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) {
    if (TargetEffect && UnitObject) TargetEffect->Transform()->SetLocalPosition({0, TargetOffset.y, 0});
}

void JumpShadowController::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    if (!animator) return;
    // The unit is looked for from the animator's object upwards at each update, and nothing is
    // cached between calls.
    if (const Ref<IUnitObject> unit = animator->Object()->GetComponentInParent<IUnitObject>()) {
        unit->UpdateShadowCircleScale();
    }
}

}  // namespace kage
