// Where the local player's casts start: the attack button (bow, combo or dash), a released skill by its step type,
// the combo list and the steering lock of the current action.
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_data.h"
#include "config/core/game_data.h"
#include "engine/core/time.h"
#include "scene/story_play_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// How far a melee attack reaches; a lock target beyond it, within the dash distance, draws a dash.
constexpr float kMeleeReach = 3.1f;
// Frames of player input that a dash swallows.
constexpr int kDashUncontrolFrames = 6;
// The release of this attack type leaves a running skill movement alone.
constexpr int kAttackTypeKeepsMovement = 8;

// A missing story manager counts as no story playing, so callers need no null test of their own.
bool PlayingStory() {
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    return story && story->PlayCGing;
}

// Gives null both for an empty unit and for a unit that is no role, so every caller has to test
// the result before using it.
RoleObject* AsRole(const Ref<IUnitObject>& unit) { return dynamic_cast<RoleObject*>(unit.Get()); }

}  // namespace

// Guards the attack button, then routes it. A dash, a running skill, death or a story refuses the
// press, but a running attack does not, so the next press of a combo still gets through to the bow
// or CheckDash branch.
void SkillComponent::ReleaseAttack(int64_t skillId) {
    if (!UnitObject) return;
    const Ref<AnimatorComponent> animator = UnitObject->AnimatorComponent;
    if (!animator || animator->isDash() || animator->isSkill() || UnitObject->IsDead() || PlayingStory()) return;
    if (!SkillData::GetSkillInfo(skillId)) {
        Log::Error("SkillInfo is null! {}", skillId);
        return;
    }
    // The combo list is filled before anything plays, since the clip events look up their skill in
    // it by step. CheckTarget likewise runs ahead of CheckDash, which reads the role's lock
    // target.
    CheckAttackList();
    IsReleaseSkill = true;
    CheckTarget();
    // A bow only starts a clip here and returns, so it neither dashes nor reaches ReleaseAttack of
    // the battle manager from this method. A bow unit with ChangeResource set goes on to the melee
    // path.
    if (UnitObject->mIsArrow && !UnitObject->ChangeResource) {
        // The waiting bow attack fires as the unit reaches idle; the shot's own clip event sends it.
        if (animator->isNormalIdle()) {
            animator->ForcePlayAction(std::string(ActionDefine::Idle));
        } else {
            animator->PlayAction(ActionDefine::Attack, 0);
        }
        return;
    }
    CheckDash(skillId);
}

// The index counts from 0 while clip events count steps from 1, so step 1 reads index 0. An index
// outside the list gives -1, which the events take as "no such step".
int64_t SkillComponent::GetAttackSkillByIndex(int index) const {
    return mAttack.mAttackList.HasIndex(index) ? mAttack.mAttackList[index] : -1;
}

// Builds the combo as consecutive ids: an mAttackId of 100 with an mAttackStep of 3 gives 100, 101
// and 102. A list that already has entries is kept, so a changed mAttackId shows up only after the
// list has been emptied.
void SkillComponent::CheckAttackList() {
    const RoleObject* role = AsRole(UnitObject);
    if (!role || !mAttack.mAttackList.IsEmpty()) return;
    for (int step = 0; step < mAttack.mAttackStep; ++step) mAttack.mAttackList.Add(role->mAttackId + step);
}

void SkillComponent::CheckTarget() {
    if (RoleObject* role = AsRole(UnitObject)) role->CheckHurtTarget();
}

// Decides between a dash and a plain melee attack. Most conditions that rule out the dash fall
// back to melee; a missing hit shape or a dash already running ends the call with neither.
void SkillComponent::CheckDash(int64_t skillId) {
    RoleObject* role = AsRole(UnitObject);
    if (!role) return;
    const Ref<AnimatorComponent> animator = UnitObject->AnimatorComponent;
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
    const auto melee = [&] {
        CheckTurn2Target(skillId);
        ClientBattleManager::Instance()->ReleaseAttack(UnitObject, skillId, 0);
    };
    // Only the first skill of the combo can open with a dash, and only from outside an attack, so
    // later combo steps never turn into one.
    const bool mayDash = row && skillId == role->mAttackId && row->mSkillStepType == SkillStepType::Attack_Melee &&
                         role->mDashId != 0 && animator && !animator->isAttack();
    if (!mayDash) return melee();
    // Has to come before InDashCD and the distance test, because it loads the cooldown and the
    // reach they compare with.
    InitDash();
    if (InDashCD()) return melee();
    const Shared<List<std::string>> rangeIds = row->GetRangeIds();
    const std::string rangeText = rangeIds && !rangeIds->IsEmpty() ? (*rangeIds)[0] : std::string();
    if (!SkillData::GetSkillRangeInfo(IntOr(rangeText))) {
        // Kept: a missing hit shape holds back the attack and the dash alike.
        Log::Error("skillRange is null:{}", rangeText);
        return;
    }
    const Ref<IUnitObject> target = role->mLockTarget;
    if (!target) return melee();
    const float distance = Vector3::Distance(UnitObject->Position(), target->Position());
    // With an mDashMaxDistance of 5 the dash covers targets beyond 3.1 and up to 8.1: a target at
    // 2 gets a melee attack, one at 6 a dash, one at 9 a melee attack again. The finite test comes
    // first because a NaN would fail both comparisons and slip through to the dash.
    if (!std::isfinite(distance) || distance > mAttack.mDashMaxDistance + kMeleeReach || distance <= kMeleeReach) {
        return melee();
    }
    if (animator->isAttack() || animator->isDash()) return;
    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    // While the control is pressed the player's own facing is kept; without a control manager the
    // unit still turns.
    if (!control || !control->mIsPress) UnitObject->Turn2Target(target);
    if (control) control->SetUnControl(kDashUncontrolFrames);
    animator->ForcePlayAction(std::string(ActionDefine::Dash));
    ClientBattleManager::Instance()->ReleaseDash(UnitObject, role->mDashId, target->Position(), target->Ident);
    // Stamped only once the dash has gone out, so a fall back to melee does not start the
    // cooldown.
    mAttack.mDashLastTime = Time::RealNow();
}

