/*
 * Runs two skills as pooled steps. The stunt hides its caster and waits for the Role_Stunt event;
 * the event starts a second step that shows the caster again and plays the closing action until
 * the animator is in Idle. The spin runs for a table time, sends hit reports on a schedule, and
 * casts a follow-up skill when its button is released. Step objects are reused, so OnInit and
 * OnDestroy reset what a use leaves behind, and the spins share one count of joystick holders.
 */
#include "combat/stunt_steps.h"

#include <optional>

#include "base/any.h"
#include "combat/client_battle_manager.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/transport/game_command.h"
#include "resources/pool_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_control_manager.h"

namespace kage {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// The report of a position with a stop, as the spin sends it.
constexpr int kStopFlag = 1;

bool HasRow(int effectId) { return SkillData::GetSkillEffectInfo(effectId) != nullptr; }

// No callback is passed, so the stunt steps keep no hold on the instance and their OnDestroy has
// no effect to give back.
void PlayOnCaster(const ISkillStep& step) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!step.mStepInfo || !effects || !HasRow(step.mStepInfo->mSkillEffect)) return;
    effects->PlayEffect(step.Sender, step.mStepInfo->mSkillEffect, 0, nullptr, 0);
}

// A missing unit or animator reads as not idle, so callers that care about that case test for it
// themselves.
bool InIdle(const Ref<IUnitObject>& unit) {
    return unit && unit->AnimatorComponent && unit->AnimatorComponent->IsCurrentState(ActionDefine::Idle);
}

// Adding and removing the listener both go through here, so that the two name the same object and
// method.
ObjectDelegate StuntListener(Pallumo_Stunt_Step_1* step) { return {step, &Pallumo_Stunt_Step_1::OnStuntSplash}; }

}  // namespace

// ---- The stunt

Pallumo_Stunt_Step_1::~Pallumo_Stunt_Step_1() {
    // The listener carries a raw pointer to this object. It stays registered while the object is
    // pooled between uses, so it has to go before the memory does.
    if (!mStuntRegistered) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::Role_Stunt, StuntListener(this));
    }
}

void Pallumo_Stunt_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // A stunt of the same caster that an interruption left waiting for its flash is over.
    EndStaleSteps<Pallumo_Stunt_Step_1>(*this);
    mLeftIdle = false;
    PlayAudio();
    PlayAction();
    PlayEffect();
    // Registration happens once for the object, not once for each use; this flag is what opens and
    // closes the listener for the current use.
    mListenStunt = true;
    if (!mStuntRegistered) {
        mStuntRegistered = true;
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->AddEventListener(ClientEventDefine::Role_Stunt, StuntListener(this));
        }
    }
}

void Pallumo_Stunt_Step_1::PlayAction() {
    // Every hide needs a matching OnVisiable: the second step makes it after a flash, OnDestroy
    // makes it when no flash came.
    if (Sender) Sender->OnInvisiable();
}

void Pallumo_Stunt_Step_1::PlayEffect() { PlayOnCaster(*this); }

void Pallumo_Stunt_Step_1::OnStuntSplash(const Any& obj) {
    if (!mListenStunt || IsPooled) return;
    if (!Sender) return RemoveSelf();
    const std::optional<ObjID> ident = obj.TryAs<ObjID>();
    // The event reaches the waiting stunts of other casters too, so the ident picks out the one
    // whose caster flashed.
    if (!ident || *ident != Sender->Ident) return;
    // The successor starts before this step is removed: StartStep reads Sender, skill id and step
    // number from it and sets mNextPlayed, which tells OnDestroy to leave the caster's visibility
    // to the second step.
    StartStep(*this, Take<Pallumo_Stunt_Step_2>(), mStep + 1, [] {});
    RemoveSelf();
}

void Pallumo_Stunt_Step_1::OnUpdate() {
    ISkillStep::OnUpdate();
    // The base update can end this use, after which its fields must not be acted on.
    if (IsPooled) return;
    if (!mStepInfo) return RemoveSelf();
    // A cast cut short by a hurt or a stun brings the caster back to Idle with no flash to come.
    if (!InIdle(Sender)) {
        // The animator may still be in Idle on the first updates, so Idle ends the step only once
        // another state has been seen: Idle, Idle, cast, Idle ends at the fourth update. A missing
        // animator does not count as having left.
        if (Sender && Sender->AnimatorComponent) mLeftIdle = true;
    } else if (mLeftIdle) {
        RemoveSelf();
    }
}

void Pallumo_Stunt_Step_1::OnDestroy() {
    if (IsPooled) return;
    // Without its flash the caster would stay hidden.
    if (!mNextPlayed && Sender) Sender->OnVisiable();
    mListenStunt = false;
    mLeftIdle = false;
    ISkillStep::OnDestroy();
}

void Pallumo_Stunt_Step_2::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    PlayAudio();
    PlayAction();
    PlayEffect();
}

void Pallumo_Stunt_Step_2::PlayAction() {
    if (!Sender) return;
    // Comes before the row and animator tests, so the caster reappears even when there is no
    // action to play.
    Sender->OnVisiable();
    if (mStepInfo && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
}

void Pallumo_Stunt_Step_2::PlayEffect() { PlayOnCaster(*this); }

void Pallumo_Stunt_Step_2::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // There is no mLeftIdle wait here: the first update that finds the caster in Idle ends the
    // step, as does a missing row, caster or animator.
    if (!mStepInfo || !Sender || !Sender->AnimatorComponent || InIdle(Sender)) RemoveSelf();
}

