#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fsm_component.h"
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

void AnimatorComponent::ForcePlayAction(std::string, bool, bool, int) { NOT_BUILT(); }

void AnimatorComponent::ForcePlaySocialAction(std::string) { NOT_BUILT(); }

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

bool AnimatorComponent::isPatrol() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isLeftWalk() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRightWalk() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isAlert() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isBorn() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isRunAttack() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isBackSkill() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::isLiftState() const {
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

bool AnimatorComponent::isEmbraceMoveAIdle() const {
    NOT_BUILT();
    return false;
}

bool AnimatorComponent::HasState(int, int) const {
    NOT_BUILT();
    return false;
}

void AnimatorComponent::CarryWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayLiftWalk() { NOT_BUILT(); }

void AnimatorComponent::HandstandWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayerHandstandWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayerHandstandIdle() { NOT_BUILT(); }

void AnimatorComponent::PlayerEmbraceWalk() { NOT_BUILT(); }

void AnimatorComponent::PlayBossLoss() { NOT_BUILT(); }

void AnimatorComponent::PlayerPlayRun() { NOT_BUILT(); }

void AnimatorComponent::PlayRun() { NOT_BUILT(); }

void AnimatorComponent::PlayerPlayIdle() { NOT_BUILT(); }

void AnimatorComponent::PlayBossReadyIdle(bool) { NOT_BUILT(); }

void AnimatorComponent::SetTalkIdleState(bool) { NOT_BUILT(); }

bool FSMComponent::InState(std::string_view) const {
    NOT_BUILT();
    return false;
}

}  // namespace kage
