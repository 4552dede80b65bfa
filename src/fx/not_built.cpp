#include "base/not_built.h"

#include "fx/effect_manager.h"
#include "fx/nc_delay.h"
#include "fx/ui_eff_user_data_base.h"

namespace kage {

void NcDelay::ResetDelay() { NOT_BUILT(); }

void EffectManager::OnUpdate() { NOT_BUILT(); }

void EffectManager::UnLoad() { NOT_BUILT(); }

void EffectManager::PlayCSEffect(Ref<IUnitObject>, std::string) { NOT_BUILT(); }

void UIEffUserDataBase::SetUserData(Shared<UIEffUserData>) { NOT_BUILT(); }

void EffectManager::PlayEffect(Ref<IUnitObject>, int, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Ref<IUnitObject>, Vector3, int, EffectCallBack, bool) { NOT_BUILT(); }

void EffectManager::PlayEffect(Ref<IUnitObject>, Ref<SceneTransform>, Vector3, bool, bool, std::string, bool,
                               EffectCallBack, float, float, float, bool, bool) {
    NOT_BUILT();
}

}  // namespace kage
