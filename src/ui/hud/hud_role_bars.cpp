/*
 * Drives the health, shield, mana and will bars of a plate from its owner's properties and buffs.
 * UpdateHp writes the health fill first and then hands the buff component's absorb value to
 * SetShield, which picks one of two shield images and may rewrite the health fill. The will bar
 * depends on mana placement and fight state, so UpdateWill refreshes its visibility before filling
 * it.
 */
#include <algorithm>

#include "combat/buff_component.h"
#include "common/client_const_define.h"
#include "engine/canvas/image.h"
#include "ui/hud/hud_role.h"
#include "ui/hud/internal/hud_role_support.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace hud_role;

void HUDRole::UpdateHp(int) {
    if (!mHp || !ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    mHp->SetFillAmount(Ratio(static_cast<double>(data->QueryPropInt64(ClientConstDefine::Hp)), TotalHp(*data)));
    // Comes after the health fill because SetShield's overflow case leaves mHp untouched and
    // relies on the value just written.
    if (ownerUnit->BuffComponent) SetShield(ownerUnit->BuffComponent->GetDamageAbsorb());
}

void HUDRole::UpdateShield(int shield) { SetShield(shield); }

void HUDRole::SetShield(int shield) {
    if (!ownerUnit || !ownerUnit->DataObject || !mShield1 || !mShield2) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const double total = TotalHp(*data);
    const double hp = static_cast<double>(data->QueryPropInt64(ClientConstDefine::Hp));
    if (shield == 0) {
        SetActive(mShield1->Object(), false);
        SetActive(mShield2->Object(), false);
        if (mHp) mHp->SetFillAmount(Ratio(hp, total));
    } else if (hp + shield > total) {
        SetActive(mShield1->Object(), false);
        SetActive(mShield2->Object(), true);
        mShield2->SetFillAmount(Ratio(shield, total));
    } else {
        // The shield fits, so mShield1 reaches to the end of both: hp 600 and shield 200 of 1000
        // fill mHp from 600 and mShield1 from 800.
        const double shown = std::min(total, hp);
        if (mHp) mHp->SetFillAmount(Ratio(shown, total));
        SetActive(mShield1->Object(), true);
        SetActive(mShield2->Object(), false);
        mShield1->SetFillAmount(Ratio(shown + shield, total));
    }
}

void HUDRole::UpdateMp(int mp, int maxMp) {
    if (hudType == H::ROLE && mMp) mMp->SetFillAmount(Ratio(std::min(mp, maxMp), maxMp));
}

void HUDRole::UpdateMpStatus() {
    const bool own = ownerUnit && ownerUnit == LocalPlayer();
    SetActive(mMpBg, own);
    // Off the local player's plate the mana bar is hidden, and the will bar takes its place at
    // mMpPos.
    Place(mWillBg, own ? mWillPos : mMpPos);
}

void HUDRole::CheckShowWill() {
    if (!mWillBg || !ownerUnit || !ownerUnit->DataObject) return;
    const bool shown = (HasCurrentScene() && !IsNpcUnit(ownerUnit) && ScenePlayerFightState() == 1) ||
                       ownerUnit->DataObject->QueryPropInt("FightState") == 1;
    SetActive(mWillBg, shown);
}

void HUDRole::UpdateWill() {
    // Visibility is settled first, since the fill below is skipped while the bar is inactive.
    CheckShowWill();
    if (mWill && mWillBg && mWillBg->ActiveSelf() && ownerUnit) mWill->SetFillAmount(ownerUnit->mWillRate);
}

}  // namespace kage
