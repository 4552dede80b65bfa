/*
 * Shows the role's buffs on the combat screen and lets them change the skill buttons. When the
 * buffs change, the icon slots are refilled in list order, and pressing a slot looks its buff up
 * again by the unit id in the slot's name. Separate handlers scan the whole buff list and match
 * the config rows against mSkillIds to place stars and effects on the skill buttons. A buff may
 * also lend a skill to slot 13, which replaces the attack button until that buff is removed.
 */
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "common/log_manager.h"
#include "config/combat/change_role_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "fx/ui_effect_manager.h"
#include "net/model/game_scene_obj.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/buff_tip.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Buffs after the twelfth in the list get no icon.
constexpr int kRoleBuffSlots = 12;
constexpr int kDecoratedSlots = 4;
// The star marks are child objects named "1" to "4".
constexpr int kMostStars = 4;
// Counted from zero, so this is the slot of the button held in mTSkill14.
constexpr int kBuffSkillSlot = 13;
// The buff whose description carries the player's reward bonus.
constexpr int64_t kRewardBonusBuff = 61067012;
constexpr std::string_view kRewardBonusText = "Buff_Des_61067012";
constexpr std::string_view kOverlay = "JoyStickOtherPanel";

// Left of the slot by the tip's own width, the bar standing at the screen's right edge.
constexpr BuffTipPlace kTipLeftOfSlot{{0, 60}, true};

template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

Ref<BuffComponent> BuffsOf(const Ref<RoleObject>& role) { return role ? role->BuffComponent : nullptr; }

}  // namespace

// The tip is hidden first, since the slot it stands beside may be about to show another buff.
// Every slot is visited: with three buffs, slots 0 to 2 receive them and slots 3 to 11 receive
// null, which keeps old icons from lingering.
void JoyStickPanel::OnRoleBuffChange(const Any&) {
    SetShown(mBuffDesc, false);
    const Ref<BuffComponent> buffs = BuffsOf(GetRole());
    if (!buffs) return;
    const List<Shared<IBuff>> list = buffs->GetAllFightBuff();
    for (int slot = 0; slot < kRoleBuffSlots; ++slot) {
        ShowBuffInSlot({mRoleBuffArr.Get(slot), mRoleBuffCDArr.Get(slot), mRoleBuffLayerArr.Get(slot)},
                       slot < list.Count() ? list[slot].Get() : nullptr, {this, &JoyStickPanel::OnPressBuff});
    }
}

void JoyStickPanel::OnPressBuff(Ref<SceneObject> element, bool pressed) {
    // Letting go hides the tip, so it shows only while the slot is held.
    if (!pressed) return SetShown(mBuffDesc, false);
    const Ref<SceneTransform> slot = element ? element->Transform()->Parent() : nullptr;
    const Ref<BuffComponent> buffs = BuffsOf(GetRole());
    if (!slot || !buffs || !mBuffDesc) return;
    // The name of the pressed icon's parent has to be the buff's unit id as a number. A name that
    // does not parse, or an id with no buff, shows no tip.
    const std::optional<int64_t> unitId = TryParseInt64(slot->Object()->Name());
    const Shared<IBuff> buff = unitId ? buffs->HasBuffByUnit(*unitId) : nullptr;
    if (!buff || buff->BuffDesc.empty()) return;

    if (buff->mBuffId == kRewardBonusBuff) {
        const Shared<GameSceneObj> data = PlayerData();
        // The property is a fraction: 0.257 becomes 25.7 and is cut, not rounded, to 25. A value
        // that is not finite becomes 0, because converting it to int would be undefined.
        const float bonus = data ? data->QueryPropFloat("RewardBouns") * 100 : 0;
        const int percent = std::isfinite(bonus) ? static_cast<int>(std::trunc(bonus)) : 0;
        try {
            // The new text is written into the buff itself. If formatting throws, the assignment
            // does not happen and the tip shows the description the buff already had.
            buff->BuffDesc = TextData::FormatText(TextData::GetText(kRewardBonusText), {Any(percent), Any("%")});
        } catch (const FormatError& error) {
            LogManager::LogError("combat screen: the text ", kRewardBonusText, " does not format: ", error.what());
        }
    }
    ShowBuffTip(mBuffDesc, slot, *buff, kTipLeftOfSlot);
}

