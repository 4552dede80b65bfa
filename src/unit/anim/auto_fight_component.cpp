/*
 * Runs the auto-battle decisions of the local player and the switch that turns them on and off.
 * OnUpdate first passes a row of gates (state, story scene, pressed stick, wait counter), then
 * settles on a target, has FindAttackType choose the action, and either fires through
 * CheckSkillDistance or walks closer. Fire hands the slot to the combat screen as an event,
 * forgets the choice and starts a new wait. The wait is shared state: mAutoFightIndex counts up to
 * mAutoFightCount, and no decision is made until it gets there.
 */
#include "unit/anim/auto_fight_component.h"

#include "camera/camera_manager.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_joy_stick_panel.h"
#include "common/interfaces/i_quest_manager.h"
#include "config/core/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/installed.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "scene/game_scene_manager.h"
#include "scene/story_play_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/anim/internal/auto_fight_rules.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr int kNoTarget = -100;
// A separate value for "none" is needed because -1 is already a real choice, the normal attack.
constexpr int kNoSkill = -100;
constexpr int kNormalAttack = -1;
// Frames waited after an automatic normal attack and after an automatic skill.
constexpr int kAttackWait = 2;
constexpr int kSkillWait = 10;
constexpr int kArrowWait = 10;
constexpr float kInRangeMargin = 0.1f;
constexpr float kAroundOffset = 2;
constexpr std::string_view kEventNpc = "EventNpc";

// The radii by scene mode, parsed from the game setting on first use in an engine's life; an empty setting is parsed
// again each time.
Map<int, float>& SearchRadii() {
    static Map<int, float> radii;
    return radii;
}
// The map outlives the engine as a function static, so it is emptied at shutdown and the next
// start parses the setting again.
const FrameSystem gForgetRadii(FramePhase::Shutdown, [] { SearchRadii().Clear(); });

void Raise(uint16_t id) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, {});
}

int SceneModeNow() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? static_cast<int>(scenes->SceneModel()) : 0;
}

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 5 apart here.
float GroundDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.XZ(), b.XZ()); }

// The unit must not be null; one without a state machine counts as neither idle nor running.
bool IdleOrRunning(const Ref<IUnitObject>& unit) {
    const Ref<FSMComponent> fsm = unit->FSMComponent;
    return fsm && (fsm->InState(FSMDefine::FSMSTATE_IDLE) || fsm->InState(FSMDefine::FSMSTATE_RUN));
}

}  // namespace

float AutoFightComponent::GetSearchRadius(int sceneMode) {
    Map<int, float>& radii = SearchRadii();
    if (radii.IsEmpty())
        radii = auto_fight::ParseSearchRange(GameData::GetGameData("AutoFightSearchRange").value_or(""));
    return radii.Get(sceneMode, auto_fight::kDefaultSearchRadius);
}

float AutoFightComponent::GetSearchRadiusByEnum(int sceneMode) { return GetSearchRadius(sceneMode); }

void AutoFightComponent::Init() {
    mAutoFight = false;
    SetTargetUnit(nullptr);
    mAutoPathIndex = 0;
    IsFindLastAutoFightPos = mAutoPathState = mFindPathToNextPoint = mAutoPathEndEnable = false;
    // The radii are shared by all instances; emptying them here makes the next lookup read the
    // setting again.
    SearchRadii().Clear();
    mJoy = nullptr;
    mSkillDistance = 0;
    // Set explicitly because SetTargetUnit(nullptr) above leaves this field as it was.
    mNpcCollision = kNoTarget;
    mSkillIndex = kNoSkill;
    mAutoFightCount = 0;
    IsChangeResource = false;
    mTargetPos = {};
    attSkillId = 0;
    mAutoPathList.Clear();
}

void AutoFightComponent::Clear() {
    UnitObject = nullptr;
    Init();
}

// Clearing the target does not reset mNpcCollision. Callers that want the marker gone as well
// write kNoTarget themselves.
void AutoFightComponent::SetTargetUnit(Ref<IUnitObject> target) {
    mTargetUnit = target;
    if (target) mNpcCollision = 1;
}

// With 3 frames already counted, SetWait(10) leaves 7 to go. Callers that need the full wait zero
// mAutoFightIndex as well.
void AutoFightComponent::SetWait(int frames) { mAutoFightCount = frames; }

void AutoFightComponent::ResetArrowAutoData() {
    mSkillDistance = 0;
    mAutoFightIndex = 0;
    mSkillIndex = kNoSkill;
    SetWait(kArrowWait);
}

