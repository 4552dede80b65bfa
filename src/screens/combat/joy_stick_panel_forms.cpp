/*
 * Switches the panel's slots and buttons between the normal skills and those of a changed form, a
 * carrier, a carried object or a squad role. OnRoleChangeResource is the centre: a form fills the
 * first four slots from its list, and null brings the normal layout back through SetSkillData.
 * Carriers take the same path with the form of their model. The throw, squad and special skills
 * are set separately, each with its own slot or button.
 */
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff_component.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "fx/ui_effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Entries 7 to 10 of a form's skill list are its four skills.
constexpr int kFormSkillsStart = 7;
constexpr int kStuntSlot = 4;
constexpr int kRollSlot = 5;
constexpr int kSquadSlot = 12;
constexpr int kSpecialSlot = 13;
// Negative icon targets stand for the throw and take-off buttons, which aren't slots, so they
// can't collide with a slot index.
constexpr int kThrowIcon = -2;
constexpr int kTakeOffIcon = -3;
// Game seconds the panel waits for the new model before it rebuilds the slots.
constexpr float kRebuildDelay = 0.3f;
// The squad roles of world-war play.
constexpr int kSquadFeel = 1;
constexpr int kSquadCure = 2;
// The carry types whose object can be thrown.
constexpr uint8_t kCarryThrowable[] = {1, 3};

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->Object()->SetActive(shown);
}

void ShowTransform(const Ref<SceneTransform>& transform, bool shown) {
    if (transform) transform->Object()->SetActive(shown);
}

template <class T>
void SetScale(const Ref<T>& component, float scale) {
    if (component) component->Transform()->SetLocalScale({scale, scale, scale});
}

Ref<SceneObject> ObjectOf(const Ref<SceneTransform>& transform) { return transform ? transform->Object() : nullptr; }

}  // namespace

// An argument that holds no form counts as null and means a return to the normal skills. The
// automatic skill list is emptied in both cases before anything is filled.
void JoyStickPanel::OnRoleChangeResource(const Any& argument) {
    const Shared<ChangeRoleData> form = argument.TryAs<Shared<ChangeRoleData>>().value_or(nullptr);
    RecoveryAll();
    mAutoFightSkillIds.Clear();
    InitAttackData(form);
    SetPartnerSkillData();
    const Ref<RoleObject> role = GetRole();
    if (form) {
        mInForm = true;
        ShowTransform(mTSkill14, false);
        ClearSkill123BuffUIEffect();
        Show(mAngerImgBg, false);
        if (form->Skills.empty()) return;
        SetPartnerSkillSelect(form);
        const List<std::string> entries = Split(form->Skills, ',');
        for (int slot = 0; slot < 4; ++slot) {
            // A list shorter than eleven entries leaves the missing skills empty.
            const int at = kFormSkillsStart + slot;
            // Slot 0 reads entry 7 and slot 3 reads entry 10. With nine entries, slots 0 and 1 get
            // entries 7 and 8, while slots 2 and 3 get 0. Text that is no number also gives 0.
            const int64_t skill = entries.HasIndex(at) ? TryParseInt64(Trim(entries[at])).value_or(0) : 0;
            mSkillIds.Set(slot, skill);
            if (mBlanks.HasIndex(slot)) Show(mBlanks[slot], false);
            ShowSlotButton(slot, true);
            if (skill > 0 && !mAutoFightSkillIds.Contains(skill)) mAutoFightSkillIds.Add(skill);
            if (skill > 0 && SkillInfoData::GetSkillInfo(skill)) {
                LoadSkillIcon(slot, skill);
                if (mLocks.HasIndex(slot)) Show(mLocks[slot], false);
            } else if (skill > 0) {
                // Shown as an empty slot, as the normal slots show a skill the tables do not know.
                LogUnknownSkill(skill, slot);
                if (mBlanks.HasIndex(slot)) Show(mBlanks[slot], true);
                ShowSlotButton(slot, false);
            }
        }
        // The stunt and the roll come from the role and not from the form's list.
        if (role) {
            mSkillIds.Set(kStuntSlot, role->mStuntId);
            mSkillIds.Set(kRollSlot, role->mRollId);
        }
        SetTakeOffSkillImage(form);
        CheckEnergy();
        mIsChangeRole = true;
        ShowBuffUIEffect(false);
    } else {
        isNoRollBtn = false;
        if (mJump) {
            const Ref<SceneTransform> mask = mJump->Transform()->Parent();
            ShowTransform(mask ? mask->Parent() : nullptr, true);
        }
        Show(mAttack, true);
        Show(mTrick, true);
        Show(mTrickBG, true);
        ShowTransform(mTSkill7, true);
        ShowTransform(mTSkill8, true);
        for (const int slot : {0, 1, 2, 3, 5, 8, 9}) ShowSlotRoot(slot, true);
        Show(mAutoDrugBtn, true);
        if (mSkill6NumTxt) ShowTransform(mSkill6NumTxt->Transform()->Parent(), true);
        Show(mAngerImgBg, true);
        SetScale(mAttackBg, 1);
        SetScale(mAngerImg, 1);
        SetScale(mAngerImgBg, 1);
        PutResumeAway();
        // Cleared before the rebuild, which would otherwise send the panel back here.
        mIsChangeRole = false;
        SetSkillData();
        SetTakeOffSkillImage(nullptr);
    }
    // Comes after both branches, when the slots already hold their new skill ids.
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
    CheckLockPartnerSKill();
}

