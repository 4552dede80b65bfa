/*
 * Turns buff events about the locked unit into what its target frame shows. A handler reads an id
 * from the event and compares it with mLockIdent; for the locked unit it finds the object and
 * refills the buff slots or switches a lock image. Pressing a slot takes the opposite path, from
 * the slot's name back to the buff, whose description then fills the shared tip mBuffDesc.
 */
#include "base/numbers.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "screens/combat/internal/target_frame_units.h"
#include "screens/combat/main_fight_panel.h"
#include "ui/widgets/buff_tip.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"

namespace kage {

using namespace target_frame;

namespace {

// Beside the slot it is shown for, in the units of the tip's template.
constexpr BuffTipPlace kTipInSlot{{20, 50}};

}  // namespace

// Needs a unit whose BuffComponent is set, since it is used here without a test. The loop visits
// every slot, not every buff: with 3 buffs, slots 0 to 2 get one and the later slots get null,
// while buffs beyond kBuffSlots are not shown.
void MainFightPanel::FillBuffs(const Ref<IUnitObject>& unit) {
    const List<Shared<IBuff>> buffs = unit->BuffComponent->GetAllBuff();
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        ShowBuffInSlot({mOtherBuffArr.Get(slot), mOtherBuffCDArr.Get(slot), mOtherBufflayerArr.Get(slot)},
                       slot < buffs.Count() ? buffs[slot].Get() : nullptr, {this, &MainFightPanel::OnPressBuff});
    }
}

void MainFightPanel::OnEnemyBuffChange(const Any& data) {
    // Done before the id check, so a buff change on another unit closes an open tip too.
    if (mBuffDesc) SetShown(mBuffDesc->Object(), false);
    const ObjID id = IdOf(data);
    if (id != mLockIdent) return;
    const Ref<IUnitObject> unit = mLockUnit = FindUnit(id);
    if (!unit) {
        if (mEnemyBuffIma) SetShown(mEnemyBuffIma->Object(), false);
        return;
    }
    if (unit->BuffComponent) FillBuffs(unit);
}

void MainFightPanel::OnOtherPlayerBuffChange(const Any& data) {
    const ObjID id = IdOf(data);
    if (id != mLockIdent) return;
    const Ref<IUnitObject> unit = FindUnit(id);
    if (unit && unit->BuffComponent) FillBuffs(unit);
}

void MainFightPanel::OnBuffWillLockAdd(const Any& data) {
    const ObjID id = IdOf(data);
    const Ref<IUnitObject> unit = id == mLockIdent ? FindUnit(id) : nullptr;
    if (!unit || unit->UnitType() != kNpcUnitType) return;
    const Ref<IUnitObject> target = LockTarget();
    // Below kBossEnemyType the unit's own type is enough; from there up, the lock target must also
    // be of exactly the boss type.
    if (unit->EnemyType < kBossEnemyType) {
        if (mEnemyWillFillLockIma) SetShown(mEnemyWillFillLockIma->Object(), true);
    } else if (target && target->EnemyType == kBossEnemyType && mHudBossWillFillLockIma) {
        SetShown(mHudBossWillFillLockIma->Object(), true);
    }
}

void MainFightPanel::OnBuffWillLockDel(const Any& data) {
    const ObjID id = IdOf(data);
    const Ref<IUnitObject> unit = id == mLockIdent ? FindUnit(id) : nullptr;
    const Ref<IUnitObject> target = LockTarget();
    if (!unit || !target || unit->UnitType() != kNpcUnitType) return;
    if (unit->EnemyType < kBossEnemyType) {
        if (mEnemyWillFillLockIma) SetShown(mEnemyWillFillLockIma->Object(), false);
    } else if (target->EnemyType == kBossEnemyType && mHudBossWillFillLockIma) {
        SetShown(mHudBossWillFillLockIma->Object(), false);
    }
}

void MainFightPanel::OnPressBuff(Ref<SceneObject> element, bool pressed) {
    const auto hide = [this] {
        if (mBuffDesc) SetShown(mBuffDesc->Object(), false);
    };
    if (!pressed) return hide();
    if (!element || !element->Transform()->Parent()) return;
    const Ref<SceneTransform> slot = element->Transform()->Parent();
    // The slot's object name carries the buff id as decimal text. A name that does not parse gives
    // no id, hence no buff, and the tip is hidden below.
    const std::optional<int64_t> buffId = TryParseInt64(slot->Object()->Name());
    const Ref<IUnitObject> unit = mLockUnit = FindUnit(mLockIdent);
    if (!unit) return;
    const Shared<IBuff> buff = buffId && unit->BuffComponent ? unit->BuffComponent->HasBuffByUnit(*buffId) : nullptr;
    if (!buff || buff->BuffDesc.empty() || !mBuffDesc) return hide();

    ShowBuffTip(mBuffDesc, slot, *buff, kTipInSlot);
}

}  // namespace kage
