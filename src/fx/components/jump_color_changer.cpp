/*
 * Listens for the colour event while enabled and copies the colours of the unit's fashion into the
 * particle systems. Disabling stops the listening and clears the state, so the next enabling can
 * colour afresh.
 */
#include "fx/components/jump_color_changer.h"

#include "common/client_event_manager.h"
#include "config/items/fashion_data.h"
#include "engine/particles/particle_system.h"
#include "unit/base/i_unit_object.h"

namespace kage {

void JumpColorChanger::OnEnabled() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::OnChangeEffectColor, {this, &JumpColorChanger::OnChangeColor});
    }
}

void JumpColorChanger::OnDisabled() {
    bChanged = false;
    owner = nullptr;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::OnChangeEffectColor, {this, &JumpColorChanger::OnChangeColor});
    }
}

void JumpColorChanger::OnChangeColor(const Any& obj) {
    if (bChanged) return;
    // Set before the checks below, so even an event without a unit or fashion uses up this
    // enabling's one chance.
    bChanged = true;
    owner = obj.As<Ref<IUnitObject>>();
    if (!owner) return;
    const Shared<FashionItem> fashion = FashionData::GetFashionItem(owner->mFashionID);
    if (!fashion) return;
    // Colours pair up by index: with 2 jump colours and 3 systems, the third keeps its own.
    const int count = std::min(fashion->JumpColors.Count(), colors.Count());
    for (int i = 0; i < count; ++i) {
        if (!colors[i]) continue;
        colors[i]->main.startColor = fashion->JumpColors[i];
        colors[i]->main.otherStartColor.reset();
    }
}

}  // namespace kage