// Empties the slots without consulting the buff component. The icon's parent is hidden, which
// takes the whole slot with it, and the fill is stopped so that it does not run on unseen.
void JoyStickPanel::OnDisConnectBuffClear() {
    if (mRoleBuffCDArr.Count() == 0) return;
    for (int slot = 0; slot < kRoleBuffSlots; ++slot) {
        if (const Ref<GUIImageLoader> icon = mRoleBuffArr.Get(slot); icon && icon->Transform()->Parent())
            icon->Transform()->Parent()->Object()->SetActive(false);
        if (const Ref<GUITweenFill> fill = mRoleBuffCDArr.Get(slot)) fill->Stop();
        if (const Ref<TextLabel> layer = mRoleBuffLayerArr.Get(slot)) layer->SetText("");
    }
}

void JoyStickPanel::OnShowRoleBuffSkillUI(const Any&) {
    const Ref<BuffComponent> buffs = BuffsOf(GetRole());
    const Shared<List<Shared<IBuff>>> all = buffs ? buffs->GetAllBuffList() : nullptr;
    if (!all) return;
    // A snapshot: playing an effect may run code that changes the buffs.
    const List<Shared<IBuff>> list = *all;
    // Collects one effect name across all buffs; when several rows name one, the last in the list
    // wins.
    std::string effect123;
    for (int slot = 0; slot < kDecoratedSlots; ++slot) {
        const int64_t skillId = mSkillIds.Get(slot, -1);
        const Ref<SceneObject> stars = GetSkillBuffTransByIndex(slot);
        const auto hideStars = [&] {
            if (stars && stars->ActiveSelf()) stars->SetActive(false);
        };
        // An empty slot has its stars hidden at once and takes no part in the matching.
        if (skillId == 0) {
            hideStars();
            continue;
        }
        bool starBuff = false;
        bool effectBuff = false;
        for (const Shared<IBuff>& buff : list) {
            if (!buff || !buff->mBuffInfo) continue;
            const BuffInfo& row = *buff->mBuffInfo;
            // The test for a positive id keeps rows that name no star skill from matching.
            if (row.mUIStarSkillId > 0 && row.mUIStarSkillId == skillId) {
                starBuff = true;
                if (stars) {
                    stars->SetActive(true);
                    // The layers light the stars from the first up: with 2 layers, marks 1 and 2
                    // are on, 3 and 4 off. From 4 layers upward all four are on.
                    for (int star = 1; star <= kMostStars; ++star) {
                        if (const Ref<SceneTransform> mark = stars->Transform()->Find(std::to_string(star)))
                            mark->Object()->SetActive(buff->Lay() >= star);
                    }
                }
            }
            if (skillId == row.mUIEffectSkillId1 || skillId == row.mUIEffectSkillId2) {
                PlaySkillUIEffect(skillId, buff->ContinueTime);
                effectBuff = true;
            }
            if (!row.mUI123Effect.empty()) effect123 = row.mUI123Effect;
        }
        if (!starBuff) hideStars();
        if (!effectBuff) {
            // The reference is taken before the entry is removed, because the destroy call still
            // needs it. Contains is asked separately so that an entry holding null is dropped too.
            if (const Ref<SceneObject> effect = mSkillUIEffectDic.Get(skillId); mSkillUIEffectDic.Contains(skillId)) {
                mSkillUIEffectDic.Remove(skillId);
                UIEffectManager::DestoryEffect(effect);
            }
        }
    }
    // Runs once after all slots, since this effect belongs to the screen as a whole and not to one
    // slot.
    effect123.empty() ? ClearSkill123BuffUIEffect() : PlaySkillBuffUIEffect(effect123);
}

