#include "base/not_built.h"

#include "fx/effect_manager.h"
#include "fx/nc_delay.h"
#include "fx/ui_effect_play_manager.h"
#include "fx/ui_effect_pool.h"

namespace kage {

void NcDelay::ResetDelay() { NOT_BUILT(); }

void EffectManager::OnUpdate() { NOT_BUILT(); }

void EffectManager::UnLoad() { NOT_BUILT(); }

void UIEffectPlayManager::ClearEffect(bool, bool) { NOT_BUILT(); }

void UIEffectPool::Clear() { NOT_BUILT(); }

void EffectManager::PlayEffect(Ref<IUnitObject>, int, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Ref<IUnitObject>, Vector3, int, EffectCallBack, bool) { NOT_BUILT(); }

void EffectManager::PlayEffect(Ref<IUnitObject>, Ref<SceneTransform>, Vector3, bool, bool, std::string, bool,
                               EffectCallBack, float, float, float, bool, bool) {
    NOT_BUILT();
}

// The skill step runner.
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, Ref<IUnitObject>, Vector3, int64_t) {
    NOT_BUILT();
}
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<ObjID>, int64_t) { NOT_BUILT(); }
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<Vector3>, int64_t) { NOT_BUILT(); }

}  // namespace kage