// The flag is set before the tables are read, so a missing DashMaxDistance is looked up once and
// the members then keep the values they had. A unit that is not the local role leaves the flag
// unset.
void SkillComponent::InitDash() {
    if (!IsLocalRole() || mAttack.mDashInited) return;
    mAttack.mDashInited = true;
    const std::optional<std::string> distance = GameData::GetGameData("DashMaxDistance");
    if (!distance || distance->empty()) return;
    mAttack.mDashMaxDistance = FloatOr(*distance);
    mAttack.mDashCD = FloatOr(GameData::GetGameData("DashCD").value_or(""));
    // A distance that is no finite number never dashes.
    if (!std::isfinite(mAttack.mDashMaxDistance)) mAttack.mDashMaxDistance = 0;
    // An infinite cooldown would keep InDashCD true for good, so a value that is not finite counts
    // as no cooldown.
    if (!std::isfinite(mAttack.mDashCD)) mAttack.mDashCD = 0;
}

bool SkillComponent::InDashCD() const { return Time::RealNow() - mAttack.mDashLastTime < mAttack.mDashCD; }

// Auto fight turns the unit even when the skill has no row or its row does not ask for a turn.
void SkillComponent::CheckTurn2Target(int64_t skillId) {
    const RoleObject* role = AsRole(UnitObject);
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
    if (!role || !role->mLockTarget) return;
    if ((row && row->mTurn2Target) || UnitObject->AutoFight()) UnitObject->Turn2Target(role->mLockTarget);
}

void SkillComponent::ReleaseSkill(int64_t skillId, Vector3 vec) {
    if (PlayingStory() || !UnitObject) return;
    // Set before the row is looked up, so an unknown id stays in SkillId; SkillControlState then
    // finds no row and returns true.
    SkillId = skillId;
    IsReleaseSkill = true;
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
    if (!row) {
        Log::Error("ReleaseSkill null:{}", skillId);
        return;
    }
    // Ends a lunge or step back of the previous cast before the new one starts; otherwise its
    // remaining frames would run on into this skill.
    if (row->mAttackType != kAttackTypeKeepsMovement) OnSkillMovementCompleteCallback();
    ClientBattleManager& battle = *ClientBattleManager::Instance();
    const std::string_view type = row->mSkillStepType;
    // Rolls and the stunt go out with the given vector and without a turn; only the last branch
    // may face the lock target first.
    if (type == SkillStepType::Skill_RollBack) {
        battle.ReleaseRollBack(UnitObject, skillId, vec);
    } else if (type == SkillStepType::Skill_Roll) {
        battle.ReleaseRoll(UnitObject, skillId, vec);
    } else if (type == SkillStepType::Pallumo_Stunt) {
        battle.ReleaseStunt(UnitObject, skillId, vec);
    } else {
        CheckTurn2Target(skillId);
        battle.ReleaseSkill(UnitObject, skillId, vec);
    }
}

// Gives false only during an attack or skill whose row has an mControlState of 0. A bow attack
// returns true before its row is read, and a missing animator or row also gives true.
bool SkillComponent::SkillControlState() {
    const Ref<AnimatorComponent> animator = UnitObject ? UnitObject->AnimatorComponent : Ref<AnimatorComponent>();
    if (!animator) return true;
    if (UnitObject->mIsArrow && !UnitObject->ChangeResource && (animator->isRunAttack() || animator->isAttack())) {
        return true;
    }
    if (!animator->isAttack() && !animator->isSkill()) return true;
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(SkillId);
    return !row || row->mControlState != 0;
}

// The flag is cleared before the clip is played, so one command gives at most one shot and a
// repeated event does nothing.
void SkillComponent::OnArrowAttackCommandEvent() {
    if (!ArrowAttackCommand) return;
    ArrowAttackCommand = false;
    if (UnitObject && UnitObject->AnimatorComponent) UnitObject->AnimatorComponent->PlayAction(ActionDefine::Attack, 0);
}

void SkillComponent::PlaySkillAction(std::string actionName, int index) {
    if (UnitObject && UnitObject->AnimatorComponent) UnitObject->AnimatorComponent->PlayAction(actionName, index);
}

}  // namespace kage
