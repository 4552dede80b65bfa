/*
 * Finds the controller that holds a requested action, puts it on the animator and starts the state
 * there. An ordinary play goes through ForcePlayAction, which picks a controller by model and
 * action, and then RealForcePlayAction, which applies the rules of the unit's kind and plays.
 * Social and quick-time actions of players swap in a controller chosen by job instead, and
 * OnSocialActionEnd brings the base controller back. Loaded controllers are kept in members, so a
 * later request can swap without loading. Calls into the unit and its components sit between the
 * steps, which is why mAnimator is tested again after them.
 */
#include <algorithm>

#include "base/log.h"
#include "combat/skill_component.h"
#include "common/client_event_manager.h"
#include "config/combat/player_animator_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/anim/live_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

const int kSkill = Animator::Hash("Skill");

// GetAirHigh is not in this list. RealForcePlayAction turns it into GetAir for NPCs and tests it
// separately for everyone else.
bool IsHurtName(std::string_view name) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{ActionDefine::GetHitRight, ActionDefine::GetHitLeft,
                                                ActionDefine::GetHitForward, ActionDefine::GetHitGround,
                                                ActionDefine::GetAir, ActionDefine::GetFly, ActionDefine::GetFlyHit},
        [name](std::string_view hurt) { return hurt == name; });
}

void Raise(uint16_t id) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id);
}

void EnterLogicalState(const Ref<IUnitObject>& unit, std::string_view state) {
    if (unit && unit->FSMComponent) unit->FSMComponent->EnterState(std::string(state));
}

// A job outside 1 to 4 has none of the per-job controllers.
const std::string* JobEntry(const List<std::string>& names, int job) {
    // Jobs count from 1 and the list from 0, so job 1 reads names[0], while job 0 asks for index
    // -1 and gets null.
    return names.HasIndex(job - 1) ? &names[job - 1] : nullptr;
}

// Gives nothing both for an asset of another type and for one that holds a null controller, so a
// caller that gets a value can dereference it twice.
std::optional<Shared<AnimatorController>> ControllerIn(const Any& asset) {
    std::optional<Shared<AnimatorController>> controller = asset.TryAs<Shared<AnimatorController>>();
    if (controller && !*controller) return std::nullopt;
    return controller;
}

}  // namespace

Shared<AnimatorController> AnimatorComponent::CurrentController() const {
    return mAnimator ? mAnimator->Controller() : nullptr;
}

// A null controller is ignored, so callers may pass a member that is not set yet and the animator
// keeps what it has. The controller already in use is not set again.
void AnimatorComponent::UseController(const Shared<AnimatorController>& controller) {
    if (mAnimator && controller && mAnimator->Controller() != controller) mAnimator->SetController(controller);
}

// The model key for the clip lookup. A player's TransfigurationModel wins when it is above zero:
// 1203 gives "1203", while 0 falls through to the Resource property. A player without a data
// object yields an empty key.
std::string AnimatorComponent::ModelResource() const {
    if (!UnitObject) return {};
    if (IsAnyPlayer(UnitObject)) {
        if (!UnitObject->DataObject) return {};
        const int64_t transfiguration = UnitObject->DataObject->QueryPropInt64("TransfigurationModel");
        if (transfiguration > 0) return std::to_string(transfiguration);
        return UnitObject->DataObject->QueryPropString("Resource");
    }
    return UnitObject->ModelId;
}

