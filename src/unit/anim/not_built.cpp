#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/effect_fashion.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/live_component.h"

namespace kage {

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

void LiveComponent::Init() { NOT_BUILT(); }

void AutoFightComponent::Init() { NOT_BUILT(); }
void AutoFightComponent::OnUpdate() { NOT_BUILT(); }
void AutoFightComponent::Clear() { NOT_BUILT(); }
void AutoFightComponent::ResetArrowAutoData() { NOT_BUILT(); }
void AutoFightComponent::SetWait(int) { NOT_BUILT(); }

void LiveComponent::OnCreateLiveTool(std::string) { NOT_BUILT(); }

void LiveComponent::Clear() { NOT_BUILT(); }

}  // namespace kage
