#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/effect_fashion.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/live_component.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"

namespace kage {

void AnimatorComponent::OnParabolaEffectStartIndexEvent() { NOT_BUILT(); }

// The radius of a scene mode that the table lacks.
float AutoFightComponent::GetSearchRadius(int) {
    NOT_BUILT();
    return 15;
}

float AutoFightComponent::GetSearchRadiusByEnum(int) {
    NOT_BUILT();
    return 15;
}

void EffectFashion::UpdateFashion(Ref<ISkillEffect>) { NOT_BUILT(); }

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

void AttachmentComponent::Init() { NOT_BUILT(); }
void AttachmentComponent::OnUpdate() { NOT_BUILT(); }
void AttachmentComponent::Clear() { NOT_BUILT(); }

void LiveComponent::Init() { NOT_BUILT(); }

void WeaponComponent::Init() { NOT_BUILT(); }
void WeaponComponent::Clear() { NOT_BUILT(); }

void AutoFightComponent::Init() { NOT_BUILT(); }
void AutoFightComponent::OnUpdate() { NOT_BUILT(); }
void AutoFightComponent::Clear() { NOT_BUILT(); }

WeaponAwatar::WeaponAwatar(Ref<IUnitObject>) { NOT_BUILT(); }
void WeaponAwatar::SetModel(Ref<SceneObject>, int) { NOT_BUILT(); }
void WeaponAwatar::ClearWeapon() { NOT_BUILT(); }

void LiveComponent::OnCreateLiveTool(std::string) { NOT_BUILT(); }

void LiveComponent::Clear() { NOT_BUILT(); }

void WeaponComponent::ChangeWeapon() { NOT_BUILT(); }

void WeaponComponent::SetFMEffectShow(bool) { NOT_BUILT(); }

void WeaponComponent::SetWeaponFM() { NOT_BUILT(); }

void WeaponAwatar::PutOnSingleWeapon(int) { NOT_BUILT(); }

void AnimatorComponent::PlayHurtEffectStartIndexEvent(float, Ref<IUnitObject>, int) { NOT_BUILT(); }
void AnimatorComponent::BornJump(float, float, float, float) { NOT_BUILT(); }

}  // namespace kage
