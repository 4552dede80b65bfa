/*
 * Turns server state into what an NPC visibly does: its pose, its alert effect and the showing
 * steps of a kill-star boss. Most poses go through AnimatorComponent, whose current state decides
 * whether a new one may interrupt; PlayAction addresses the model's Animator directly. Property
 * handlers react to changes, while CheckNpcState polls the AI state on some frames. The alert
 * effect is created once per unit, kept in mAlertEffect and switched on and off from then on.
 */
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/hud.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/npc/internal/client_events.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// "CurState" and "SubState" values of the server's AI.
constexpr int AI_STATE_FIGHT = 2;
// Entering this state starts the alert pose and effect; a change to another state ends them.
constexpr int AI_STATE_ALERT = 8;
// "ShowingState" steps of a kill-star boss.
constexpr int SHOWING_FIGHTING = 0;
constexpr int SHOWING_READY_IDLE = 1;
constexpr int SHOWING_DEAD = 2;
// The AI-state check runs on frames whose number is a multiple of this.
constexpr int kStateFrames = 3;

// Animator states that NPC controllers provide.
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kAlert = "Alert";
constexpr std::string_view kBorn = "Born";
// Optional in a controller: MoveState uses "Run" where it is absent.
constexpr std::string_view kPatrol = "Patrol";
constexpr std::string_view kLeftWalk = "Lwalk";
constexpr std::string_view kRightWalk = "Rwalk";

// The same string serves as pool key, load path and name of the created effect, so the three have
// to stay equal.
std::string AlertPath() { return ResourcesDefine::mHighRes + "Prefab/Effect/Common/E_Common_alert"; }

}  // namespace

// Restarts the state on layer 0 from its beginning, without going through AnimatorComponent. An
// animator with no controller is skipped.
void NpcObject::PlayAction(const std::string& animName) {
    if (!ModelObject) return;
    const Ref<Animator> animator = ModelObject->GetComponentInChildren<Animator>(true);
    if (animator && animator->Controller()) animator->Play(animName, 0, 0.f);
}

void NpcObject::ForcePlayAction(const std::string& animName) {
    if (AnimatorComponent) AnimatorComponent->ForcePlayAction(animName, true, false, 0);
}

void NpcObject::SetTalkIdleState(bool state) {
    if (AnimatorComponent) AnimatorComponent->SetTalkIdleState(state);
}

void NpcObject::CheckNpcBorn() {
    if (DataObject && DataObject->QueryPropInt("BornState") > 0) ForcePlayAction(std::string(kBorn));
}

// Chooses a walking pose by MoveType, or brings a unit that stops back to Idle. Dead units keep
// their pose.
void NpcObject::MoveState(bool move) {
    if (IsDead() || !AnimatorComponent) return;
    // The member of the same name hides the type inside this class, hence the qualified name.
    const Ref<kage::AnimatorComponent> driver = AnimatorComponent;
    const auto play = [&](std::string_view action) { driver->ForcePlayAction(std::string(action), false, false, 0); };
    if (move) {
        // A unit without a DataObject moves as type 0, with its MoveAni.
        switch (DataObject ? DataObject->QueryPropInt("MoveType") : 0) {
            case 0:
                return play(MoveAni);
            case 1:
                return play(driver->HasState(0, Animator::Hash(kPatrol)) ? kPatrol : "Run");
            case 2: {
                // The side on which the destination lies, measured against the unit's right
                // vector, decides between the two sideways walks.
                const bool left = GameTools::PointOnVectorLeft(Transform()->Right(), TargetDest - Position());
                // A unit already walking sideways changes pose just when the side flips, so
                // repeated calls do not restart the same walk.
                if (driver->isLeftWalk()) {
                    if (!left) play(kRightWalk);
                } else if (driver->isRightWalk()) {
                    // The first sideways step, below, is taken if the controller has that state;
                    // otherwise the current pose goes on.
                    if (left) play(kLeftWalk);
                } else if (left && driver->HasState(0, Animator::Hash(kLeftWalk))) {
                    play(kLeftWalk);
                } else if (!left && driver->HasState(0, Animator::Hash(kRightWalk))) {
                    play(kRightWalk);
                }
                return;
            }
            default:
                return;
        }
    }
    // A unit being hurt is left to finish that pose.
    if (FSMComponent && FSMComponent->InState(FSMDefine::FSMSTATE_HURT)) return;
    // Idle replaces just the poses listed here. Alert is not among them, so a unit on alert that
    // stops keeps its alert pose.
    const bool moving = driver->isRun() || driver->isIdle() || driver->isFightIdle() || driver->isPatrol() ||
                        driver->isBorn() || driver->isLeftWalk() || driver->isRightWalk();
    // Only a skill under way keeps its pose; a villager whose kind has no state machine stands as well.
    if (moving && !(FSMComponent && FSMComponent->InState(FSMDefine::FSMSTATE_SKILL))) play(kIdle);
}