// Acts only after a form has set mInForm, so the resume button is left alone on a panel that was
// in no form, and a second call does nothing.
void JoyStickPanel::PutResumeAway() {
    if (!mInForm) return;
    mInForm = false;
    GameTools::SafeActive(mSkillResume ? mSkillResume->Object() : nullptr, false);
}

void JoyStickPanel::OnCreateRole_ChangeResource(const Any& argument) {
    if (IsSmallFight()) return;
    DelaySetSkillData(argument.TryAs<std::string>().value_or(std::string()));
}

// An empty text means the normal skills are back, so the slots are rebuilt after the wait. Any
// other text leaves the slots alone and only refreshes the cooldowns. An argument that isn't a
// string arrives here as empty.
Routine JoyStickPanel::DelaySetSkillData(std::string text) {
    co_await Seconds{kRebuildDelay};
    if (text.empty()) {
        ShowSlotRoot(3, true);
        PutResumeAway();
        SetSkillData();
    }
    mAllSkillCD = mAllSkillCDSkill;
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
}

// Fills the selection only while it is -1, so a choice already made is kept. A form that matches
// neither partner skill leaves it at -1.
void JoyStickPanel::SetPartnerSkillSelect(Shared<ChangeRoleData> form) {
    if (!form || mSelectSkill != -1) return;
    if (form->ChangeSkillId == mFormatSkillId1) {
        mSelectSkill = 7;
    } else if (form->ChangeSkillId == mFormatSkillId2) {
        mSelectSkill = 8;
    }
}

// A role on a carrier gets the form of the carrier's model, with 0 looked up if the model id is no
// number. If there is no carrier, only the take-off button is put away.
void JoyStickPanel::SetCarrierSkill() {
    const Ref<RoleObject> role = GetRole();
    if (role && role->mIsCarrier) {
        const Shared<LinkNpcManager> link = role->GetTargetLinkObj(role->Ident);
        const Ref<IUnitObject> carrier = link ? link->self() : nullptr;
        if (carrier) {
            const int64_t model = TryParseInt64(carrier->ModelId).value_or(0);
            OnRoleChangeResource(Any(SkillData::GetChangeRoleInfo(model)));
            return;
        }
    }
    SetTakeOffSkillImage(nullptr);
}

// The take-off and camera reset buttons replace each other. A take-off skill that the tables don't
// know changes neither of them.
void JoyStickPanel::SetTakeOffSkillImage(Shared<ChangeRoleData> form) {
    const Ref<SceneObject> takeOff = ObjectOf(mTTakeOff);
    if (form && form->TakeOffSkill != 0) {
        if (!SkillInfoData::GetSkillInfo(form->TakeOffSkill)) return;
        GameTools::SafeActive(takeOff, true);
        GameTools::SafeActive(mResetCameraBtn, false);
        LoadSkillIcon(kTakeOffIcon, form->TakeOffSkill);
        return;
    }
    GameTools::SafeActive(takeOff, false);
    GameTools::SafeActive(mResetCameraBtn, true);
}

void JoyStickPanel::OnDownTakeOff() { SendGetOffCarMsg(); }

void JoyStickPanel::SendGetOffCarMsg() {
    const Ref<RoleObject> role = GetRole();
    const Shared<LinkNpcManager> link = role ? role->GetTargetLinkObj(role->Ident) : nullptr;
    const Ref<IUnitObject> carrier = link ? link->self() : nullptr;
    // The message names the carrier by its Ident, so without a linked carrier there is nothing to
    // send.
    if (!carrier) return;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_CARRIER_MSG, static_cast<int>(CarrierOperateType::GetOff),
                            carrier->Ident);
}

// Looks for the skill in a comma-separated setting. With "12, 34" the trimmed second entry matches
// 34. An entry that is no number matches no skill, and a missing setting gives false.
bool JoyStickPanel::CheckGetOffCarrier(int64_t skillId) const {
    const std::optional<std::string> setting = GameData::GetGameData("GetOffTheCar");
    if (!setting) return false;
    for (const std::string& entry : Split(*setting, ',')) {
        if (TryParseInt64(Trim(entry)) == skillId) return true;
    }
    return false;
}

