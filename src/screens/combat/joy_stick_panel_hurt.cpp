/*
 * Reacts to the main role being hurt: it plays the blood overlays and switches the skill slots
 * between their normal state and the one used under control. OnMainRoleHpHurt starts an overlay,
 * and OnUnitHpChange takes the near-death one away once the role has recovered. OnMainRoleBeHurt
 * handles both the start and the end of control, so the slots it changes on the way in are those
 * it restores on the way out.
 */
#include <string_view>

#include "common/client_const_define.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "net/model/game_scene_obj.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/fight_component.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Slot numbers count from zero while the widget names count from one: slot 4 goes with mSkill5 and
// the name "Skill5".
constexpr int kStuntSlot = 4;
constexpr int kRollSlot = 5;

// The slots that stay usable under control: the stunt, the roll and the two medicines; the roll's ban is lifted
// with the others when control ends.
bool KeptFreeUnderControl(std::string_view slotName) {
    return slotName == "Skill5" || slotName == "Skill6" || slotName == "Skill9" || slotName == "Skill10";
}
bool KeptAfterControl(std::string_view slotName) {
    return slotName == "Skill5" || slotName == "Skill9" || slotName == "Skill10";
}

// A ban without a parent yields an empty name, which matches none of the kept slots, so it is
// switched on and off with the ordinary ones.
std::string_view SlotName(const Ref<SceneTransform>& ban) {
    const Ref<SceneTransform> parent = ban ? ban->Parent() : nullptr;
    return parent ? std::string_view(parent->Object()->Name()) : std::string_view();
}

}  // namespace

// True selects the near-death overlay; false, or an argument that is not a bool, selects the
// ordinary one.
void JoyStickPanel::OnMainRoleHpHurt(const Any& argument) {
    const Ref<GUITweenColor> overlay = argument.TryAs<bool>().value_or(false) ? mBloodDeadImage : mBloodImage;
    if (!overlay) return;
    if (!overlay->Object()->ActiveSelf()) overlay->Object()->SetActive(true);
    // The running tween is stopped first, so a further hit starts the colour change anew.
    overlay->Stop(true);
    overlay->DoColor();
}

void JoyStickPanel::OnUnitHpChange(const Any& argument) {
    const Ref<RoleObject> role = GetRole();
    const Ref<GUITweenColor> overlay = mBloodDeadImage;
    if (!role || !role->DataObject || !overlay || !overlay->Object()->ActiveSelf()) return;
    // An argument that holds no ObjID compares unequal to the role's identity, so it is dropped
    // like a change to another unit.
    if (argument.TryAs<ObjID>() != role->Ident) return;
    if (FightComponent::IsNearDeath(*role->DataObject, role->DataObject->QueryPropInt(ClientConstDefine::Hp))) return;
    overlay->Stop(true);
    overlay->Object()->SetActive(false);
}

void JoyStickPanel::OnMainRoleBeHurt(const Any& argument) {
    if (IsSmallFight()) return;
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->AnimatorComponent) return;
    const bool controlled = argument.TryAs<bool>().value_or(false);
    const Ref<SceneTransform> stunt = SlotRootTransform(kStuntSlot);
    const Ref<SceneTransform> roll = SlotRootTransform(kRollSlot);
    if (controlled) {
        // The swap runs only while the stunt is hidden, so further controlled hits do not replay
        // the effect.
        if (stunt && !stunt->Object()->ActiveSelf()) {
            PlaySkill5Effect();
            if (mSkill5) mSkill5->Object()->SetActive(true);
            stunt->Object()->SetActive(true);
            if (roll) roll->Object()->SetActive(false);
        }
        for (const Ref<SceneTransform>& ban : mBanList) {
            if (ban && !KeptFreeUnderControl(SlotName(ban))) ban->Object()->SetActive(true);
        }
        return;
    }
    // A hit without control does not prove that control is over: while the role still cannot use
    // skills, the slots and bans stay as they are.
    if (role->CantUseSkill()) return;
    if (stunt && stunt->Object()->ActiveSelf()) {
        stunt->Object()->SetActive(false);
        if (roll) roll->Object()->SetActive(true);
    }
    if (mAttack && !mAttack->Object()->ActiveSelf()) {
        const int64_t form = PlayerData() ? PlayerData()->QueryPropInt64("TransfigurationModel") : 0;
        bool shown;
        if (form < 1) {
            // Untransformed, the attack button returns only if no special skill is set and
            // mTSkill14 is not showing.
            shown = mSpecialSkillId == 0 && !(mTSkill14 && mTSkill14->Object()->ActiveSelf());
        } else {
            // A form shows its attack button when it has an attack skill, as the layout by form does.
            const Shared<ChangeRoleData> row = SkillData::GetChangeRoleInfo(form);
            shown = row && row->Attack01 != 0;
        }
        if (shown) mAttack->Object()->SetActive(true);
    }
    for (int slot = 0; slot < mBanList.Count(); ++slot) {
        const Ref<SceneTransform>& ban = mBanList[slot];
        // A slot for which SetPartnerBanStatus returns true is left to that call; its ban is not
        // lifted here.
        if (!ban || SetPartnerBanStatus(slot) || KeptAfterControl(SlotName(ban))) continue;
        ban->Object()->SetActive(false);
    }
}

}  // namespace kage