// Resolves the controller first and plays second, on each path. The play may therefore happen
// later, inside the load callback, and a caller cannot count on the new state being current when
// this returns.
void AnimatorComponent::ForcePlayAction(std::string actionName, bool replay, bool roledead, int layer) {
    if (!mAnimator || !CurrentController() || actionName.empty()) return;
    // Another player's run attack does not cut into a skill. isSkill also counts Roll, RollBack
    // and Dash, so AtkRun_3 is dropped during a roll too.
    if (IsOtherPlayer(UnitObject) && isSkill() && actionName.find("AtkRun") != std::string::npos) return;

    const std::optional<std::string> clip = PlayerAnimatorData::GetClipAnimator(ModelResource(), actionName);
    if (!clip || clip->empty()) {
        // Without a clip of its own the action is expected on the base controller, so a player
        // still on a social or quick-time controller is moved back first. Other units keep the
        // controller they have.
        if (IsAnyPlayer(UnitObject) && CurrentController() != mBRAnimatorController) {
            UseController(mBRAnimatorController);
        }
        return RealForcePlayAction(actionName, replay, roledead, layer);
    }
    // Looked up by clip name but filed under the controller's own name, so a hit needs the two to
    // be equal.
    if (const Shared<AnimatorController>* cached = mCachedController.Find(*clip)) {
        UseController(*cached);
        return RealForcePlayAction(actionName, replay, roledead, layer);
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return RealForcePlayAction(actionName, replay, roledead, layer);
    // Each load carries its own request, so plays issued while loads are pending each land on their controller.
    resources->LoadAsset(ResourcesDefine::mAnimatorPath + *clip,
                         {this,
                          [this, actionName, replay, roledead, layer, use = UseRef<AnimatorComponent>(this)](
                              const Any& asset, const Any&) {
                              // The callback can run after the component has gone out of use or
                              // lost its animator, so both are tested before a member is changed.
                              if (!use || !mAnimator) return;
                              // If the load yields no controller, the play below still runs on the
                              // current one, where an unknown state is dropped.
                              if (const std::optional<Shared<AnimatorController>> controller = ControllerIn(asset)) {
                                  UseController(*controller);
                                  // Two loads of the same clip may both arrive here; TryAdd keeps
                                  // the first entry.
                                  mCachedController.TryAdd((*controller)->name, *controller);
                              }
                              RealForcePlayAction(actionName, replay, roledead, layer);
                          }},
                         {}, IResExtend::Controller, true, true);
}

void AnimatorComponent::RealForcePlayAction(std::string_view actionName, bool replay, bool, int layer) {
    // Tested again because the load callback also enters here, when the animator or its controller
    // may have changed since the request.
    if (!mAnimator || !CurrentController() || actionName.empty()) return;
    std::string name(actionName);
    // A local reference keeps the unit at hand through the calls below, even if one of them clears
    // UnitObject.
    const Ref<IUnitObject> unit = UnitObject;

    if (IsLocalPlayer(unit)) {
        if (ActionDefine::Skills.Contains(name)) EnterLogicalState(unit, FSMDefine::FSMSTATE_SKILL);
        Raise(ClientEventDefine::StopSocialAction);
    }
    if (IsNpcUnit(unit)) {
        if (IsHurtName(name)) {
            const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
            // A dead NPC whose row forbids displacement gets GetHitDead in place of the hurt
            // action. That name is not in the hurt list, so the stop and the hurt state below are
            // skipped.
            if (row && row->DeadCantDisplace && unit->IsDead()) name = ActionDefine::GetHitDead;
        }
        // Renamed before the second hurt test, so a high launch also stops the NPC's movement and
        // enters the hurt state.
        if (name == ActionDefine::GetAirHigh) name = ActionDefine::GetAir;
        if (IsHurtName(name)) {
            unit->StopAutoMove(true, true);
            EnterLogicalState(unit, FSMDefine::FSMSTATE_HURT);
        }
        // Matches anywhere in the name, so a boss's "BackSkill_8" counts as well. The local
        // player's test further down accepts only names that begin with "Skill".
        if (unit->IsBoss && name.find("Skill") != std::string::npos) {
            EnterLogicalState(unit, FSMDefine::FSMSTATE_SKILL);
        }
    }
    if (!mAnimator) return;
    // Taken from the final name, after the NPC replacements. GetAirHigh is added by hand and
    // matters for players, whose name is not rewritten.
    const bool hurt = IsHurtName(name) || name == ActionDefine::GetAirHigh;
    if (IsLocalPlayer(unit)) {
        if (name == ActionDefine::Run || name == "FightRun") mLastRunTime = static_cast<float>(Time::RealNow());
        // Being hit or starting a new skill ends the movement of the skill before it and any
        // transfer in progress, so neither carries on under the new action.
        if (hurt || name.starts_with("Skill")) {
            if (unit->SkillComponent) unit->SkillComponent->OnSkillMovementCompleteCallback();
            if (unit->IsTransfer()) unit->SetIsTransfer(false);
        }
    }
    // A hurt action does not interrupt the Born or Replace state.
    if (!mAnimator || (hurt && isBorn())) return;

    // If the state is already current on layer 0, it is started again from time 0, and Update(0)
    // applies that at once instead of at the next frame.
    if (isAnimName(name) && replay) {
        mAnimator->Play(name, layer, 0.0f);
        mAnimator->Update(0);
        return;
    }
    const int hash = Animator::Hash(name);
    // A name that layer 0 does not know is dropped silently and the current state runs on.
    if (mAnimator->HasState(0, hash)) mAnimator->Play(hash, layer);
}

// Maps a general request to the animator. "Attack" ignores the id and steps the bow or melee
// chain, "Skill" only sets the integer parameter, and "Warning" with id 2 plays "Warning_2". Other
// names do nothing.
void AnimatorComponent::PlayAction(std::string_view actionName, int id) {
    if (actionName == "Attack") {
        if (!mAnimator) return;
        if (IsArcher()) {
            ArrowUpdate();
        } else {
            AttackUpdate();
        }
    } else if (actionName == "Skill") {
        if (mAnimator) mAnimator->SetInteger(kSkill, id);
    } else if (actionName == "Warning") {
        ForcePlayAction("Warning_" + std::to_string(id), true, false, 0);
    }
}

void AnimatorComponent::ServerPlayAction(std::string name, int layer) {
    // A player leaves the social controller and any embrace before the server's action starts.
    if (IsAnyPlayer(UnitObject)) OnSocialActionEnd();
    ForcePlayAction(std::move(name), true, false, layer);
}

void AnimatorComponent::Send2ServerAction(std::string_view actionName) {
    // Only the local player reports its actions, so replaying another unit's action is not sent
    // back.
    if (IsLocalPlayer(UnitObject)) GameCommand::SendActionName(actionName, 0);
}

// UnitObject must be set, as it is read without a test. The warning is held back while the same
// unsupported job repeats: after job 7 has been told, further requests with 7 stay quiet, and job
// 9 is told again.
bool AnimatorComponent::HasJobControllers() {
    const int job = UnitObject->Job;
    if (JobEntry(ActionDefine::RuntimeController, job)) return true;
    if (std::exchange(mReportedJob, job) != job) {
        Log::Warning("unit {} has job {}, which has no social or quick-time-event controllers", UnitObject->ObjectID,
                     job);
    }
    return false;
}

void AnimatorComponent::SetSocialRuntimeController(std::string_view actionName) {
    const std::string* folder = JobEntry(ActionDefine::RuntimeController, UnitObject->Job);
    if (!folder) return;
    const std::string name = SocialactionsData::GetSocialAnimator(UnitObject->Job, actionName);
    // The action name serves as the cache key, while the path is built from the job's folder and
    // the table's animator name.
    OnNextSocialAnimator(std::string(actionName), *folder + "/" + name);
}

void AnimatorComponent::ForcePlaySocialAction(std::string actionName) {
    if (!mAnimator || !UnitObject) return;
    // Units that are not players have no per-job controllers, so they take the ordinary path.
    if (!IsAnyPlayer(UnitObject)) return ForcePlayAction(std::move(actionName), true, false, 0);
    if (!HasJobControllers()) return;
    SetSocialRuntimeController(actionName);
    if (mAnimator) mAnimator->Play(actionName, 0);
}

void AnimatorComponent::OnNextSocialAnimator(std::string animatorName, std::string path) {
    if (!mAnimator) return;
    if (const Shared<AnimatorController>* cached = mCachedSocialConDic.Find(animatorName)) {
        UseController(*cached);
        // Records which controller counts as social. IsSocialCurrent and OnSocialActionEnd compare
        // against it, so it must be updated on the cached path as well as after a load.
        mSRAnimatorController = *cached;
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(ResourcesDefine::mAnimatorPath + path,
                         {this,
                          [this](const Any& asset, const Any&) {
                              const std::optional<Shared<AnimatorController>> controller = ControllerIn(asset);
                              if (!mAnimator || !controller) return;
                              UseController(*controller);
                              mSRAnimatorController = *controller;
                              mCachedSocialConDic.TryAdd((*controller)->name, *controller);
                          }},
                         {}, IResExtend::Controller, true, false);
}

// Called ahead of many ordinary actions, so it must do little when nothing social is running. A
// walking embrace is left alone entirely, since ending it here would break it off at the next
// action.
void AnimatorComponent::OnSocialActionEnd() {
    if (!mAnimator || !UnitObject || isEmbraceWalk()) return;
    if (UnitObject->mPutEmbraceing) UnitObject->EndEmbrace();
    if (IsLocalPlayer(UnitObject)) Raise(ClientEventDefine::StopSocialAction);
    // EndEmbrace and the event run other code, hence the second test of the animator. The base
    // controller returns only if the social one is still in use; otherwise a controller chosen in
    // the meantime would be overwritten.
    if (mAnimator && mSRAnimatorController && CurrentController() == mSRAnimatorController) {
        UseController(mBRAnimatorController);
        if (UnitObject && UnitObject->LiveComponent) UnitObject->LiveComponent->Clear();
    }
}

void AnimatorComponent::ForcePlayQteAction(std::string actionName) {
    if (!IsAnyPlayer(UnitObject)) return ForcePlayAction(std::move(actionName), true, false, 0);
    if (!mAnimator || !HasJobControllers()) return;
    SetQteRuntimeController();
    if (mAnimator) mAnimator->Play(actionName, 0);
}

void AnimatorComponent::SetQteRuntimeController() {
    if (!mAnimator || !UnitObject) return;
    // Once loaded, the quick-time controller is kept and reused by this component without another
    // lookup.
    if (mQRAnimatorController) return UseController(mQRAnimatorController);
    if (!HasJobControllers()) return;
    const std::string* name = JobEntry(ActionDefine::QteRuntimeController, UnitObject->Job);
    const Ref<IResManager> resources = IResManager::Instance();
    // HasJobControllers looked only at the social list, so the quick-time list needs its own test
    // for the job.
    if (!name || !resources) return;
    // A load that delivers nothing leaves the current controller in place, as a social load does.
    resources->LoadAsset(ResourcesDefine::mAnimatorPath + *name,
                         {this,
                          [this](const Any& asset, const Any&) {
                              const std::optional<Shared<AnimatorController>> controller = ControllerIn(asset);
                              if (!mAnimator || !controller) return;
                              mQRAnimatorController = *controller;
                              UseController(*controller);
                          }},
                         {}, IResExtend::Controller, true, false);
}

// Swaps the controller without playing anything. It shares mCachedController with ForcePlayAction,
// so a controller loaded by one can serve the other.
void AnimatorComponent::OnNextAnimator(std::string animatorName) {
    if (!mAnimator) return;
    if (const Shared<AnimatorController>* cached = mCachedController.Find(animatorName)) return UseController(*cached);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(ResourcesDefine::mAnimatorPath + animatorName,
                         {this,
                          [this, use = UseRef<AnimatorComponent>(this)](const Any& asset, const Any&) {
                              const std::optional<Shared<AnimatorController>> controller = ControllerIn(asset);
                              if (!use || !mAnimator || !controller) return;
                              UseController(*controller);
                              mCachedController.TryAdd((*controller)->name, *controller);
                          }},
                         {}, IResExtend::Controller, true, true);
}

void AnimatorComponent::NpcChangeLockState(int state) {
    // Only state 1 shows the target effect; other values hide it. A unit that is not an NPC is
    // ignored.
    if (const Ref<NpcObject> npc = UnitObject.As<NpcObject>()) npc->SetTargetEffectShow(state == 1);
}

}  // namespace kage
