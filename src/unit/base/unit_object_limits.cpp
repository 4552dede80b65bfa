// The server's limits on moving and acting, the move types of climbing and the handstand, and hanging head down.
#include <string>

#include "combat/skill_component.h"
#include "config/core/text_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/move/fly_component.h"
#include "unit/player/role_control_manager.h"

namespace kage {

namespace {

using Rules = UnitMotionRules;

// The climb-off lines are "UI_downtree_talk001" to "UI_downtree_talk003", shown for 3 seconds.
constexpr std::string_view kClimbTalk = "UI_downtree_talk00";
constexpr int kClimbTalks = 3;
constexpr float kClimbTalkSeconds = 3;

bool Limited(const Shared<GameSceneObj>& data, std::string_view base, std::string_view add) {
    return !data || Rules::Limited(data->QueryPropInt(base), data->QueryPropInt(add));
}

}  // namespace

bool IUnitObject::CantMove() { return Limited(DataObject, "CantMove", "CantMoveAdd"); }

bool IUnitObject::CanBeMove() { return Limited(DataObject, "CanBeMove", "CanBeMoveAdd"); }

bool IUnitObject::CantRotate() { return Limited(DataObject, "CantRotate", "CantRotateAdd"); }

bool IUnitObject::CantUseSkill() { return Limited(DataObject, "CantUseSkill", "CantUseSkillAdd"); }

bool IUnitObject::CantUseItem() { return Limited(DataObject, "CantUseItem", "CantUseItemAdd"); }

bool IUnitObject::CantMoveSpeed() {
    return !DataObject ||
           Rules::NoRunSpeed(DataObject->QueryPropFloat("RunSpeed"), DataObject->QueryPropFloat("RunSpeedAdd"));
}

void IUnitObject::OnCantMove(Shared<GameSceneObj> /*sceneObj*/) { CheckCantMove(); }

void IUnitObject::OnCantMoveAdd(Shared<GameSceneObj> /*sceneObj*/) { CheckCantMove(); }

void IUnitObject::CheckCantMove() {
    const bool cant = CantMove();
    if (cant && AnimatorComponent && FSMComponent && !FSMComponent->InState("FSMSTATE_SKILL") &&
        FSMComponent->InState("FSMSTATE_RUN") && !IsDead()) {
        AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
    }
    if (UnitKinds::IsRole(*this)) {
        if (cant) {
            if (IsFindingPath()) StopAutoMove(true, true);
            if (SkillComponent) SkillComponent->OnSkillMovementCompleteCallback();
        } else {
            if (IsDead()) {
                Stop();
                if (AnimatorComponent)
                    AnimatorComponent->ForcePlayAction(std::string(ActionDefine::GetHitGroundLay), true, false, 0);
            }
            if (const auto control = RoleControlManager::Instance()) control->mPassiveMove = false;
        }
    } else if (UnitKinds::IsNpc(*this) && cant && IsMoving()) {
        Stop();
    }
    if (cant && mMoveType == GameDefine::MoveType::FLY && FlyComponent) FlyComponent->StopFly();
}

void IUnitObject::OnChangeMoveType(Shared<GameSceneObj> /*sceneObj*/) {
    if (DataObject) mSMoveType = DataObject->QueryPropInt("MoveType");
}

bool IUnitObject::IsClimbing() { return Rules::IsClimbing(mSMoveType); }

bool IUnitObject::QuickGetCompClimbing() {
    OnChangeMoveType(DataObject);
    return IsClimbing();
}

bool IUnitObject::IsClimbOff() { return Rules::IsClimbOff(mSMoveType); }

bool IUnitObject::IsClimbingOff() { return Rules::IsClimbingOff(mSMoveType, mMoveType); }

void IUnitObject::IsHandStand() {
    if (mSMoveType == ClientConstDefine::MMODE_MOTION_HANDSTAND_FOLLOW && AnimatorComponent)
        AnimatorComponent->ToHandstand();
}

// The hang turns the model head down, not the holder it hangs under (AnimatorComponent::SetHangingRoll). A point under
// the model is mirrored, so that the turn puts it back above the unit; one on the holder, which stays upright, is
// already there and keeps its height. Mirrored whole, the plate's point would stand a body's length over the feet at
// the branch, with the hanging body below them: it stands over them only as far as over a standing head.
void IUnitObject::SetHangStatus(bool val) {
    const Ref<SceneTransform> model = ModelObject ? ModelObject->Transform() : nullptr;
    const bool onlyTheModelTurns = model && model != Transform();
    for (const Ref<SceneTransform>& point : {LookAtPoint, HeadPoint}) {
        if (!point || (onlyTheModelTurns && !point->IsChildOf(model))) continue;
        Vector3 local = point->LocalPosition();
        const bool overTheFeet = onlyTheModelTurns && point == HeadPoint && HeadPointLocalPos.y > 0;
        local.y =
            overTheFeet ? Rules::TurnedHangPointHeight(HeadPointLocalPos.y, val) : Rules::HangPointHeight(local.y, val);
        point->SetLocalPosition(local);
    }
    if (HudComponent) HudComponent->SetHangState(val);
}

void IUnitObject::ShowRandomClimbTalk() {
    Random::Seed(static_cast<uint32_t>(Time::RealNow()));
    const int line = Random::Range(1, kClimbTalks + 1);
    ShowSpeakUI(true, TextData::GetText(std::string(kClimbTalk) + std::to_string(line)), kClimbTalkSeconds);
}

}  // namespace kage