void NpcObject::CheckNpcState() {
    // Frames 9 and 12 do the work, 10 and 11 return here.
    if (Time::FrameCount() % kStateFrames != 0 || !DataObject) return;
    const int c = DataObject->QueryPropInt("CurState");
    const int s = DataObject->QueryPropInt("SubState");
    // Catches a fight or death that left the alert effect showing; SetAlertEffect does nothing if
    // it is already hidden.
    if (c == AI_STATE_FIGHT || IsDead()) SetAlertEffect(false);
    const ObjID target = DataObject->QueryPropObject("LastObject");
    // The unit turns to LastObject in sub-state 2 of a fight, provided that object is still
    // registered.
    if (s == 2 && c == AI_STATE_FIGHT && !target.IsNull()) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        if (const Ref<IUnitObject> unit = units ? units->FindUnitObject(target) : nullptr) Turn2Target(unit);
    }
}

void NpcObject::OnCurStateChange(Shared<GameSceneObj> sceneObj) {
    // A missing scene object reads as state 0 and so ends the alert.
    const int s = sceneObj ? sceneObj->QueryPropInt("CurState") : 0;
    if (s == AI_STATE_ALERT) {
        if (AnimatorComponent) AnimatorComponent->ForcePlayAction(std::string(kAlert), true, false, 0);
        return SetAlertEffect(true);
    }
    // Idle is forced only while the alert pose still plays, so a pose that has already taken over
    // is not cut off.
    if (AnimatorComponent && AnimatorComponent->isAlert())
        AnimatorComponent->ForcePlayAction(std::string(kIdle), true, false, 0);
    SetAlertEffect(false);
}

// Hiding merely deactivates the effect, which stays parented for reuse. Showing tries the unit's
// own effect, then the pool, then a load that finishes in AlertEffectLoadOver.
void NpcObject::SetAlertEffect(bool show) {
    if (!Transform()) return;
    if (!show) {
        if (mAlertEffect && mAlertEffect->ActiveSelf()) mAlertEffect->SetActive(false);
        return;
    }
    if (mAlertEffect) {
        mAlertEffect->SetActive(true);
        GameTools::ResumeEffect(mAlertEffect->Transform());
        return;
    }
    const std::string path = AlertPath();
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        mAlertEffect = pool->GetPool(path);
        mAlertEffect->Transform()->SetParent(Transform());
        mAlertEffect->SetActive(true);
        GameTools::ResumeEffect(mAlertEffect->Transform());
        // Comes after SetParent, because the zero offset is meant relative to this unit.
        mAlertEffect->Transform()->SetLocalPosition({});
        return;
    }
    IResManager::Instance()->LoadAsset(path, {this, &NpcObject::AlertEffectLoadOver}, {}, IResExtend::Prefab, true,
                                       true);
}

void NpcObject::AlertEffectLoadOver(const Any& res, const Any&) {
    // Two alerts may each start a load before the first arrives; the test on mAlertEffect drops
    // the later result instead of creating a second effect.
    if (!Transform() || mAlertEffect || !res.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> loaded = res.As<Ref<SceneObject>>();
    if (!loaded) return;
    mAlertEffect = SceneObject::Instantiate(loaded);
    mAlertEffect->SetName(AlertPath());
    mAlertEffect->Transform()->SetParent(Transform());
    mAlertEffect->SetActive(true);
    GameTools::ResumeEffect(mAlertEffect->Transform());
    mAlertEffect->Transform()->SetLocalPosition({});
}

void NpcObject::OnChangeShowingState(const std::string& propName) {
    const int v = DataObject ? DataObject->QueryPropInt(propName) : 0;
    // The blood bar is hidden for -1 and for 1 to 5, and shown otherwise: 0 and 6 show it, 3 hides
    // it.
    if (HudComponent) HudComponent->SetBloodBarVisible(v == SHOWING_FIGHTING || v < -1 || v > 5);
    if (AnimatorComponent) {
        if (v == SHOWING_READY_IDLE) {
            AnimatorComponent->PlayBossReadyIdle(true);
        } else if (v == SHOWING_DEAD) {
            // Ready idle is switched off before the loss animation starts.
            AnimatorComponent->PlayBossReadyIdle(false);
            AnimatorComponent->PlayBossLoss();
        } else {
            AnimatorComponent->PlayBossReadyIdle(false);
            AnimatorComponent->ForcePlayAction(std::string(kIdle), true, false, 0);
        }
    }
    // Raised for each value, even when the unit has neither plate nor animator.
    RaiseClientEvent(ClientEventDefine::KillStarCreatNPC);
}

void NpcObject::OnShowingState(Shared<GameSceneObj> sceneObj) {
    if (sceneObj && sceneObj->QueryPropInt("ShowingState") == SHOWING_FIGHTING)
        RaiseClientEvent(ClientEventDefine::KillStarCreatNPC);
}

void NpcObject::OnHelpSkillCDBegin(Shared<GameSceneObj>) { RaiseClientEvent(ClientEventDefine::KillStarCreatNPC); }

}  // namespace kage
