/*
 * Turns presses on the attack, throw and jump buttons into actions of the role. Attack and throw
 * share one scheme: a skill whose range type is below 1 fires on the press, while one above 0
 * opens the aiming stick on the press and fires on release. Both give up when mIsCancelSkill is
 * set. An attack passes a chain of state checks, then goes through PlayAttack to the role's skill
 * component or, for a carrier, to the skill release path. A flagged auto-fight attack joins at
 * PlayAttack, past those checks. A jump has its own checks and is priced in stamina before the
 * mover starts it.
 */
#include "camera/camera_manager.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;

// Game seconds between two carrying tips from a held attack button.
constexpr double kCarryTipGap = 1;
constexpr std::string_view kMedicinePanel = "MedicinePanel";
// Unscaled seconds within which a second jump press is ignored.
constexpr double kJumpGap = 0.4;
// The throw is the twelfth kind of the global event message.
constexpr int kThrowEvent = 12;
constexpr int kThrowLockFrames = 5;

// With no event manager the event is dropped, so callers need no check of their own.
void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

Ref<RoleControlManager> TheControl() { return RoleControlManager::Instance(); }

// Carrying something in the hands, or holding another player, keeps the hands from fighting.
bool HandsFull(const Ref<RoleObject>& role) {
    // Carrying stops counting once isLiftState or isLinkHideStatus is set, which lets the attack
    // go on; the two embrace checks have no such exception. OnJump makes its own, stricter test,
    // where carrying blocks in every case.
    return (role->isCarryState() && !role->isLiftState && !role->isLinkHideStatus) || role->CheckEmbraceStatus() ||
           role->CheckBEmbraceStatus();
}

}  // namespace

// The cancel flag is cleared here because OnAttack gives up while it is set, and a skill fired at
// once has no aiming that could clear it. The -1 marks the stick as opened by the attack button;
// the throw button passes -2.
void JoyStickPanel::OnDownAttack(PointerEvent& event) {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    if (GetSkillRangeType(role->mAttackId) < 1) {
        mIsCancelSkill = false;
        OnAttack();
        return;
    }
    SetStickState(event, -1);
}

// Skills that need aiming are left alone here, so that only the release fires them.
void JoyStickPanel::OnPressAttack() {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    if (const Ref<RoleControlManager> control = TheControl()) control->CheckOtherPlayerInfo();
    if (GetSkillRangeType(role->mAttackId) < 1) OnAttack();
}

// Complements OnDownAttack: range types are whole numbers, so "below 1" and "above 0" never both
// hold, and one press does not fire the same skill on both press and release.
void JoyStickPanel::OnUpEventAttack() {
    const Ref<RoleObject> role = GetRole();
    if (role && GetSkillRangeType(role->mAttackId) > 0) OnAttack();
}

void JoyStickPanel::OnAttackUp() {
    mAtkUpIndex = 0;
    mOnKeyPress = false;
}

void JoyStickPanel::OnAttack() {
    if (!mCanControl || CheckFlyState()) return;
    // Closing the range display and reading the aim come before the cancel check, so a cancelled
    // press goes through them as well.
    HideStickRange();
    const Ref<RoleObject> role = GetRole();
    const Vector3 aim = role ? role->SetSkillRangeStickOver() : Vector3{};
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (mIsCancelSkill || (camera && camera->IsCameraAnimation()) || !role) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (!animator || !role->AutoFightComponent) return;
    // A role with SelfVisible off gets past this line only in a carry state, and then past
    // HandsFull only with isLiftState or isLinkHideStatus set.
    if (!role->isCarryState() && !role->SelfVisible) return;
    if (animator->isJump() || animator->isJumpEnd() || animator->isHurt() || animator->isSkill() || animator->isDash())
        return;
    if (HandsFull(role)) {
        // The attack is dropped on each try, but the tip is limited by GetAttackPressTime, since a
        // held button comes here again and again.
        if (GetAttackPressTime()) Raise(D::LiftObjDontUseSkillEvent);
        return;
    }
    const Ref<RoleControlManager> control = TheControl();
    // Without a control manager its checks count as passed.
    if (role->mSitDownState || role->ChangeModelState || (control && !control->ClientControl())) return;
    if (control && control->StopSocialcontact()) return;
    // Raised before CantUseSkill is asked, so an attack refused there has already broken off the
    // progress.
    Raise(D::BreakProgress);
    if (role->CantUseSkill()) return;
    if (GetSkillRangeType(role->mAttackId) > 0) role->Turn2Target(aim);
    role->IsGathering = false;
    role->SetIsTransfer(false);
    mOnKeyPress = true;
    role->mAtkPress = true;
    mAtkUpIndex = 0;
    role->AutoFightComponent->SetWait(GameData::AttackAutoFightWait());
    if (role->SkillComponent) role->SkillComponent->StartColliderMove();
    animator->OnSocialActionEnd();
    PlayAttack(aim, true);
    // Cleared only after PlayAttack, and left alone while the control manager reports mIsPress.
    if (!control || !control->mIsPress) role->mDisableLockIndex = 0;
    Raise(D::JoyStack_Start);
}

