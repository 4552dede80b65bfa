/*
 * Runs what the concrete steps share. OnInit puts a reused object back to a known state, loads its
 * rows and fills the sound and blur schedules. OnUpdate then advances mTime and plays what has
 * come due, and OnDestroy empties the object for its free list. RemoveSelf is how a step asks the
 * effect manager to end it, so code running after a call that may reach it has to test IsPooled.
 * Hit-stops and cancels come in from outside this loop, through PlayActionPoint and the cancel
 * event.
 */
#include "combat/skill_step.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "camera/camera_shake.h"
#include "combat/skill_component.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// One name serves all casters, so while a delayed report waits under it, PlayActionPoint arms no
// second one, whichever step calls.
constexpr std::string_view kResumeTimer = "TimerID_TimeScaleResume";
constexpr int kStepCount = 5;

// OnInit adds this listener and the destructor builds it again to remove it, so both must name the
// same object and method.
ObjectDelegate CancelListener(ISkillStep* step) { return {step, &ISkillStep::OnSkillCancel}; }

}  // namespace

ISkillStep::ISkillStep() = default;

// OnDestroy leaves the listener on the bus, so this is the place that takes it off, before the
// object it points to is gone.
ISkillStep::~ISkillStep() {
    if (!mCancelRegistered) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::Skill_Cancel, CancelListener(this));
    }
}

std::string_view ISkillStep::ClassKeyOf(const std::type_info& type) { return EffectManager::PoolKey(type); }

// Gives null without a runner or without a free step of the class; Take then makes a new object.
Shared<ISkillStep> ISkillStep::TakeFree(std::string_view key) {
    const Ref<EffectManager> runner = EffectManager::Instance();
    if (!runner || !runner->HasSkillStep(key)) return nullptr;
    return runner->GetSkillStep(key);
}

// Uses shared_from_this, so the step must already be held by a Shared when this is called.
void ISkillStep::RemoveSelf() {
    if (const Ref<EffectManager> runner = EffectManager::Instance()) runner->RemoveSkillStep(shared_from_this());
}

// The rows are cleared before the lookups, so a reused step with an unknown skill id cannot run on
// the rows of its last cast. Both early returns leave mStepInfo null, which derived classes test
// before they read it.
void ISkillStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    IsPooled = false;
    Sender = sender;
    mSkillInfo = nullptr;
    mStepInfo = nullptr;
    mStepParamInfo = nullptr;
    SkillCancel = SkillCancelTotally = false;
    mStep = step;
    mTime = 0;
    mSkillId = skillId;
    mSkillInfo = SkillData::GetSkillInfo(skillId);
    if (!mSkillInfo) return;
    SkillCancel = mSkillInfo->mSkillCancel;
    SkillCancelTotally = mSkillInfo->mSkillCancelTotally;
    // A step number outside the skill's five slots, as scripts and hand-overs may give, has no row.
    if (step >= 1 && step <= kStepCount) mStepInfo = SkillData::GetSkillStepInfo(mSkillInfo->mSkillSteps[step - 1]);
    if (!mStepInfo) {
        LogManager::LogError("mStepInfo null:", skillId);
        return;
    }
    mSoundList.Clear();
    ParseSoundSchedule(mStepInfo->mSkillSound, mSoundList);
    // Taken once at the start; the position does not follow the caster afterwards.
    if (sender) mSoundPos = sender->Position();
    mStepParamInfo = SkillData::GetSkillStepParamInfo(mStepInfo->mSkillStepParamId);
    if (mStepParamInfo) {
        mActionSpeedRatio = mStepParamInfo->mActionSpeedRatio;
    } else {
        LogManager::LogError("ParseSkillStepParamsXML data is null. skillId is :", skillId,
                             " mSkillStepParamId :", mStepInfo->mSkillStepParamId);
    }
    mBlursList.Clear();
    if (mStepParamInfo) ParseBlurSchedule(mStepParamInfo->BlurTime, mBlursList);
    // Moves the first blur out of the list into mCurrentBlur, so PlayBlur has a single time to
    // compare each frame.
    CheckNextBlur();
    // Both flags of the skill row and one of the three caster kinds are needed; for other casters
    // a cancel event passes this step by.
    if (SkillCancel && SkillCancelTotally &&
        (IsRoleCaster(sender) || IsOtherPlayerCaster(sender) || IsNpcCaster(sender))) {
        mListenCancel = true;
        // A reused step still has its listener on the bus, and adding it again would let one
        // cancel call OnSkillCancel twice.
        if (!mCancelRegistered) {
            mCancelRegistered = true;
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
                events->AddEventListener(ClientEventDefine::Skill_Cancel, CancelListener(this));
            }
        }
    }
}

void ISkillStep::OnUpdate() {
    mTime += Time::Delta();
    if (mActionSpeedRatio != -1 && Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->SetSkillAnimatorSpeed(mActionSpeedRatio);
    }
    // Only the head of the list is looked at, so at most one sound starts per frame and an entry
    // waits for those before it. Two sounds at 0.2 start in two successive frames.
    if (!mSoundList.IsEmpty() && mTime > mSoundList[0].time) {
        const int soundId = mSoundList[0].mSoundId;
        mSoundList.RemoveAt(0);
        // The sound may arrive after this use has ended; the captured use then keeps it out of the
        // next cast's mSkillAudios.
        const UseRef<ISkillStep> use = Use();
        const GameSoundManager::Started done = [use](Ref<SceneObject> sound) {
            if (use) use->LoadAudioComplete(sound);
        };
        if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance()) {
            if (Sender) {
                sounds->PlayAudio(soundId, Sender, false, done);
            } else {
                sounds->PlayAudio(soundId, mSoundPos, false, done);
            }
        }
        if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) {
            audio->PlayAudio(soundId, Sender, false);
        }
    }
    PlayBlur();
    // Comes last because it ends the step. Overrides that call this method test IsPooled
    // afterwards for that reason.
    if (!Sender || !Sender->Transform()) RemoveSelf();
}

