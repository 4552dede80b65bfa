/*
 * Turns presses on the skill buttons, and requests from auto fight, into casts by the player's
 * role. A main press goes through PressSkill, which takes its steps from a SkillButton
 * description, tests the state, prepares the role and calls the Play method, which ends in
 * TestReleaseSkill. Partner buttons take their own path through PressPartner and cast by way of
 * ClientBattleManager. Buttons whose skill aims cast on release, the others on touch. Auto fight
 * calls the Play methods directly for ordinary skills and so bypasses the press tests.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "combat/skill_step.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/passive_skill_rows.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "config/combat/skill_rows.h"
#include "config/core/text_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "scene/scene_mode.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/internal/record_cells.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using D = ClientEventDefine;

// The consume type of stamina in a skill's cost list.
constexpr int kStaminaConsume = 9;
// Movement input stays locked at least this many frames after a cast.
constexpr int kLeastLockFrames = 5;
// Both partner buttons share one rate limit, in real seconds.
constexpr double kPartnerPressGap = 0.3;
// A skill of this attack type may be cast while hurt, in a skill or dashing.
constexpr int kAttackTypeUnblockable = 8;
// The stunt and the bell skill share this slot, so code that must tell them apart cannot go by the
// slot.
constexpr int kStuntSlot = 4;
constexpr int kRollSlot = 5;
// The columns of "skill_genre_record" that the exemption from control reads.
constexpr int kPassiveKeyColumn = 4;
constexpr int kPassiveLevelColumn = 2;

// Without an event manager the event is dropped silently.
void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

Ref<RoleControlManager> TheControl() { return RoleControlManager::Instance(); }

Vector3 PositionOf(const Ref<RoleObject>& role) { return role ? role->Transform()->Position() : Vector3{}; }

}  // namespace

// How the press of one skill button differs from the others.
struct JoyStickPanel::SkillButton {
    enum Flag : unsigned {
        kOtherPlayerInfo = 1 << 0,   // drops the other player's information first
        kControlTest = 1 << 1,       // refused silently without control
        kHideStick = 1 << 2,         // hides the aim stick before casting
        kStickAim = 1 << 3,          // casts at the aim marker rather than at the unit
        kCancelTest = 1 << 4,        // refused while the aim drag lies in the cancel area
        kTurnToAim = 1 << 5,         // faces the aim point first when it aims
        kColliderMove = 1 << 6,      // starts the skill's collider movement
        kDeadTest = 1 << 7,          // refused silently while dead
        kSkipStateOnClick = 1 << 8,  // a skill marked for it casts with no state test
        kHideAfterCast = 1 << 9,     // gives the attack button its place back after a cast
    };
    // Index into mSkillIds, mIcons and mCDs.
    int slot;
    // The button number that TestReleaseSkill and PlayButtonEffect take. It is the slot plus one,
    // except for the bell skill.
    int number;
    unsigned flags;
    // Called once the press has passed. CastSlot does not use it, so the Play methods leave it
    // null.
    void (JoyStickPanel::*play)(Vector3, bool);
};

namespace {

using Pressing = JoyStickPanel::SkillButton;
constexpr unsigned kMain = Pressing::kOtherPlayerInfo | Pressing::kControlTest | Pressing::kHideStick |
                           Pressing::kStickAim | Pressing::kCancelTest | Pressing::kTurnToAim | Pressing::kColliderMove;
// These two have no aim flags and cast at the unit's own position, with no cancel area to test.
constexpr unsigned kGauge = Pressing::kOtherPlayerInfo | Pressing::kControlTest | Pressing::kColliderMove;

}  // namespace

void JoyStickPanel::OnSkill1() { PressSkill({0, 1, kMain, &JoyStickPanel::PlaySkill1}); }
void JoyStickPanel::OnSkill2() { PressSkill({1, 2, kMain, &JoyStickPanel::PlaySkill2}); }
void JoyStickPanel::OnSkill3() { PressSkill({2, 3, kMain, &JoyStickPanel::PlaySkill3}); }
// Button 4 is refused without control like the others, so that a press while control is away interrupts nothing.
void JoyStickPanel::OnSkill4() { PressSkill({3, 4, kMain, &JoyStickPanel::PlaySkill4}); }
void JoyStickPanel::OnSkill11() { PressSkill({10, 11, kGauge, &JoyStickPanel::PlaySkill11}); }
void JoyStickPanel::OnSkill12() { PressSkill({11, 12, kGauge, &JoyStickPanel::PlaySkill12}); }
void JoyStickPanel::OnSkill13() { PressSkill({12, 13, kMain, &JoyStickPanel::PlaySkill13}); }
// A skill marked with mUIClick bypasses the state test here, but TestReleaseSkill still wants
// control, a known skill and a role that is not flying.
void JoyStickPanel::OnSkill14() {
    PressSkill({13, 14, kMain | Pressing::kSkipStateOnClick | Pressing::kHideAfterCast, &JoyStickPanel::PlaySkill14});
}

// In a small fight the same button stands for the bell skill.
void JoyStickPanel::OnSkill5() {
    if (IsSmallFight()) {
        OnLingdangSkill1();
        return;
    }
    PressSkill({kStuntSlot, 5, Pressing::kControlTest | Pressing::kDeadTest, &JoyStickPanel::PlaySkill5});
}

// The bell skill aims like a main skill, but is pressed without the control and flying tests.
void JoyStickPanel::OnLingdangSkill1() {
    // There is no control test here, so the aim stick is hidden and the state tested even without
    // control; the cast itself is still refused in TestReleaseSkill.
    PressSkill({kStuntSlot, 4,
                Pressing::kHideStick | Pressing::kStickAim | Pressing::kCancelTest | Pressing::kTurnToAim,
                &JoyStickPanel::PlayLingdangSkill});
}

void JoyStickPanel::OnSkill6() {
    PressSkill({kRollSlot, 6, Pressing::kControlTest | Pressing::kDeadTest, &JoyStickPanel::PlaySkill6});
}

// Climbs two levels from the icon, through its mask to the root of the button. Null if any step is
// missing.
Ref<SceneTransform> JoyStickPanel::SlotRootTransform(int slot) const {
    const Ref<TouchButton> button = mIcons.Get(slot);
    const Ref<SceneTransform> mask = button ? button->Transform()->Parent() : nullptr;
    return mask ? mask->Parent() : nullptr;
}

// The common path of a button press. The first tests return silently; from the state test on, a
// refusal plays the default effect on the button instead. Only after all tests does it change the
// role, and the Play method comes after those changes.
void JoyStickPanel::PressSkill(const SkillButton& button) {
    const Ref<RoleObject> role = GetRole();
    // Stunt and bell are told apart by their Play method, because both use slot 4.
    const bool stunt = button.play == &JoyStickPanel::PlaySkill5;
    const bool roll = button.slot == kRollSlot;
    const bool bell = button.play == &JoyStickPanel::PlayLingdangSkill;
    if (button.flags & SkillButton::kOtherPlayerInfo) {
        if (const Ref<RoleControlManager> control = TheControl()) control->CheckOtherPlayerInfo();
    }
    if ((button.flags & SkillButton::kDeadTest) && (!role || role->IsDead())) return;
    if ((button.flags & SkillButton::kControlTest) && !mCanControl) return;
    if (!bell && CheckFlyState()) return;
    // The stick is hidden and the aim taken before the refusal tests, so a refused press does not
    // leave the aim stick open.
    if (button.flags & SkillButton::kHideStick) HideStickRange();
    Vector3 aim = PositionOf(role);
    if ((button.flags & SkillButton::kStickAim) && role) aim = role->SetSkillRangeStickOver();

    const int64_t skill = mSkillIds.Get(button.slot, 0);
    // The stunt and the roll take their skill from the role, the others from the slot.
    const Shared<SkillInfo> info = SkillData::GetSkillInfo(stunt  ? (role ? role->mStuntId : 0)
                                                           : roll ? (role ? role->mRollId : 0)
                                                                  : skill);
    // A skill marked for it skips the whole refusal test, the cancel area included.
    const bool clickThrough = (button.flags & SkillButton::kSkipStateOnClick) && info && info->mUIClick == 1;
    // The stunt shares the roll's charges; without one the state test, which may interrupt, is not made.
    bool refused = stunt && mSkill6Num < 1;
    // CheckSkillState can break off progress or cancel a running skill, so it is not called for a
    // press that is already refused or that needs no test.
    if (!refused && !clickThrough) refused = !CheckSkillState(button.slot);
    // An extra test for the roll: it may interrupt a skill, but not another roll, nor a role that
    // cannot move.
    if (roll && role && (role->CantMove() || (role->AnimatorComponent && role->AnimatorComponent->isRoll())))
        refused = true;
    if (!clickThrough && (button.flags & SkillButton::kCancelTest) && mIsCancelSkill) refused = true;
    if (refused) {
        PlayDefaultUIEffect(SlotRootTransform(button.slot));
        return;
    }
    // Only a skill with an aim range turns the role; for the others the aim point gives no
    // direction worth facing.
    if ((button.flags & SkillButton::kTurnToAim) && GetSkillRangeTypeBySlot(button.slot) > 0 && role)
        role->Turn2Target(aim);
    mOnKeyPress = true;
    if (role) {
        role->IsGathering = false;
        role->SetIsTransfer(false);
        // An unknown skill leaves the current auto fight wait as it is.
        if (info && role->AutoFightComponent) role->AutoFightComponent->SetWait(info->mAutoFightWait);
        if ((button.flags & SkillButton::kColliderMove) && role->SkillComponent)
            role->SkillComponent->StartColliderMove();
    }
    (this->*button.play)(aim, true);
    if ((button.flags & SkillButton::kHideAfterCast) && mBuffSkillType == 0) SetSkill14AndAttack(false);
    Raise(D::JoyStack_Start);
}

// Reads only the slot and the number. The button effect plays even when TestReleaseSkill returned
// without casting, for instance because it only opened the aim panel.
void JoyStickPanel::CastSlot(const SkillButton& button, Vector3 aim, bool cancelAutoPath) {
    TestReleaseSkill(mSkillIds.Get(button.slot, 0), button.number, aim, cancelAutoPath);
    PlayButtonEffect(button.number);
}

void JoyStickPanel::PlaySkill1(Vector3 aim, bool cancel) { CastSlot({0, 1, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill2(Vector3 aim, bool cancel) { CastSlot({1, 2, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill3(Vector3 aim, bool cancel) { CastSlot({2, 3, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill4(Vector3 aim, bool cancel) { CastSlot({3, 4, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill11(Vector3 aim, bool cancel) { CastSlot({10, 11, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill12(Vector3 aim, bool cancel) { CastSlot({11, 12, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill13(Vector3 aim, bool cancel) { CastSlot({12, 13, 0, nullptr}, aim, cancel); }
void JoyStickPanel::PlaySkill14(Vector3 aim, bool cancel) { CastSlot({13, 14, 0, nullptr}, aim, cancel); }

void JoyStickPanel::PlaySkill5(Vector3 aim, bool cancel) {
    const Ref<RoleObject> role = GetRole();
    TestReleaseSkill(role ? role->mStuntId : 0, 5, aim, cancel);
    PlayButtonEffect(5);
}

// The two directions are separate skills; which one is cast depends on the move stick at this
// moment.
void JoyStickPanel::PlaySkill6(Vector3 aim, bool cancel) {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    const Ref<RoleControlManager> control = TheControl();
    // Forward while the move stick is held, backward otherwise.
    TestReleaseSkill(control && control->mIsPress ? role->mRollId : role->mRollBackId, 6, aim, cancel);
    PlayButtonEffect(6);
}

void JoyStickPanel::PlayLingdangSkill(Vector3 aim, bool cancel) {
    TestReleaseSkill(mSkillIds.Get(kStuntSlot, 0), 4, aim, cancel);
    PlayLingdangEffect();
}

// Plays the button effect and casts nothing; the cast of a partner skill is made in PressPartner.
void JoyStickPanel::PlaySkill7() { PlayButtonEffect(7); }
void JoyStickPanel::PlaySkill8() { PlayButtonEffect(8); }

bool JoyStickPanel::CheckFlyState() const {
    const Ref<RoleObject> role = GetRole();
    return role && (role->mMoveType == GameDefine::MoveType::FLY || role->mMoveType == GameDefine::MoveType::HANG ||
                    role->isHandStand != 0);
}

// Tells whether the skill in a slot may be cast now. It is not a pure query: it can show tips,
// raise BreakProgress and end a running skill. The plain refusals therefore come first, and it
// should be called once per press, when the press is otherwise acceptable.
bool JoyStickPanel::CheckSkillState(int index) {
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject || role->CantUseSkill()) return false;
    if (index == kRollSlot && mSkill6Num < 1) return false;
    // An empty slot has id 0, and so does a partner slot that the scene has locked.
    if (mSkillIds.Get(index, 0) == 0) return false;
    if (!mCDs.Contains(index)) return false;
    const int64_t skill = GetSkillIdByIndex(index);
    if (HasCDObj(skill) && mCDDic.Get(skill)->InCD()) return false;
    if (!CheckStamina(skill)) return false;
    if (role->ChangeModelState) return false;
    const Ref<RoleControlManager> control = TheControl();
    if (control && control->StopSocialcontact()) return false;
    // Raised only after the tests above, so that a press during a cooldown does not disturb a
    // running progress. The tests below can still refuse after it.
    Raise(D::BreakProgress);
    if (control && !control->ClientControl()) return false;
    if (role->isCarryState() || role->CheckEmbraceStatus() || role->CheckBEmbraceStatus()) {
        Raise(D::LiftObjDontUseSkillEvent);
        return false;
    }
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // Without an animator there is no hurt, skill or dash state to object.
    if (!animator) return true;
    // The stunt returns here and never reaches the hurt test below: it may be cast while hurt, but
    // not during a skill or a dash.
    if (index == kStuntSlot) return !animator->isSkill() && !animator->isDash();
    // The roll may cut short a running skill whose current step allows it. If the step does not,
    // the roll falls through to the common test.
    if (index == kRollSlot && animator->isSkill()) {
        const Ref<EffectManager> effects = EffectManager::Instance();
        const Shared<ISkillStep> step = effects ? effects->GetRoleCurrentSkill() : nullptr;
        if (step && step->SkillCancel) {
            // Ends the movement of the skill being cancelled before the roll begins one of its
            // own.
            if (role->SkillComponent) role->SkillComponent->OnSkillMovementCompleteCallback();
            if (step->SkillCancelTotally) Raise(D::Skill_Cancel, Any::Of(role->Ident));
            return true;
        }
    }
    // In these states an ordinary skill is refused, and so is one without a data row; only the
    // unblockable attack type passes.
    if (animator->isHurt() || animator->isSkill() || animator->isDash()) {
        const Shared<SkillInfo> info = SkillData::GetSkillInfo(skill);
        return info && info->mAttackType == kAttackTypeUnblockable;
    }
    return true;
}

// Tests the stamina cost against two parallel lists, the consume types and their values. With
// types 1 and 9 and values "50" and "30", a stamina of 30 passes and 29 is refused with a tip. A
// skill without data or without a stamina entry passes.
bool JoyStickPanel::CheckStamina(int64_t skillId) {
    const Shared<SkillInfo> info = SkillData::GetSkillInfo(skillId);
    if (!info) return true;
    const Shared<List<int>> types = info->mConsumeType();
    const Shared<List<std::string>> values = info->mConsumeValue();
    if (!types || types->Count() == 0) return true;
    for (int i = 0; i < types->Count(); ++i) {
        // A stamina entry with no value at the same index sets no cost and is skipped.
        if ((*types)[i] != kStaminaConsume || !values || !values->HasIndex(i)) continue;
        const Shared<GameSceneObj> data = PlayerData();
        // A cost that is not a number counts as 0.
        const int need = TryParseInt((*values)[i]).value_or(0);
        if (data && data->QueryPropInt("Stamina") >= need) return true;
        Raise(D::TipsPanel_ShowTip, TextData::GetSystemText("sys_skill_0065"));
        return false;
    }
    return true;
}

// The last step before a cast. It locks the movement input, may cancel auto path, and then either
// opens the aim panel or releases the skill by its function type. It repeats the test for control
// because auto fight gets here without PressSkill.
void JoyStickPanel::TestReleaseSkill(int64_t skillId, int index, Vector3 aim, bool cancelAutoPath) {
    const Ref<RoleObject> role = GetRole();
    const Shared<SkillInfo> info = SkillData::GetSkillInfo(skillId);
    if (!role || !mCanControl || !info || (role->MoveComponent && role->MoveComponent->mIsFly)) return;
    mAllSkillCD = mAllSkillCDSkill;
    const Ref<RoleControlManager> control = TheControl();
    if (control) {
        if (info->mReleaseTurnRound) control->SkillRotateXZImmediately();
        control->mPrepareSkill = true;
        // A skill that asks for 3 frames still locks 5, and one that asks for 12 locks 12.
        control->SetUnControl(std::max<int>(info->mReleaseLockFrame, kLeastLockFrames));
    }
    if (cancelAutoPath) Raise(D::CancelAutoPath);
    // The panel's visibility is the state here: hidden, the press shows it and returns; shown, the
    // press goes on to the cast. Without a panel the skill is cast at once.
    if (info->mReleaseRange > 0 && mSkillJoy && !mSkillJoy->Object()->ActiveSelf()) {
        // The first press of such a skill only shows the drag-to-aim panel over its button.
        Ref<SceneTransform> over;
        // Numbers 1 to 6 map to slots 0 to 5. A number without a case here leaves the panel where
        // it last stood.
        if (index >= 1 && index <= 6) over = SlotRootTransform(index - 1);
        if (index == 7) over = mTSkill7;
        if (index == 8) over = mTSkill8;
        const Ref<RectTransform> rect = over ? over->Object()->GetComponent<RectTransform>() : nullptr;
        if (rect) mSkillJoy->SetAnchoredPosition(rect->AnchoredPosition());
        mSkillJoy->Object()->SetActive(true);
        return;
    }
    // This type is announced by an event that carries the skill id, while the normal type is
    // released through the role's component with its aim. Any other type ends here without a cast.
    if (info->mSkillFuncType == SkillFuncType_Specail2) {
        Raise(D::RoleSkill_ButtonUp, skillId);
    } else if (info->mSkillFuncType == SkillFuncType_Normal && role->SkillComponent) {
        role->SkillComponent->ReleaseSkill(skillId, aim);
    }
}

void JoyStickPanel::CheckReleaseSpecailSkill(int index) {
    if (!mCanControl) return;
    const int64_t skill = mSkillIds.Get(index, 0);
    const Shared<SkillInfo> info = SkillData::GetSkillInfo(skill);
    if (info && info->mSkillFuncType == SkillFuncType_Specail2) Raise(D::RoleSkill_ButtonUp, skill);
}

// Tells whether a skill may ignore control. With no passive skills in its chain the skill's own
// flag decides; otherwise one passive whose effects, at the level reached, include the
// "IgnoreControl" script is enough.
bool JoyStickPanel::GetSkillIgnoreControl(int64_t skillId) const {
    List<int64_t> chain;
    GetPassiveSkill(skillId, chain);
    if (chain.Count() == 0) {
        const Shared<SkillInfo> info = SkillData::GetSkillInfo(skillId);
        return info && info->mIgnoreControl;
    }
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> levels = data ? data->GetGameRecordByName("skill_genre_record") : nullptr;
    if (!levels) return false;
    // Two decimal digits at the end of the record's key: genre 2 with tricks 1 gives 21, and
    // passive 1234 is then looked up as 123421.
    const int64_t genreAndTrick = data->QueryPropInt("SkillGenre") * 10 + data->QueryPropInt("Tricks");
    for (const int64_t passive : chain) {
        int row = -1;
        for (int r = 0; r < levels->GetRowCount() && row < 0; ++r) {
            if (records::WholeCell(*levels, r, kPassiveKeyColumn) == passive * 100 + genreAndTrick) row = r;
        }
        const Shared<SkillInfoDataItem> item = SkillInfoData::GetSkillInfo(passive);
        // A passive without a row in the record has no level to compare, so it adds nothing and
        // the next one is tried.
        if (row < 0 || !item || item->PSEffectId.empty()) continue;
        const int64_t level = records::WholeCell(*levels, row, kPassiveLevelColumn);
        // Entries "least level,effect id", separated by ';'.
        for (const std::string& entry : Split(item->PSEffectId, ';', EmptyPieces::Drop)) {
            const List<std::string> parts = Split(entry, ',');
            // An unreadable least level becomes the largest int, which puts the entry out of
            // reach. At level 3, "1,501;5,502" leaves effect 501 to test and skips 502.
            if (parts.Count() < 2 || TryParseInt(parts[0]).value_or(INT32_MAX) > level) continue;
            const Shared<SkillPSEffect> effect = SkillData::GetSkillPSEffectInfo(TryParseInt64(parts[1]).value_or(0));
            if (effect && effect->Script == "IgnoreControl") return true;
        }
    }
    return false;
}

void JoyStickPanel::OnDown1() { CheckReleaseSpecailSkill(0); }
void JoyStickPanel::OnDown2() { CheckReleaseSpecailSkill(1); }
void JoyStickPanel::OnDown3() { CheckReleaseSpecailSkill(2); }
void JoyStickPanel::OnDown4() { CheckReleaseSpecailSkill(3); }

namespace {

// The aimed buttons: their slot and press.
struct AimedButton {
    int slot;
    void (JoyStickPanel::*press)();
};
// The macro below picks rows by position, not by slot: row 4 is slot 12 and row 5 is slot 13.
constexpr AimedButton kAimed[] = {{0, &JoyStickPanel::OnSkill1},   {1, &JoyStickPanel::OnSkill2},
                                  {2, &JoyStickPanel::OnSkill3},   {3, &JoyStickPanel::OnSkill4},
                                  {12, &JoyStickPanel::OnSkill13}, {13, &JoyStickPanel::OnSkill14}};

}  // namespace

// A button whose skill aims opens the aim stick and casts on release; any other casts as it goes down.
#define KAGE_AIMED_BUTTON(Number, Index)                                                               \
    void JoyStickPanel::OnDownSkill##Number(PointerEvent& event) {                                     \
        const AimedButton& button = kAimed[Index];                                                     \
        if (button.slot >= 12) {                                                                       \
            if (const Ref<RoleControlManager> control = TheControl()) control->CheckOtherPlayerInfo(); \
        }                                                                                              \
        if (GetSkillRangeTypeBySlot(button.slot) > 0) {                                                \
            if (button.slot < 12 || mSkillStickJoy) SetStickState(event, button.slot);                 \
            return;                                                                                    \
        }                                                                                              \
        mIsCancelSkill = false;                                                                        \
        (this->*button.press)();                                                                       \
    }                                                                                                  \
    void JoyStickPanel::OnUpEventSkill##Number() {                                                     \
        const AimedButton& button = kAimed[Index];                                                     \
        if (GetSkillRangeTypeBySlot(button.slot) > 0) (this->*button.press)();                         \
    }
// Down and up ask the same range question, so a press is made by one of them and not by both.
// Where the skill does not aim, the cancel flag is cleared first, as one left from an earlier drag
// would refuse the press.
KAGE_AIMED_BUTTON(1, 0)
KAGE_AIMED_BUTTON(2, 1)
KAGE_AIMED_BUTTON(3, 2)
KAGE_AIMED_BUTTON(4, 3)
KAGE_AIMED_BUTTON(13, 4)
KAGE_AIMED_BUTTON(14, 5)
#undef KAGE_AIMED_BUTTON

void JoyStickPanel::OnDownSkill7(PointerEvent& event) {
    const Ref<RoleObject> role = GetRole();
    // A banned partner does not even open its aim stick, and neither does a role in a handstand.
    if (mBanPartner1 || (role && role->isHandStand != 0)) return;
    if (const Ref<RoleControlManager> control = TheControl()) control->CheckOtherPlayerInfo();
    if (GetPartnerRangeType(mFormatSkillId1) < 1) {
        // PressPartner refuses while this flag is set, and without a drag nothing else here would
        // clear it.
        mIsCancelSkill = false;
        OnUpSkill7();
        return;
    }
    OpenPartnerStick(event, 7);
}

void JoyStickPanel::OnDownSkill8(PointerEvent& event) {
    const Ref<RoleObject> role = GetRole();
    if (mBanPartner2 || (role && role->isHandStand != 0)) return;
    if (const Ref<RoleControlManager> control = TheControl()) control->CheckOtherPlayerInfo();
    if (GetPartnerRangeType(mFormatSkillId2) < 1) {
        mIsCancelSkill = false;
        OnUpSkill8();
        return;
    }
    OpenPartnerStick(event, 8);
}

// A skill without a range was already cast on touch, so its release must do nothing.
void JoyStickPanel::OnUpEventSkill7() {
    if (GetPartnerRangeType(mFormatSkillId1) > 0) OnUpSkill7();
}

void JoyStickPanel::OnUpEventSkill8() {
    if (GetPartnerRangeType(mFormatSkillId2) > 0) OnUpSkill8();
}

void JoyStickPanel::OnUpSkill7() { PressPartner(7); }
void JoyStickPanel::OnUpSkill8() { PressPartner(8); }

// Casts a partner skill, number 7 or 8. The order matters: the stick is hidden even if the press
// is then dropped, and the rate limit comes before the state test, so that quick repeated taps do
// not run its side effects. Auto fight comes through here as well.
void JoyStickPanel::PressPartner(int number) {
    const bool first = number == 7;
    if (first ? mBanPartner1 : mBanPartner2) return;
    const int64_t skill = first ? mFormatSkillId1 : mFormatSkillId2;
    const Ref<RoleObject> role = GetRole();
    // Stays at its default value for a skill without a range; the role's position is not used
    // here.
    Vector3 aim;
    if (GetPartnerRangeType(skill) > 0) {
        HideStickRange();
        if (role) aim = role->SetSkillRangeStickOver();
    }
    const double now = Time::RealNow();
    // A negative time means that no partner was pressed yet. After a press at 10.0 seconds, one at
    // 10.2 is dropped on either button and one at 10.4 goes on.
    if (mLastPartnerSkillTime >= 0 && now - mLastPartnerSkillTime < kPartnerPressGap) return;
    // Stored before the remaining tests, so a press that they refuse also starts the gap.
    mLastPartnerSkillTime = now;
    if (!mCanControl) return;
    const Ref<SceneTransform> root = first ? mTSkill7 : mTSkill8;
    if (!CheckSkillState(first ? 6 : 7) || mIsCancelSkill || !role ||
        (role->MoveComponent && role->MoveComponent->mIsFly)) {
        PlayDefaultUIEffect(root);
        return;
    }
    Raise(D::BreakAutoPath);
    // The role is stopped before the cast, so that automatic movement does not carry on into the
    // skill.
    role->StopAutoMove(false, true);
    mOnKeyPress = true;
    role->IsGathering = false;
    role->SetIsTransfer(false);
    // Each partner button waits as long as its own partner skill asks.
    if (const Shared<SkillInfo> info = SkillData::GetSkillInfo(skill); info && role->AutoFightComponent)
        role->AutoFightComponent->SetWait(info->mAutoFightWait);
    if (role->SkillComponent) role->SkillComponent->StartColliderMove();
    first ? PlaySkill7() : PlaySkill8();
    // SetPartnerSkillData starts this effect for the first partner only, so only the first button
    // removes it.
    if (first) DestroyPartnerSkillEffect();
    mSelectSkill = number;
    mLastFormatSkillTime = now;
    Raise(D::JoyStack_Start);
    if (const Shared<ClientBattleManager> battle = ClientBattleManager::Instance())
        battle->ReleaseSkillWithParams(role, aim, skill, ObjID{});
}

void JoyStickPanel::OnSkill8() {
    if (!mCanControl || CheckFlyState()) return;
    const Ref<RoleObject> role = GetRole();
    if (!CheckSkillState(7) || !role) {
        PlayDefaultUIEffect(mTSkill8);
        return;
    }
    mOnKeyPress = true;
    role->IsGathering = false;
    role->SetIsTransfer(false);
    if (const Shared<SkillInfo> info = SkillData::GetSkillInfo(mFormatSkillId2); info && role->AutoFightComponent)
        role->AutoFightComponent->SetWait(info->mAutoFightWait);
    PlaySkill8();
    mSelectSkill = 8;
    mLastFormatSkillTime = Time::RealNow();
    Raise(D::JoyStack_Start);
}

// Casts what auto fight asks for: -1 is the normal attack, 0 to 5 are the slots of the first six
// buttons, 6 and 7 the partners, 10 and 11 the two gauge skills. Other numbers, and arguments that
// are not an int, do nothing. The Play methods get false, so auto path is not cancelled.
void JoyStickPanel::OnAutoFightSkill(const Any& argument) {
    const std::optional<int> read = argument.TryAs<int>();
    if (!read) return;
    const int index = *read;
    // The normal attack has no slot whose cooldown could be tested.
    if (index != -1 && CheckSkillInCD(index)) return;
    const Ref<RoleObject> role = GetRole();
    const Vector3 aim = PositionOf(role);
    using Play = void (JoyStickPanel::*)(Vector3, bool);
    // Indexed by the requested slot, so the order must match slots 0 to 5.
    static constexpr Play kSlots[] = {&JoyStickPanel::PlaySkill1, &JoyStickPanel::PlaySkill2,
                                      &JoyStickPanel::PlaySkill3, &JoyStickPanel::PlaySkill4,
                                      &JoyStickPanel::PlaySkill5, &JoyStickPanel::PlaySkill6};
    if (index == -1) {
        const Ref<AnimatorComponent> animator = role ? role->AnimatorComponent : nullptr;
        const bool attacking = animator && (animator->isAttack1() || animator->isAttack2() || animator->isAttack3());
        // An arrow role attacks at once even in mid-attack. For the others a running attack is not
        // interrupted; the flag records the request instead.
        if ((role && role->mIsArrow) || !attacking) {
            PlayAttack({}, false);
        } else {
            mAutoFightAttack = true;
        }
    } else if (index >= 0 && index <= 5) {
        (this->*kSlots[index])(aim, false);
    } else if (index == 6) {
        // The partners go through the full press, with its ban, rate limit and state test.
        OnUpSkill7();
    } else if (index == 7) {
        OnUpSkill8();
    } else if (index == 10) {
        PlaySkill11(aim, false);
    } else if (index == 11) {
        PlaySkill12(aim, false);
    }
}

}  // namespace kage
