/*
 * Reads the quality setting on enabling only, so a change of setting shows at the next enabling.
 */
#include "fx/components/nc_quality.h"

#include "common/player_prefs_manager.h"
#include "engine/core/scene_object.h"

namespace kage {

void NcQuality::SetActiveEffect(const List<Ref<SceneObject>>& effects, bool active) {
    for (const Ref<SceneObject>& effect : effects) {
        if (effect && effect->ActiveSelf() != active) effect->SetActive(active);
    }
}

void NcQuality::OnEnabled() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (!prefs) return;
    const std::string quality = prefs->EffectQuality();
    // Any other value leaves all three lists as they are; going on would hide every variant.
    if (quality != "High" && quality != "Mid" && quality != "Low") return;
    SetActiveEffect(High, quality == "High");
    SetActiveEffect(Mid, quality == "Mid");
    SetActiveEffect(Low, quality == "Low");
}

}  // namespace kage
