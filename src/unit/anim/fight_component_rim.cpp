// The white rim that flashes on an NPC when it is hit and then fades.
#include <string>

#include "base/any.h"
#include "common/game_define.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/material_util.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Seconds at full strength before the fade.
constexpr float kFullFlash = 0.3f;
// The fade stops at this power and the rim at rest is written with it, so a cleared rim has
// intensity 0 but never power 0.
constexpr float kRestRimPower = 0.6f;
const Color kRimWhite{1, 1, 1, 1};

// Matches any shader whose name contains the word. The material is dereferenced untested, so
// callers must rule out null first.
bool IsGarment(const Shared<Material>& material) {
    return material->GetShader()->Name().find("Waiyi") != std::string::npos;
}

}  // namespace

// One key per unit lets each NPC wait on its own timer. Without a unit the key is the bare prefix.
std::string FightComponent::RimTimerKey() const {
    return "BeHurtRim" + (UnitObject ? UnitObject->Ident.ToString() : std::string());
}

// Players, event NPCs and the low quality setting get no flash. When the preferences manager is
// absent the quality is not tested and the flash goes ahead.
void FightComponent::BeHurtRim() {
    if (mWeiyi_Showing || !UnitObject || !UnitObject->DataObject || IsAnyPlayer(UnitObject)) return;
    if (UnitObject->DataObject->QueryPropString("Script") == "EventNpc") return;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (prefs && prefs->GameOptions_Quality() == GameDefine::GameQuality::Low) return;
    InitRenderer();
    if (!mNpcRenderers) return;
    // FadeRim counts down from these two, so they restart at the same maxima that SetRimValue
    // writes to the materials.
    mRimIntensity = mRimIntensityMax;
    mRimPower = mRimPowerMax;
    SetRimValue(true);
    const Ref<TimerManager> timers = TimerManager::Instance();
    // Hits at 0 s and 0.2 s share one timer, so the fade is due at 0.3 s, 0.1 s after the second
    // hit.
    const std::string key = RimTimerKey();
    // A hit within the 0.3 s shows the full flash again but does not put the fade off.
    if (!timers || timers->HasTimer(key)) return;
    const UseRef<FightComponent> use(this);
    timers->AddOnceTimer(key, kFullFlash, [use] {
        if (use) use->BeHurtRimComplete({});
    });
}

void FightComponent::BeHurtRimComplete(const List<Any>& /*args*/) { mRimFading = true; }

// Clearing ends the fade even when there are no renderers, because the flag is dropped before they
// are tested. Garment materials are passed over both ways.
void FightComponent::SetRimValue(bool rim) {
    if (!rim) mRimFading = false;
    if (!mNpcRenderers) return;
    for (const RendererMaterials& entry : *mNpcRenderers) {
        for (const Shared<Material>& material : entry.materials) {
            if (!material || IsGarment(material)) continue;
            if (rim) {
                MaterialUtil::SetRimColor(material, kRimWhite);
                MaterialUtil::SetRimIntensity(material, mRimIntensityMax);
                MaterialUtil::SetRimPower(material, mRimPowerMax);
            } else {
                MaterialUtil::SetRimIntensity(material, 0);
                MaterialUtil::SetRimPower(material, kRestRimPower);
            }
        }
    }
}

// Each call takes one fixed step whatever time has passed, so the length of the fade depends on
// how often this is called.
void FightComponent::FadeRim() {
    if (!mRimFading || !mNpcRenderers) return;
    // NPCs that wear a garment fade too, or one hit would leave them white; their garment keeps no rim.
    const bool wearsGarment = static_cast<bool>(FindGarmentModel());
    mRimIntensity -= mRimIntensityIndex;
    mRimPower -= mRimPowerIndex;
    if (mRimIntensity < 0) {
        mRimIntensity = 0;
        SetRimValue(false);
    }
    // A power of 0.7 less a step of 0.2 would give 0.5, so it is held at 0.6.
    if (mRimPower < kRestRimPower) {
        mRimPower = kRestRimPower;
        SetRimValue(false);
    }
    for (const RendererMaterials& entry : *mNpcRenderers) {
        for (const Shared<Material>& material : entry.materials) {
            if (!material || (wearsGarment && IsGarment(material))) continue;
            MaterialUtil::SetRimIntensity(material, mRimIntensity);
            MaterialUtil::SetRimPower(material, mRimPower);
        }
    }
}

void FightComponent::ResetRim() {
    if (UnitObject && IsNpcUnit(UnitObject)) SetRimValue(false);
}

}  // namespace kage
