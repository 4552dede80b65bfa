#include "base/not_built.h"

#include "fx/effect_manager.h"
#include "fx/i_effect.h"
#include "fx/nc_delay.h"
#include "fx/particle_scaler.h"
#include "fx/skill_effect.h"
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
void EffectManager::PlayEffectDeviceQuality(Vector3, int, Ref<SceneTransform>, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Vector3, int) { NOT_BUILT(); }
void EffectManager::PlayEffect(int, Ref<SceneTransform>, bool) { NOT_BUILT(); }
void EffectManager::PlayEffect(Vector3, int, Ref<SceneTransform>, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Vector3, int, Ref<IUnitObject>, bool, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Vector3, int, Ref<IUnitObject>) { NOT_BUILT(); }
void EffectManager::LuaPlayEffect(Ref<IUnitObject>, int, bool, EffectCallBack) { NOT_BUILT(); }
void EffectManager::PlayEffect(Ref<IUnitObject>, int, float, EffectCallBack, float) { NOT_BUILT(); }
void EffectManager::PlayWarningEffect(Ref<IUnitObject>, int, float) { NOT_BUILT(); }
void EffectManager::PlayWarningEffect(Ref<IUnitObject>, int, float, float) { NOT_BUILT(); }
void EffectManager::PlayWarningEffect(Ref<IUnitObject>, int, float, Ref<IUnitObject>) { NOT_BUILT(); }
void EffectManager::PlayWarningEffect(Ref<IUnitObject>, int, float, Vector3, bool) { NOT_BUILT(); }
void EffectManager::PlayCSEffect(Ref<IUnitObject>, std::string) { NOT_BUILT(); }
void EffectManager::StopCSEffect() { NOT_BUILT(); }
void EffectManager::PlayServerEffect(std::string, int64_t, ObjID, ObjID, int64_t) { NOT_BUILT(); }
void EffectManager::RemoveServerEffect(std::string, int64_t, ObjID, ObjID) { NOT_BUILT(); }
void EffectManager::AddSpecailEffect(Shared<IEffect>) { NOT_BUILT(); }
void EffectManager::RemoveSpecailEffect(int64_t, ObjID, ObjID) { NOT_BUILT(); }
void EffectManager::RemoveSpecailEffect(Shared<IEffect>) { NOT_BUILT(); }

void ISkillEffect::SetIsEmptyEffect(bool) { NOT_BUILT(); }
void ISkillEffect::SetSender(Ref<IUnitObject>) { NOT_BUILT(); }
void ISkillEffect::ResetTime() { NOT_BUILT(); }
void ISkillEffect::SetScale(float) { NOT_BUILT(); }
void ISkillEffect::OnFrame() {}
void ISkillEffect::OnDisabled() {}
void ISkillEffect::OnDestroyed() {}
void ParticleScaler::Scale(float) { NOT_BUILT(); }
void ParticleScaler::Resume() { NOT_BUILT(); }
void ParticleScaler::OnCreated() {}

Shared<IEffect> IEffect::CreateEffect(std::string_view, int64_t, int64_t) {
    NOT_BUILT();
    return nullptr;
}
void IEffect::OnUpdate() { NOT_BUILT(); }
void IEffect::OnDestroy() { NOT_BUILT(); }
void LineEffect::OnInit() { NOT_BUILT(); }
void LineEffect::OnUpdate() { NOT_BUILT(); }
void LineEffect::OnDestroy() { NOT_BUILT(); }
void LineEffect::PlayEffect(int) { NOT_BUILT(); }
void LineEffect::SetIUnit() { NOT_BUILT(); }
const std::string_view* LineEffect::ReceiverPoints() const { return nullptr; }
const std::string_view* LineEffect3::ReceiverPoints() const { return nullptr; }
void LineEffect1::OnInit() { NOT_BUILT(); }
void LineEffect1::OnUpdate() { NOT_BUILT(); }
void LineEffect1::OnDestroy() { NOT_BUILT(); }
void LineEffect1::PlayEffect() { NOT_BUILT(); }
void LineEffect1::SetIUnit() { NOT_BUILT(); }
void LineEffect2::OnInit() { NOT_BUILT(); }
void LineEffect2::OnUpdate() { NOT_BUILT(); }
void LineEffect2::OnDestroy() { NOT_BUILT(); }
void LineEffect2::PlayEffect() { NOT_BUILT(); }
void LineEffect2::SetIUnit() { NOT_BUILT(); }

// The skill step runner.
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, Ref<IUnitObject>, Vector3, int64_t) {
    NOT_BUILT();
}
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<ObjID>, int64_t) { NOT_BUILT(); }
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<Vector3>, int64_t) { NOT_BUILT(); }
void EffectManager::AddSkillStep(Shared<ISkillStep>) { NOT_BUILT(); }
void EffectManager::RemoveSkillStep(Shared<ISkillStep>) { NOT_BUILT(); }
void EffectManager::ChangeSkillState(int64_t) { NOT_BUILT(); }
Shared<ISkillStep> EffectManager::GetRoleCurrentSkill() {
    NOT_BUILT();
    return nullptr;
}
bool EffectManager::HasSkillStep(std::string_view) {
    NOT_BUILT();
    return false;
}
Shared<ISkillStep> EffectManager::GetSkillStep(std::string_view) {
    NOT_BUILT();
    return nullptr;
}
bool EffectManager::HasIBuff(std::string_view) {
    NOT_BUILT();
    return false;
}
Shared<IBuff> EffectManager::GetIBuff(std::string_view) {
    NOT_BUILT();
    return nullptr;
}
void EffectManager::PoolIBuff(Shared<IBuff>) { NOT_BUILT(); }
Shared<ISkillStep> EffectManager::GetSkill(int64_t) {
    NOT_BUILT();
    return nullptr;
}
int EffectManager::GetCurrentOtherSkillStep() {
    NOT_BUILT();
    return 0;
}
void EffectManager::UpdateSkill() { NOT_BUILT(); }
void EffectManager::ClearSkillSteps() { NOT_BUILT(); }

}  // namespace kage
