#include "combat/step_helpers.h"

#include "combat/client_battle_manager.h"
#include "engine/core/engine.h"
#include "fx/effect_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

namespace {
constexpr float kFallbackFrameRate = 30;
}

bool IsRoleCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<RoleObject*>(unit.Get()) != nullptr; }
bool IsOtherPlayerCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<PlayerObject*>(unit.Get()) != nullptr; }
bool IsNpcCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<NpcObject*>(unit.Get()) != nullptr; }

float StepFrameRate() {
    const int rate = Engine::TargetFrameRate();
    return rate > 0 ? static_cast<float>(rate) : kFallbackFrameRate;
}

bool ReportDue(const List<float>& times, int index, float now) { return times.HasIndex(index) && times[index] <= now; }

void ReportAreaHit(const ISkillStep& step) {
    ClientBattleManager::Instance()->SendSpecialSkill2Server(step.mSkillId, ObjID::zero, Vector3{}, step.SkillIndex);
}

void PlayTimedShake(ISkillStep& step, const std::optional<TimedShake>& shake, bool& played) {
    if (played || !shake || shake->time <= 0 || shake->time > step.mTime) return;
    played = true;
    step.Shake(shake->shakeId);
}

}  // namespace kage
