#include "fx/effect_path.h"

#include <unordered_set>

#include "app/core/log_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

EffectCauser CauserOf(const IUnitObject* unit) {
    if (!unit) return EffectCauser::None;
    if (dynamic_cast<const RoleObject*>(unit)) return EffectCauser::LocalPlayer;
    if (dynamic_cast<const PlayerObject*>(unit)) return EffectCauser::OtherPlayer;
    if (dynamic_cast<const NpcObject*>(unit) && unit->IsBoss) return EffectCauser::Boss;
    return EffectCauser::OtherNpc;
}

EffectChoice ChooseEffectPath(std::string_view rowPath, bool isSkill, EffectCauser causer,
                              const EffectFolders& folders) {
    if (!isSkill) return {folders.root + std::string(rowPath), false};
    const bool own = causer == EffectCauser::LocalPlayer || causer == EffectCauser::Boss;
    if (!own && folders.liveCount >= folders.effectMax) return {folders.emptyPath, true};
    const bool other = causer == EffectCauser::OtherPlayer || causer == EffectCauser::OtherNpc;
    return {folders.root + (other ? folders.otherQuality : folders.ownQuality) + "/" + std::string(rowPath), false};
}

bool CameraSkillAllows(bool isCameraSkill, EffectCauser causer, bool cameraAnimating) {
    if (!isCameraSkill) return true;
    if (causer == EffectCauser::OtherPlayer) return false;
    return causer != EffectCauser::LocalPlayer || cameraAnimating;
}

bool FirstMissingRow(int64_t effectId) {
    static std::unordered_set<int64_t> reported;
    return reported.insert(effectId).second;
}

void ReportMissingTemplate(std::string_view path) {
    static std::unordered_set<std::string> reported;
    if (reported.emplace(path).second) LogManager::LogError("effect template missing:", path);
}

}  // namespace kage
