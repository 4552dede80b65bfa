#include "base/not_built.h"

#include "combat/arrow_aim_component.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"

namespace kage {

void SkillComponent::Init() { NOT_BUILT(); }
void SkillComponent::OnUpdate() { NOT_BUILT(); }
void SkillComponent::Clear() { NOT_BUILT(); }

void ArrowAIMComponent::Init() { NOT_BUILT(); }
void ArrowAIMComponent::OnUpdate() { NOT_BUILT(); }
void ArrowAIMComponent::Clear() { NOT_BUILT(); }

void SkillComponent::OnArrowAttackCommandEvent() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

bool SkillComponent::SkillControlState() {
    NOT_BUILT();
    return true;
}

void ArrowAIMComponent::OnSyncPlayerAIM(float) { NOT_BUILT(); }

Shared<ClientBattleManager> ClientBattleManager::Instance() {
    NOT_BUILT();
    static const Shared<ClientBattleManager> instance = MakeShared<ClientBattleManager>();
    return instance;
}
void ClientBattleManager::OnServerReleaseAttack(Ref<IUnitObject>, Ref<IUnitObject>, int64_t) { NOT_BUILT(); }
void ClientBattleManager::OnServerReleaseRemote(Ref<IUnitObject>, int64_t, Vector3) { NOT_BUILT(); }
void ClientBattleManager::OnServerReleaseRoll(Ref<IUnitObject>, int64_t) { NOT_BUILT(); }
void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject>, Ref<IUnitObject>, int64_t, int64_t, Vector3, int64_t) {
    NOT_BUILT();
}
void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject>, int64_t, int64_t, List<Vector3>, int64_t) {
    NOT_BUILT();
}
void ClientBattleManager::OnServerReleaseSkill(Ref<IUnitObject>, List<ObjID>, int64_t, int64_t, int64_t) {
    NOT_BUILT();
}

}  // namespace kage