void JoyStickPanel::OnCarryObjChange(Shared<GameSceneObj>) { CarryObjOperate(); }

void JoyStickPanel::CarryObjOperate() {
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject) {
        Show(mAttack, true);
        Show(mThrowBtn, false);
        mSpecialSkillId = 0;
        return;
    }
    const ObjID carried = role->DataObject->QueryPropObject("CarryObject");
    if (carried.IsNull()) {
        SetSpecialSkill(false, SpecialSkillType::None, 0);
        return;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> unit = units ? units->FindUnitObject(carried) : nullptr;
    // While the carried object or its table row can't be found, the buttons stay as they are. The
    // same goes for a carry type other than 1 or 3.
    if (!unit) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
    if (!row) return;
    for (const uint8_t kind : kCarryThrowable) {
        if (row->CarryType == kind) {
            SetSpecialSkill(true, SpecialSkillType::ThrowSkill, row->SpecialSkillId);
            return;
        }
    }
}

void JoyStickPanel::SetSpecialSkill(bool shown, SpecialSkillType type, int64_t skillId) {
    if (!shown) {
        mSpecialSkillId = 0;
        mSpecialSkillType = SpecialSkillType::None;
        Show(mAttack, true);
        Show(mThrowBtn, false);
        return;
    }
    // The same kind of object with the same throw needs nothing; another throwable of the same kind does.
    if (type != SpecialSkillType::None && type == mSpecialSkillType && skillId == mSpecialSkillId) return;
    // Checked before the buttons change places, so that an unknown throw skill doesn't hide the
    // attack button.
    if (!SkillInfoData::GetSkillInfo(skillId)) return;
    Show(mThrowBtn, true);
    Show(mAttack, false);
    mSpecialSkillType = type;
    mSpecialSkillId = skillId;
    LoadSkillIcon(kThrowIcon, skillId);
}

// Squad type 2 reads the cure setting and type 1 the feel setting. Any other type hides slot 12.
void JoyStickPanel::WorldWarSquadTypeChange(Shared<GameSceneObj>) {
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject) return;
    const int squad = role->DataObject->QueryPropInt("WorldWarSquadType");
    if (squad != kSquadFeel && squad != kSquadCure) {
        ShowSlotRoot(kSquadSlot, false);
        return;
    }
    const std::optional<std::string> setting =
        GameData::GetGameData(squad == kSquadCure ? "QueltoCureSkillId" : "QueltoFeelSkillId");
    if (!setting) return;
    ShowSlotRoot(kSquadSlot, true);
    SetSkill13Icon(TryParseInt64(Trim(*setting)).value_or(0));
}

void JoyStickPanel::SetSkill13Icon(int64_t skillId) {
    // The id is stored even when the tables don't know the skill; only the icon is left unchanged
    // then.
    mSkillIds.Set(kSquadSlot, skillId);
    if (SkillInfoData::GetSkillInfo(skillId)) {
        LoadSkillIcon(kSquadSlot, skillId);
    } else {
        LogUnknownSkill(skillId, kSquadSlot);
    }
}

// Stores the skill and brings up its button before asking for the ring, which may arrive later
// through LoadSpecialEffectComplete. The icon doesn't wait for it.
void JoyStickPanel::SetSkill14Icon(int64_t skillId) {
    mSkillIds.Set(kSpecialSlot, skillId);
    SetSkill14AndAttack(true);
    // One ring at a time: the held one goes back before another is asked for.
    FreeSpecialEffect();
    UIEffectManager::GetUIEffect(mSpecialEffectName,
                                 SceneObjectDelegate{this, &JoyStickPanel::LoadSpecialEffectComplete},
                                 SlotRootTransform(kSpecialSlot), false, true);
    if (SkillInfoData::GetSkillInfo(skillId)) {
        LoadSkillIcon(kSpecialSlot, skillId);
    } else {
        LogUnknownSkill(skillId, kSpecialSlot);
    }
}

void JoyStickPanel::FreeSpecialEffect() {
    if (!mSpecialEffect) return;
    UIEffectManager::DestoryEffect(mSpecialEffect);
    // Cleared so that a second call, or the next ring to arrive, doesn't give the same object back
    // again.
    mSpecialEffect = nullptr;
}

void JoyStickPanel::LoadSpecialEffectComplete(Ref<SceneObject> effect) {
    if (!effect) return;
    // A ring that arrives while another is held replaces it, so that no ring stays orphaned under the slot.
    if (mSpecialEffect && mSpecialEffect != effect) UIEffectManager::DestoryEffect(mSpecialEffect);
    mSpecialEffect = effect;
}

}  // namespace kage
