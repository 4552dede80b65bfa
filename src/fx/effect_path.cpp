/*
 * Sorts the causing unit into a kind, picks a folder from that kind and the live count, and joins
 * the path from the folder's parts. The choices depend on their arguments alone; the only state is
 * the two sets of problems already logged.
 */
#include "fx/effect_path.h"

#include <unordered_set>

#include "common/log_manager.h"
#include "engine/core/engine.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Each missing row and template is told of once an engine's life.
std::unordered_set<int64_t> gRowsReported;
std::unordered_set<std::string> gTemplatesReported;
// The sets are static and outlive an engine, so they are emptied at shutdown for the next one in
// the same process to log afresh.
const FrameSystem gForget(FramePhase::Shutdown, [] {
    gRowsReported.clear();
    gTemplatesReported.clear();
});

}  // namespace

// The first cast that fits wins. A unit of no listed type, like an NPC that is no boss, counts as
// OtherNpc.
EffectCauser CauserOf(const IUnitObject* unit) {
    if (!unit) return EffectCauser::None;
    if (dynamic_cast<const RoleObject*>(unit)) return EffectCauser::LocalPlayer;
    if (dynamic_cast<const PlayerObject*>(unit)) return EffectCauser::OtherPlayer;
    if (dynamic_cast<const NpcObject*>(unit) && unit->IsBoss) return EffectCauser::Boss;
    return EffectCauser::OtherNpc;
}

// With a maximum of 30, another player's effect is still real at 29 live ones and the placeholder
// at 30.
EffectFolder ChooseEffectFolder(bool isSkill, EffectCauser causer, int liveCount, int effectMax) {
    if (!isSkill) return EffectFolder::Root;
    if (causer == EffectCauser::LocalPlayer || causer == EffectCauser::Boss) return EffectFolder::OwnQuality;
    if (liveCount >= effectMax) return EffectFolder::Placeholder;
    return causer == EffectCauser::None ? EffectFolder::OwnQuality : EffectFolder::OtherQuality;
}

// Root "a/", quality "b" and row path "c" give "a/b/c", or "a/c" for the root folder. `path` is
// overwritten first, so no view passed in may point into it.
bool ComposeEffectPath(std::string& path, std::string_view rowPath, bool isSkill, EffectCauser causer,
                       const EffectFolders& folders) {
    const EffectFolder folder = ChooseEffectFolder(isSkill, causer, folders.liveCount, folders.effectMax);
    if (folder == EffectFolder::Placeholder) {
        path.assign(folders.emptyPath);
        return true;
    }
    path.assign(folders.root);
    if (folder != EffectFolder::Root) {
        path.append(folder == EffectFolder::OwnQuality ? folders.ownQuality : folders.otherQuality).append("/");
    }
    path.append(rowPath);
    return false;
}

bool CameraSkillAllows(bool isCameraSkill, EffectCauser causer, bool cameraAnimating) {
    if (!isCameraSkill) return true;
    if (causer == EffectCauser::OtherPlayer) return false;
    return causer != EffectCauser::LocalPlayer || cameraAnimating;
}

// Asking also records the id, so a caller that gets true must log, as no later call will.
bool FirstMissingRow(int64_t effectId) { return gRowsReported.insert(effectId).second; }

void ReportMissingTemplate(std::string_view path) {
    if (gTemplatesReported.emplace(path).second) LogManager::LogError("effect template missing:", path);
}

}  // namespace kage
