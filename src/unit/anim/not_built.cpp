#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/effect_fashion.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fsm_component.h"

namespace kage {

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

void AttachmentComponent::Init() { NOT_BUILT(); }
void AttachmentComponent::OnUpdate() { NOT_BUILT(); }
void AttachmentComponent::Clear() { NOT_BUILT(); }

}  // namespace kage
