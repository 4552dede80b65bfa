#include "base/not_built.h"

#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/weapon_component.h"

namespace kage {

bool AutoFightComponent::AutoFight() const {
    NOT_BUILT();
    return false;
}

void AutoFightComponent::SetAutoFight(bool) { NOT_BUILT(); }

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

}  // namespace kage
