// The small unit messages of the server: an action to play (20), an archer's aim (707), the end of a social action
// (461), a death on the spot (410, which nothing binds at start-up) and a resource change (225, which changes nothing).
#include <string>

#include "combat/arrow_aim_component.h"
#include "common/log_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "net/transport/var_list.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/registry/replay_decoding.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kSkillState = "FSMSTATE_SKILL";

bool IsRoll(std::string_view action) {
    return action == ActionDefine::Roll || action == ActionDefine::RockRoll || action == ActionDefine::RollBack ||
           action == ActionDefine::RockRollBack;
}

}  // namespace

void UnitObjectManager::OnPlayerPlayAction(const VarList& args) {
    const Ref<IUnitObject> unit = FindUnitObject(args.GetObject(kFirstArgument));
    // The local player's own actions are never replayed from the server.
    if (!unit || UnitKinds::IsRole(*unit)) return;
    const std::string& action = args.Text(3);
    const int layer = args.GetInt(4);
    if (UnitKinds::IsPlayer(*unit) && IsRoll(action) && unit->FSMComponent)
        unit->FSMComponent->EnterState(std::string(kSkillState));
    if (unit->AnimatorComponent) unit->AnimatorComponent->ServerPlayAction(action, layer);
}

void UnitObjectManager::OnSyncIK(const VarList& args) {
    const Ref<IUnitObject> unit = FindUnitObject(args.GetObject(kFirstArgument));
    if (!unit || !unit->ArrowAIMComponent || UnitKinds::IsRole(*unit)) return;
    std::string error;
    if (!HasItems(args, 4, error) || !FiniteFloats(args, {3, 4}, error)) {
        LogManager::LogWarning("dropped message 707: ", error);
        return;
    }
    unit->RotateAroundY(args.GetFloat(4), true);
    unit->ArrowAIMComponent->OnSyncPlayerAIM(args.GetFloat(3));
}

void UnitObjectManager::OnStopSocialAction(const VarList& args) {
    if (const Ref<IUnitObject> unit = FindUnitObjectByIdent(args.GetObject(3))) unit->StopSocialAction(args.GetInt(4));
}

void UnitObjectManager::OnChangeResource(const VarList& /*args*/) {}

void UnitObjectManager::OnUnitObjectSituDead(const VarList& args) {
    const ObjID id = args.GetObject(kFirstArgument);
    const Ref<IUnitObject> unit = FindUnitObject(id);
    if (!unit) {
        LogManager::LogError("IUnitObject not find:", id.ToString());
        return;
    }
    LogManager::LogFight("OnUnitObjectSituDead....");
    if (unit->AnimatorComponent)
        unit->AnimatorComponent->ForcePlayAction(std::string(ActionDefine::GetHitGround), true, false, 0);
}

void UnitObjectManager::OnForcePlayDieAction(ObjID id) {
    const Ref<IUnitObject> unit = FindUnitObject(id);
    if (!unit || !unit->ModelObject) return;
    // Straight on the model's animator, past the unit's driver.
    if (const Ref<Animator> animator = unit->ModelObject->GetComponentInChildren<Animator>(true))
        animator->Play(ActionDefine::GetHitGround);
}

}  // namespace kage