// A lighter pass than OnShowRoleBuffSkillUI: it settles only the shared effect, by the same rule
// that the last name wins, and leaves stars and per-skill effects alone.
void JoyStickPanel::OnShowRoleBuffSkill123UI(const Any&) {
    const Ref<RoleObject> role = GetRole();
    const Ref<BuffComponent> buffs = BuffsOf(role);
    const Shared<List<Shared<IBuff>>> all = buffs ? buffs->GetAllBuffList() : nullptr;
    if (!all) return;
    std::string effect123;
    for (const Shared<IBuff>& buff : *all) {
        if (buff && buff->mBuffInfo && !buff->mBuffInfo->mUI123Effect.empty())
            effect123 = buff->mBuffInfo->mUI123Effect;
    }
    // The role needs no null check here: without a role there is no buff list, and the method has
    // already returned. While ChangeResource is set, the effect is cleared even if a buff names
    // one.
    if (effect123.empty() || role->ChangeResource) {
        ClearSkill123BuffUIEffect();
    } else {
        PlaySkillBuffUIEffect(effect123);
    }
}

void JoyStickPanel::OnRoleAddBuff(const Any& argument) {
    // An argument of another type, or one holding a null buff, is ignored.
    if (const std::optional<Shared<IBuff>> buff = argument.TryAs<Shared<IBuff>>(); buff && *buff) AddBuffSkill(*buff);
}

void JoyStickPanel::OnRoleRemoveBuff(const Any& argument) {
    if (const std::optional<Shared<IBuff>> buff = argument.TryAs<Shared<IBuff>>(); buff && *buff)
        RemoveBuffSkill(*buff);
}

void JoyStickPanel::AddBuffSkill(Shared<IBuff> buff) {
    // A special skill id of 0 means the buff lends no skill.
    if (!buff || !buff->mBuffInfo || buff->mBuffInfo->mSpecialSkillId == 0) return;
    SetSkill14Icon(buff->mBuffInfo->mSpecialSkillId);
    mBuffSkillType = buff->mBuffInfo->mSpecialSkillType;
}

void JoyStickPanel::RemoveBuffSkill(Shared<IBuff> buff) {
    if (!buff || !buff->mBuffInfo || buff->mBuffInfo->mSpecialSkillId == 0) return;
    // Only the buff that gave the skill takes it away, and the slot forgets it so that auto-battle does too.
    if (buff->mBuffInfo->mSpecialSkillId != mSkillIds.Get(kBuffSkillSlot, 0)) return;
    // If the button is not showing, the slot id and the type are left as they are.
    if (!mTSkill14 || !mTSkill14->Object()->ActiveSelf()) return;
    // The id is cleared before the attack button returns. If the slot holds 502, the end of a buff
    // that lends 501 changes nothing, and the end of the one that lends 502 gets here.
    mSkillIds.Set(kBuffSkillSlot, 0);
    SetSkill14AndAttack(false);
    mBuffSkillType = 0;
}

void JoyStickPanel::ShowBuffProgress() {
    const Ref<BuffComponent> buffs = BuffsOf(GetRole());
    const Ref<GUIManager> gui = GUIManager::Instance();
    // An overlay already open is left alone, so repeated calls do not create a second one.
    if (!buffs || !gui || !buffs->GetProgressBuff() || gui->HasView(kOverlay)) return;
    gui->CreateView(kOverlay);
}

void JoyStickPanel::OnBuffGreySkillAdd(const Any&) {}
void JoyStickPanel::OnBuffGreySkillDel(const Any&) {}
void JoyStickPanel::ChangeResourceGreySkill(Shared<ChangeRoleData>) {}

}  // namespace kage