// Sets IsPooled, which makes a second call return at once. An override must therefore make its own
// test before calling this one, since afterwards the flag is already true.
void ISkillStep::OnDestroy() {
    if (IsPooled) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->ResumeFocus();
    // Drops the references only. A cancel has to hand the sounds to the pool before it gets here.
    mSkillAudios.Clear();
    IsPooled = true;
    mTargets.Clear();
    mBlursList.Clear();
    mCurrentBlur.reset();
    Sender = nullptr;
    Receiver = nullptr;
    mStepInfo = nullptr;
    mStepParamInfo = nullptr;
    mSkillInfo = nullptr;
    mSoundList.Clear();
    mNextPlayed = false;
    mTime = 0;
    mSkillId = -1;
    mStep = 1;
    // Silences the listener that stays on the bus while the step waits in its free list.
    mListenCancel = false;
}

// Sends or arms the resume report first, then starts the local stop. Each early return skips
// whatever comes after it, so a filtered hit gets neither.
void ISkillStep::PlayActionPoint(int hurtIndex) {
    if (!mStepInfo || !Sender || !Sender->SkillComponent || !Sender->AnimatorComponent) return;
    if (hurtIndex >= 0) {
        // A missing or empty list lets each index through. With the list 0 and 2, a hit of index 1
        // stops here.
        const Shared<List<int>> indexes = mStepInfo->GetActionPointHurtIndexList();
        if (indexes && !indexes->IsEmpty() && !indexes->Contains(hurtIndex)) return;
    }
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (timers && timers->HasHighWeightTimer(TimerWeight0)) return;
    const Ref<SkillComponent> skills = Sender->SkillComponent;
    // The report names the caster's current cast, as the caster's own hit-stops do.
    if (mStepInfo->mActionSendDelay == 0) {
        skills->SendTimeScaleResume(skills->SkillIndex);
    } else {
        // A hit that lands while a report is pending returns here, before the stop below is
        // reached.
        if (!timers || timers->HasTimer(kResumeTimer)) return;
        // Bound to the caster and its cast at this hit: by the time the timer fires it may be casting another.
        timers->AddOnceTimer(kResumeTimer, mStepInfo->mActionSendDelay, [caster = Sender, index = skills->SkillIndex] {
            OnTimerScaleResumeComplete(caster, index);
        });
    }
    if (mStepInfo->mActionDelay == 0) {
        skills->StartActionPoint(TimerWeight0, mStepInfo->mActionStop, mStepInfo->mActionStopContinue);
    } else {
        skills->DelayActionStop(TimerWeight0, mStepInfo->mActionDelay, mStepInfo->mActionStop,
                                mStepInfo->mActionStopContinue);
    }
}

void ISkillStep::OnTimerScaleResumeComplete(Ref<IUnitObject> caster, int64_t skillIndex) {
    // Done before the caster is checked, so the shared name is released even when the caster has
    // gone during the delay.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kResumeTimer);
    if (caster && caster->SkillComponent && caster->AnimatorComponent) {
        caster->SkillComponent->SendTimeScaleResume(skillIndex);
    }
}

// The event reaches the listeners of other units' steps too, so the id decides whose cast ends. An
// argument that is no ObjID is ignored.
void ISkillStep::OnSkillCancel(const Any& obj) {
    if (!mListenCancel || !Sender) return;
    const std::optional<ObjID> ident = obj.TryAs<ObjID>();
    if (!ident || Sender->Ident != *ident) return;
    if (IsRoleCaster(Sender) && SkillCancelTotally) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_INTERRUPT_CURRENT_SKILL, SkillIndex);
    }
    // Must run before RemoveSelf, because OnDestroy empties mSkillAudios and the sounds could no
    // longer be found.
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance()) {
        for (const Ref<SoundCheck>& sound : mSkillAudios) {
            if (sound) sounds->AddPool(sound, true);
        }
    }
    mSkillAudios.Clear();
    RemoveSelf();
}

void ISkillStep::Shake(int shakeId) {
    const Shared<CameraShakeInfo> row = SkillData::GetCameraShakeInfo(shakeId);
    if (!row || !_CameraShake::instance) return;
    _CameraShake::instance->DoShake(row->mNumofShakes, row->mShakeAmount, row->mRotationAmount, row->mDistance,
                                    row->mSpeed, row->mDecay, row->mGuiShakeModifier, row->mMultiplyByTimeScale,
                                    row->mPingpong);
}

// Plays at most one switch per call. A time equal to mTime counts as due here, while a sound waits
// until mTime has passed its time.
void ISkillStep::PlayBlur() {
    if (!mCurrentBlur || mTime < mCurrentBlur->mTime) return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CameraBlur(mCurrentBlur->mStart);
    CheckNextBlur();
}

void ISkillStep::CheckNextBlur() {
    // Reset first, so that an empty list leaves no current blur and PlayBlur has nothing to do.
    mCurrentBlur.reset();
    if (!mBlursList.IsEmpty()) mCurrentBlur = mBlursList.RemoveAt(0);
}

void ISkillStep::LoadAudioComplete(Ref<SceneObject> sound) {
    if (!sound) return;
    // A sound without a SoundCheck is not kept, so a cancel does not reach it.
    if (const Ref<SoundCheck> check = sound->GetComponent<SoundCheck>()) mSkillAudios.Add(check);
}

}  // namespace kage