Ref<IView> AutoFightComponent::FindJoy() {
    // A scene switch destroys the combat screen and opens another, so a panel that is gone is looked up again.
    if (mJoy) return mJoy;
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<IView> view = gui ? gui->GetView("JoyStickPanel") : nullptr;
    // A view of another type is treated as missing, so a panel held in mJoy is one that the cast
    // in Joy can dereference.
    mJoy = DynamicCast<IJoyStickPanel>(view.Get()) ? view : nullptr;
    return mJoy;
}

// Call it only after FindJoy has returned a panel in the same decision.
IJoyStickPanel& AutoFightComponent::Joy() const { return *DynamicCast<IJoyStickPanel>(&*mJoy); }

void AutoFightComponent::OnUpdate() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<RoleObject> role = units ? units->mRoleObject : nullptr;
    if (!role || IsChangeResource || role->IsDead()) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (!animator || !role->SkillComponent || !role->FSMComponent || animator->isSkill()) return;
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    if (animator->isHurt() || animator->isBorn() || animator->isInTransition() || (story && story->PlayCGing)) return;
    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    // This stands before the mAutoFight check, so a pressed stick cancels the walk back and renews
    // the wait even while auto-battle is off. The player's own steering thus wins, and decisions
    // resume only some frames after release.
    if (control && control->mIsPress) {
        IsFindLastAutoFightPos = false;
        SetWait(GameData::JoyPressAutoFightWait());
        return;
    }
    if (!mAutoFight) return;
    if (!FindJoy() || role->CantUseSkill()) return;
    // A wait of 10 from a zero index uses up ten calls here; the eleventh goes on to decide.
    if (mAutoFightIndex < mAutoFightCount) {
        ++mAutoFightIndex;
        return;
    }
    mAutoFightIndex = mAutoFightCount = 0;

    CheckAutoFightSceneDistance();
    // Target and lock are both dropped during the walk back, so that no enemy on the way draws the
    // player off.
    if (IsFindLastAutoFightPos) {
        SetTargetUnit(nullptr);
        role->LockTargetClear();
        return;
    }
    if (const Ref<IUnitObject> lock = role->mLockTarget) {
        // A locked unit with this script is not fought: the decision ends without a target.
        if (lock->Script() == kEventNpc) {
            mNpcCollision = kNoTarget;
            SetTargetUnit(nullptr);
            return;
        }
        const List<Ref<IUnitObject>>& quest =
            units->GetTaskEnemysInCircle(role, role->Position(), {}, GetSearchRadius(SceneModeNow()), 0);
        // A quest enemy in range takes precedence over a locked unit that is not one. If the lock
        // is a quest enemy itself, or none is near, the lock stays the target.
        SetTargetUnit(!units->IsTaskEnemy(lock->ConfigId()) && !quest.IsEmpty() ? quest[0] : lock);
    }
    // A decision that has to search does nothing else; choosing an action and moving wait for a
    // later one.
    if (!mTargetUnit || mNpcCollision == kNoTarget) return FindNearestEnemy();
    if (mTargetUnit->IsDead()) {
        mNpcCollision = kNoTarget;
        SetTargetUnit(nullptr);
        return;
    }
    // Must come before the distance check, which compares against the range of the action chosen
    // here.
    FindAttackType();
    if (CheckSkillDistance()) return;

    // Approach.
    if (!mTargetUnit || role->IsFindingPath() || animator->isAttack() || animator->isRunStop() ||
        animator->isInTransition())
        return;
    if (!IdleOrRunning(role) && !animator->isBackSkill()) return;
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (!nav) return;
    const Vector3 from = role->Position();
    // Walks straight to the target if the navigation data accepts that point. Otherwise it tries a
    // point around the player, at an offset of 2, and stays put if that is refused too.
    if (nav->ValidPointForAutoFight(from, mTargetUnit->Position())) {
        mTargetPos = mTargetUnit->Position();
    } else {
        mTargetPos = role->MoveComponent ? role->MoveComponent->GetAround8Point(from, kAroundOffset) : from;
        if (!nav->ValidPointForAutoFight(from, mTargetPos)) return;
    }
    WalkTo(mTargetPos, false);
}

void AutoFightComponent::WalkTo(Vector3 target, bool includeFindPath) {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject) return;
    role->SetFindPathMove(target, role->DataObject->QueryPropFloat("MoveSpeed"), true, false, includeFindPath);
}

