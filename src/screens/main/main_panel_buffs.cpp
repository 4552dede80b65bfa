/*
 * Fills the twelve buff slots of the status block and shows a buff's description while its icon is
 * pressed. InitBuff stores the widgets by slot, OnRoleBuffChange hands them the unit's current
 * buffs in list order, and OnPressRoleBuff finds the pressed buff again through the name of its
 * slot object.
 */
#include "base/numbers.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "screens/main/internal/main_panel_units.h"
#include "screens/main/main_panel.h"
#include "ui/widgets/buff_tip.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "unit/base/i_unit_object.h"

namespace kage {

using namespace main_panel;

namespace {

// Beside the slot it is shown for, in the units of the box's template.
constexpr BuffTipPlace kBoxInSlot{{20, 50}};

// Gives null when the strip, the child or the component is missing, so a path such as
// BuffItem3/_Icon need not exist.
template <class T>
Ref<T> SlotPart(const Ref<SceneTransform>& strip, const std::string& path) {
    const Ref<SceneTransform> part = strip ? strip->Find(path) : nullptr;
    return part ? part->Object()->GetComponent<T>() : nullptr;
}

}  // namespace

void MainPanel::InitBuff() {
    const Ref<SceneTransform> strip = mBuffIma ? mBuffIma->Transform() : nullptr;
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        const std::string item = "BuffItem" + std::to_string(slot);
        mRoleBuffArr.Set(slot, SlotPart<GUIImageLoader>(strip, item + "/_Icon"));
        mRoleBuffCDArr.Set(slot, SlotPart<GUITweenFill>(strip, item + "/_CD"));
        mRoleBuffLayerArr.Set(slot, SlotPart<TextLabel>(strip, item + "/_Layer"));
    }
}

void MainPanel::HideBuffDescription() {
    if (mRoleBuffDesc) SetShown(mRoleBuffDesc->Object(), false);
}

// Rebuilds the whole strip. The open description is closed first, since its slot may now hold
// another buff. With three buffs, slots 3 to 11 are given null; buffs after the twelfth are not
// shown.
void MainPanel::OnRoleBuffChange(const Any& /*arg*/) {
    HideBuffDescription();
    if (!mRole) mRole = Player();
    if (!mRole || !mRole->BuffComponent) return;
    const List<Shared<IBuff>> buffs = mRole->BuffComponent->GetAllUIBuff();
    for (int slot = 0; slot < kBuffSlots; ++slot) {
        ShowBuffInSlot({mRoleBuffArr.Get(slot), mRoleBuffCDArr.Get(slot), mRoleBuffLayerArr.Get(slot)},
                       slot < buffs.Count() ? buffs[slot].Get() : nullptr, {this, &MainPanel::OnPressRoleBuff});
    }
}

void MainPanel::OnPressRoleBuff(Ref<SceneObject> icon, bool pressed) {
    if (!pressed) return HideBuffDescription();
    if (!icon || !icon->Transform()->Parent() || !mRole || !mRole->BuffComponent || !mRoleBuffDesc) return;
    const Ref<SceneTransform> slot = icon->Transform()->Parent();
    // The slot object's name must be the id of the buff's unit. A name that is no number, such as
    // BuffItem3, finds no buff and opens no box.
    const std::optional<int64_t> unitId = TryParseInt64(slot->Object()->Name());
    const Shared<IBuff> buff = unitId ? mRole->BuffComponent->HasBuffByUnit(*unitId) : nullptr;
    if (!buff || buff->BuffDesc.empty()) return;

    ShowBuffTip(mRoleBuffDesc, slot, *buff, kBoxInSlot);
}

}  // namespace kage