// Tells whether the carrying tip may be shown, and records the time only when it may. With a tip
// at 10.0, tries at 10.6 and 11.0 are refused, and one at 11.2 passes because it is measured from
// 10.0. A negative stamp means no tip yet.
bool JoyStickPanel::GetAttackPressTime() {
    const double now = Time::Now();
    if (mLastPressAttackTime >= 0 && now - mLastPressAttackTime <= kCarryTipGap) return false;
    mLastPressAttackTime = now;
    return true;
}

void JoyStickPanel::PlayAttack(Vector3 aim, bool cancelAutoPath) {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    // A carrier attacks through the unit it is linked to. Without that unit or its animator
    // nothing happens, not even the button effect; while that unit is already in a carrier attack,
    // no skill is released but the effect still plays.
    if (role->mIsCarrier) {
        const Shared<LinkNpcManager> link = role->GetTargetLinkObj(role->Ident);
        const Ref<IUnitObject> carrier = link ? link->self() : nullptr;
        if (!carrier || !carrier->AnimatorComponent) return;
        if (!carrier->AnimatorComponent->isCarrierAttack()) TestReleaseSkill(role->mAttackId, 0, aim, cancelAutoPath);
    } else {
        TestReleaseAttack(role->mAttackId, cancelAutoPath);
    }
    PlayAttackEffect();
}

void JoyStickPanel::TestReleaseAttack(int64_t skillId, bool cancelAutoPath) {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // The arrow command is set before ReleaseAttack is called, and only from normal idle or
    // running.
    if (role->mIsArrow && !role->ChangeResource && animator && (animator->isNormalIdle() || animator->isRun()) &&
        role->SkillComponent)
        role->SkillComponent->ArrowAttackCommand = true;
    if (cancelAutoPath) Raise(D::CancelAutoPath);
    if (role->SkillComponent) role->SkillComponent->ReleaseAttack(skillId);
}

void JoyStickPanel::OnAutoFightAttackCheck(const Any&) {
    if (!mAutoFightAttack) return;
    // Cleared before the attack, so one flag yields one attack. Passing false keeps the auto path
    // going, where a button press cancels it.
    mAutoFightAttack = false;
    PlayAttack({}, false);
}

void JoyStickPanel::OnJump(Ref<SceneObject>, bool down) {
    if (!mCanControl || !down || CheckFlyState()) return;
    const double now = Time::UnscaledNow();
    if (mJumpExecuteInterval >= 0 && now - mJumpExecuteInterval <= kJumpGap) return;
    // Stamped before the role is examined, so a refused jump also starts the gap, while an ignored
    // press does not renew it. After a refused press at 5.0, one at 5.3 is ignored and one at 5.5
    // is considered.
    mJumpExecuteInterval = now;
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->AutoFightComponent) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (!animator || animator->isHurt() || animator->isSkill() || (role->mIsArrow && animator->isRunAttack()) ||
        animator->isDash())
        return;
    if (role->isCarryState() || role->CheckEmbraceStatus() || role->CheckBEmbraceStatus()) {
        Raise(D::LiftObjDontUseSkillEvent);
        return;
    }
    const Ref<RoleControlManager> control = TheControl();
    if ((control && !control->ClientControl()) || role->CantMove() || role->ChangeModelState) return;
    if (control && control->StopSocialcontact()) return;
    // From here on the interruptions take effect before stamina is checked: a jump refused for
    // lack of stamina has still ended gathering and the auto path.
    Raise(D::BreakProgress);
    animator->OnSocialActionEnd();
    role->IsGathering = false;
    role->SetIsTransfer(false);
    role->StopAutoMove(true, false);
    Raise(D::BreakAutoPath);

    const Shared<GameSceneObj> data = role->DataObject;
    if (!data) return;
    const int stamina = data->QueryPropInt("Stamina");
    const bool fighting = data->QueryPropInt("LogicState") == GameDefine::LS_FIGHTING;
    // The prices depend on whether the role is fighting, and are stored even if the jump is then
    // refused.
    applyStaminaJump = fighting ? StaminaFightJump : StaminaJump;
    applyStaminaJumpTwo = fighting ? StaminaFightJumpTwo : StaminaJumpTwo;
    const Ref<MoveComponent> mover = role->MoveComponent;
    const auto step = mover ? mover->mIsJump : ClientConstDefine::STEP_0;
    // STEP_0 is charged the first price and STEP_1 the second; other steps have no stamina test
    // here. Stamina equal to the price is enough. A role without a mover is treated as STEP_0.
    if ((step == ClientConstDefine::STEP_0 && stamina < applyStaminaJump) ||
        (step == ClientConstDefine::STEP_1 && stamina < applyStaminaJumpTwo)) {
        Raise(D::TipsPanel_ShowTip, TextData::GetSystemText("sys_skill_0065"));
        return;
    }
    if (data->QueryPropInt("CantJump") == 0 && data->QueryPropInt("CantJumpAdd") == 0 && mover) mover->StartJump();
    PlayJumpEffect();
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->StopCameraAnim();
}