void Pallumo_Stunt_Step_2::OnDestroy() { ISkillStep::OnDestroy(); }

// ---- The broken-water spin

void RoleSkill_BrokenWater_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // Reset ahead of the early returns: without its rows the spin keeps an end time of 0 and so
    // ends at its first update, not at the time of an earlier use.
    mCompleteTime = 0;
    mSendTime.Clear();
    mRangeIndex = 0;
    if (!mStepInfo) return;
    if (!mStepParamInfo) {
        LogManager::LogError("SkillStepParamInfo null:", mStepInfo->mSkillStepParamId);
        return;
    }
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    if (!mStepParamInfo->mSendTime.empty()) {
        ParseSendTimes(mStepParamInfo->mSendTime, mSendTime);
    } else if (IsRoleCaster(Sender)) {
        LogManager::LogError("SendTime 没有配置:", skillId);
    }
    PlayAction();
    PlayAudio();
    PlayEffect();
    if (IsRoleCaster(Sender)) {
        if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) {
            // The flag is shared by all spins, so the count tracks how many hold it: with two
            // overlapping spins it goes 1, 2, 1, 0, and the flag clears only at 0. mHoldsJoystick
            // makes sure that a spin gives back only a hold it took.
            control->mJoystickPress = true;
            mHoldsJoystick = true;
            ++sJoystickHolders;
        }
    }
}

void RoleSkill_BrokenWater_Step_1::PlayAction() {
    if (mStepInfo && Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
}

void RoleSkill_BrokenWater_Step_1::PlayEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!mStepInfo || !effects || !HasRow(mStepInfo->mSkillEffect)) return;
    // The instance may arrive after this use has ended and the object serves another cast; the use
    // reference tells the two apart where a plain pointer could not.
    const UseRef<RoleSkill_BrokenWater_Step_1> use(this);
    effects->PlayEffect(Sender, mStepInfo->mSkillEffect, false, [use](Ref<SceneObject> go) {
        if (use) {
            use->LoadEffectComplete(go);
        } else if (go) {
            // Placed after the spin ended: nobody holds it, so it goes back at once.
            if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
        }
    });
}

void RoleSkill_BrokenWater_Step_1::LoadEffectComplete(Ref<SceneObject> go) {
    if (!go || IsPooled) return;
    // mHeld is what returns the instance in OnDestroy; mEffect is a plain reference beside it and
    // gives nothing back.
    mHeld.Hold(go);
    mEffect = go;
}

void RoleSkill_BrokenWater_Step_1::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (IsRoleCaster(Sender)) {
        // One report goes out in an update. With times 0.2 and 0.5 and a long frame that lands on
        // 0.6, this update sends index 0 and the next one index 1.
        if (ReportDue(mSendTime, mRangeIndex, mTime)) {
            ClientBattleManager::Instance()->SendSpecialSkill2Server(mSkillId, ObjID::zero, Vector3{}, SkillIndex);
            PlayActionPoint(mRangeIndex);
            ++mRangeIndex;
        }
        if (Sender->Transform()) {
            // Sent on each update of the local player's spin, not only with a report; the heading
            // is converted, so 90 degrees goes out as about 1.57.
            GameCommand::RequstRoleCustomStop(Sender->Position(),
                                              Sender->Transform()->EulerAngles().y * kDegreesToRadians, kStopFlag);
        }
    }
    // Tested after the report, so one that falls due on the last update is still sent.
    if (mTime >= mCompleteTime) RemoveSelf();
}

void RoleSkill_BrokenWater_Step_1::OnRoleSkillButtonUp(const Any& obj) {
    const std::optional<int64_t> skillId = obj.TryAs<int64_t>();
    // A payload of another type or another skill's id is ignored, as is a release that comes after
    // the spin has ended.
    if (skillId && *skillId == mSkillId && !IsPooled) SendUseSkill();
}

void RoleSkill_BrokenWater_Step_1::SendUseSkill() {
    // The upper bounds are inclusive: a release at 1.0 gives tier 1, at 1.5 tier 2, at 2.4 tier 3.
    // The tier is added to the skill id, so skill 500 released at 1.5 casts 502.
    const int tier = mTime <= 1 ? 1 : mTime <= 2 ? 2 : 3;
    if (Sender && Sender->Transform()) {
        ClientBattleManager::Instance()->ReleaseSkill(Sender, mSkillId + tier, Sender->Position());
    }
    // The spin ends even when no caster or transform was there to release the skill from.
    RemoveSelf();
}

void RoleSkill_BrokenWater_Step_1::OnDestroy() {
    // A second call for the same use stops here, so the joystick count is not lowered twice.
    if (IsPooled) return;
    if (mHoldsJoystick) {
        mHoldsJoystick = false;
        // The last spin to end gives the joystick its moving back.
        if (--sJoystickHolders <= 0) {
            sJoystickHolders = 0;
            if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->mJoystickPress = false;
        }
    }
    mHeld.GiveBack();
    mEffect = nullptr;
    mCompleteTime = 0;
    mSendTime.Clear();
    mRangeIndex = 0;
    ISkillStep::OnDestroy();
}

}  // namespace kage