// A locked unit wins outright. After that, quest enemies within the radius are preferred even when
// another enemy stands nearer, since the wider query runs only if the first finds none. With no
// candidate the target is left unchanged.
void AutoFightComponent::FindNearestEnemy() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<RoleObject> role = units ? units->mRoleObject : nullptr;
    if (!role) return;
    if (role->mLockTarget) return SetTargetUnit(role->mLockTarget);
    const Vector3 from = role->Position();
    const float radius = GetSearchRadius(SceneModeNow());
    // The registry reuses its lists: copy before anything else can query it.
    List<Ref<IUnitObject>> candidates = units->GetTaskEnemysInCircle(role, from, {}, radius, 0);
    // The flag set leaves out units still in their birth action, whatever its name suggests.
    if (candidates.IsEmpty()) candidates = units->GetEnemysInCircle(role, from, {}, radius, 0, true);
    Ref<IUnitObject> nearest;
    float best = 0;
    for (const Ref<IUnitObject>& unit : candidates) {
        if (!unit || !unit->ModelObject) continue;
        // Height counts here, unlike in the range check. On equal distances the earlier candidate
        // is kept.
        const float distance = Vector3::Distance(from, unit->Position());
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    if (nearest) SetTargetUnit(nearest);
}

// True means the player is in range and the frame is used up, even if nothing was fired. False
// lets OnUpdate go on to the approach.
bool AutoFightComponent::CheckSkillDistance() {
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    if (!role || !role->ModelObject || !mTargetUnit || !mTargetUnit->ModelObject) return false;
    // With a range of 5, a target 4.8 away is in reach and one 4.95 away is not. A range of 0 is
    // never met, so after a reset nothing fires until an action has been chosen.
    if (GroundDistance(role->Position(), mTargetUnit->Position()) > mSkillDistance - kInRangeMargin) return false;
    role->StopAutoMove(true, true);
    if (mTargetUnit == role->mLockTarget) role->Turn2Target(mTargetUnit);
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // A running bow user is put into idle first, and the shot is left to a later decision.
    if (role->mIsArrow && animator && animator->isRun()) {
        animator->ForcePlayAction(std::string(ActionDefine::Idle));
        return true;
    }
    // The normal attack skips the state check that skills go through below.
    if (mSkillIndex == kNormalAttack) {
        Fire(kAttackWait);
        return true;
    }
    const Ref<FSMComponent> fsm = role->FSMComponent;
    if (!fsm) return true;
    const bool backSkill = animator && animator->isBackSkill();
    bool ready = IdleOrRunning(role) || backSkill;
    // A bow user may also shoot while its attack still plays.
    if (role->mIsArrow && !role->ChangeResource) ready = ready || fsm->InState(FSMDefine::FSMSTATE_ATTACK);
    // If the player is not ready, the slot is kept and no wait starts, so the next decision can
    // try again.
    if (ready) Fire(kSkillWait);
    return true;
}

// The event has to go out before the reset, because it carries mSkillIndex. Zeroing the counter
// makes the new wait run in full.
void AutoFightComponent::Fire(int wait) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::AutoFight_Skill, mSkillIndex);
    mAutoFightIndex = 0;
    mSkillIndex = kNoSkill;
    mSkillDistance = 0;
    SetWait(wait);
}

void AutoFightComponent::SetAutoFight(bool autoFight) {
    // Asking for the state already held only repeats the event; nothing is stopped, sent or
    // changed.
    if (autoFight == mAutoFight)
        return Raise(autoFight ? ClientEventDefine::AutoFight_True : ClientEventDefine::AutoFight_False);
    Installed<IQuestManager>::Get().SetQuestOpenAutoFight(false);
    if (autoFight) {
        PlayerBehaviourManager::Instance()->SetAction(ActionBehaviour::AUTO_FIGHT);
        if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetCameraAct(CameraAction_Attack);
    }
    // Stopping a meditation, gathering, sit-down or sealing is all the switch does this time.
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance(); control && control->StopSocialcontact())
        return;
    // Reached only if no such activity was stopped. On that earlier return mAutoFight keeps its
    // old value, so repeating the same call carries out the switch.
    Raise(ClientEventDefine::BreakProgress);
    const Ref<IUnitObject> unit = UnitObject;
    if (autoFight) {
        if (unit && unit->IsFindingPath()) unit->StopAutoMove(true, false);
        Raise(ClientEventDefine::AutoFight_True);
    } else {
        if (unit && unit->IsFindingPath()) unit->StopAutoMove(false, false);
        SetTargetUnit(nullptr);
        Raise(ClientEventDefine::AutoFight_False);
    }
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_AUTO_FIGHT_STATE, autoFight ? 1 : 0);
    // Written after the events and the message, so code that runs during them still reads the old
    // state.
    mAutoFight = autoFight;
    if (autoFight) CheckFindEnemySceneDistance();
}

}  // namespace kage