void JoyStickPanel::OnDownThrowBtn(PointerEvent& event) {
    if (GetSkillRangeType(mSpecialSkillId) < 1) {
        mIsCancelSkill = false;
        OnThrow();
        return;
    }
    SetStickState(event, -2);
}

void JoyStickPanel::OnUpEventThrowBtn() {
    if (GetSkillRangeType(mSpecialSkillId) > 0) OnThrow();
}

// Releases the special skill and then puts the attack button back. A cancelled throw returns
// before the buttons are swapped, so the throw stays available.
void JoyStickPanel::OnThrow() {
    HideStickRange();
    const Ref<RoleObject> role = GetRole();
    const Vector3 aim = role ? role->SetSkillRangeStickOver() : Vector3{};
    const int rangeType = role ? GetSkillRangeType(mSpecialSkillId) : 0;
    if (mIsCancelSkill || !role || !role->DataObject) return;
    if (mThrowBtn) mThrowBtn->Object()->SetActive(false);
    if (mAttack) mAttack->Object()->SetActive(true);
    if (rangeType > 0) role->Turn2Target(aim);
    Raise(D::ThrowObj);
    if (const Ref<RoleControlManager> control = TheControl()) control->SetUnControl(kThrowLockFrames);
    role->Stop();
    // Without a range the skill component releases the skill; with one, the battle manager does,
    // given the aim and a default target id.
    if (rangeType < 1) {
        if (role->SkillComponent) role->SkillComponent->ReleaseSkill(mSpecialSkillId, aim);
    } else if (const Shared<ClientBattleManager> battle = ClientBattleManager::Instance()) {
        battle->ReleaseSkillWithParams(role, aim, mSpecialSkillId, ObjID{});
    }
    if (role->isLiftState || role->isLinkHideStatus) {
        const float yaw = role->Transform()->EulerAngles().y * kDegreesToServerRadians;
        // The carried object and the facing are sent while the lift flags still stand; clearing
        // them afterwards keeps a second throw from sending the message again.
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GLOBAL_EVENT_NPC, kThrowEvent,
                                role->DataObject->QueryPropObject("CarryObject"), yaw);
        role->isLiftState = false;
        role->isLinkHideStatus = false;
    }
    // Comes last because both release paths above still read mSpecialSkillId.
    SetSpecialSkill(false, SpecialSkillType::None, 0);
}

// The two buttons are shown in turn, never together through this method. The special effect is
// freed whenever skill 14 gives way to the attack button.
void JoyStickPanel::SetSkill14AndAttack(bool showSkill14) {
    if (!showSkill14) FreeSpecialEffect();
    GameTools::SetActiveBetter(mTSkill14 ? mTSkill14->Object() : nullptr, showSkill14);
    GameTools::SetActiveBetter(mAttack ? mAttack->Object() : nullptr, !showSkill14);
}

void JoyStickPanel::OnClickPress1(Ref<SceneObject>, bool) { OpenMedicinePanel(1); }
void JoyStickPanel::OnClickPress2(Ref<SceneObject>, bool) { OpenMedicinePanel(2); }

void JoyStickPanel::OpenMedicinePanel(int side) {
    // A world without the choice of medicine leaves the press to the tap, which says why there is none.
    if (!UIPanelData::GetUIPanel(kMedicinePanel)) return;
    // The side is stored before the view is created, so that it is already there when the panel
    // opens.
    IView::SetUIData(kMedicinePanel, side);
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(kMedicinePanel, true);
}

}  // namespace kage
