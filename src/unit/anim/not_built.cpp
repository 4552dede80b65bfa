#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"

namespace kage {

int64_t WeaponComponent::GetWeaponFmId() const {
    NOT_BUILT();
    return -1;
}

void FashionAvatarUtil::PreloadData(std::string_view, int, std::string_view, std::string_view, int, std::string_view) {
    NOT_BUILT();
}

std::string FashionAvatarUtil::GetModelLoadPath() const {
    NOT_BUILT();
    return {};
}

std::string FashionAvatarUtil::GetModelLoadPath(std::string_view, int) const {
    NOT_BUILT();
    return {};
}

void FashionAvatarUtil::SetModel(Ref<SceneObject>) { NOT_BUILT(); }

void FashionAvatarUtil::LoadFashion() { NOT_BUILT(); }

bool AutoFightComponent::AutoFight() const {
    NOT_BUILT();
    return false;
}

void AutoFightComponent::SetAutoFight(bool) { NOT_BUILT(); }

void FightComponent::PlayDeadEffect() { NOT_BUILT(); }

bool AnimatorComponent::isIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isFightIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRun() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRunOrFightRun() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isJumpEnd() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRunAttack() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isSkillWind() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isSkillWindTarget() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isBackSkill() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isCS() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isLiftState() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isLiftWalk() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isLiftIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isCarryIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isCarryWalk() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isEmbraceStatus() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isEmbraceIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isEmbraceWalk() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isHandstand() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isHandstandWalk() const {
    NOT_BUILT();
    return false;
}

void AnimatorComponent::CarryWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayLiftWalk() { NOT_BUILT(); }

void AnimatorComponent::HandstandWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayerHandstandWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayerHandstandIdle() { NOT_BUILT(); }

void AnimatorComponent::PlayerEmbraceWalk() { NOT_BUILT(); }

void AnimatorComponent::RunAtk2Idle() { NOT_BUILT(); }

void AnimatorComponent::PlayerPlayRun() { NOT_BUILT(); }

void AnimatorComponent::PlayRun() { NOT_BUILT(); }

void AnimatorComponent::PlayerPlayIdle() { NOT_BUILT(); }

void AnimatorComponent::MoveStateIdle() { NOT_BUILT(); }

void AnimatorComponent::PlayQteWalk(bool) { NOT_BUILT(); }

void AnimatorComponent::PlayQteLeftWalk(bool) { NOT_BUILT(); }

void AnimatorComponent::PlayQteRightWalk(bool) { NOT_BUILT(); }

void FightComponent::SetInvisible(bool) { NOT_BUILT(); }

void WeaponComponent::ChangeWeapon() { NOT_BUILT(); }

void WeaponComponent::SetFMEffectShow(bool) { NOT_BUILT(); }

void WeaponComponent::SetWeaponFM() { NOT_BUILT(); }

void AnimatorComponent::ForcePlayAction(std::string, bool, bool, int) { NOT_BUILT(); }

void AnimatorComponent::ToHandstand() { NOT_BUILT(); }

bool AnimatorComponent::isAttack() {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRunStop() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isPatrol() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isBorn() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isSkill() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRoll() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isDash() const {
    NOT_BUILT();
    return false;
}

void FSMComponent::EnterState(std::string) { NOT_BUILT(); }

bool FSMComponent::InState(std::string_view) const {
    NOT_BUILT();
    return false;
}

void ScriptAnimCompnent::PlayDeadMotion(Vector3, Vector3, float) { NOT_BUILT(); }

void AttachmentComponent::Clear() { NOT_BUILT(); }

void FightComponent::ResetRim() { NOT_BUILT(); }

void FightComponent::InitRoleRendererOnPutCloth() { NOT_BUILT(); }

void WeaponAwatar::SetModel(Ref<SceneObject>, int) { NOT_BUILT(); }

void WeaponAwatar::ClearWeapon() { NOT_BUILT(); }

void WeaponAwatar::PutOnSingleWeapon(int) { NOT_BUILT(); }

}  // namespace kage
