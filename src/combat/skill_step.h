// One step of a skill as the client plays it: the base of every step class. A cast is a chain of steps, each bound to
// its caster, its skill row and its step row; the effect manager ticks the live ones and keeps finished ones in free
// lists by concrete class. The base keeps the clock, the timed sounds and blur switches, the hit-stop with its resume
// report, the hit-shape check and the cancel.
//
// Steps are pooled: the same object serves cast after cast. Whatever a step arms (a load, timer, tween or delayed
// call) captures Use() and does nothing once that use has ended; the runner ends a use when it files the step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "config/combat/skill_rows.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Any;
class IUnitObject;
class SceneObject;
class SoundCheck;

// A sound of a step's schedule. A sound id of 0 plays nothing that the sound table knows.
class ISkillStepSound {
public:
    // Seconds after the step began.
    float time = 0;
    int mSoundId = 0;
};

class ISkillStep : public Tracked, public PooledUse, public std::enable_shared_from_this<ISkillStep> {
public:
    ISkillStep();
    ISkillStep(const ISkillStep&) = delete;
    ISkillStep& operator=(const ISkillStep&) = delete;
    ~ISkillStep() override;

    // The first step of a cast for a skill row's step type; none for a type that has no class. A finished step of
    // the class is reused. The skill id text and the step number are not read.
    static Shared<ISkillStep> CreateSkillStep(std::string_view type, std::string_view skillId, int step);

    // Binds the step to its caster, skill and the step row at `step` (1 to 5) of the skill's step list.
    virtual void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step);
    // The server moved the cast on; only steps of other units than the local player hear it.
    virtual void OnStateChange() {}
    // Once a frame while the step runs.
    virtual void OnUpdate();
    // Resets the step for its free list; only the first call of a use does anything.
    virtual void OnDestroy();
    // Called by every step as it starts; nothing here.
    virtual void PlayAudio() {}
    void Focus() {}

    // The hit-stop of one hit, with the report that lets the server's time run on. A hurt index below 0 passes the
    // step row's filter.
    void PlayActionPoint(int hurtIndex);
    // The delayed resume report of PlayActionPoint, for the caster and cast it was armed for.
    static void OnTimerScaleResumeComplete(Ref<IUnitObject> caster, int64_t skillIndex);
    // Listener of the cast-cancel event; the argument is the cancelled unit's ObjID.
    void OnSkillCancel(const Any& obj);
    // Shakes the camera as the shake row says; an unknown row does nothing.
    void Shake(int shakeId);
    void PlayBlur();
    void CheckNextBlur();
    // Keeps the sound that the step started, for a cancel to silence.
    void LoadAudioComplete(Ref<SceneObject> sound);
    // Searches the hit shape around `point` for the caster's enemies into mTargets; true when it found any. The
    // single shape, and a kind without a shape, keep mTargets as it was.
    bool CheckTarget(Vector3 point, int rangeId);

    // The name of the step's concrete class in the runner's free lists, as scripts pass it.
    NO_SCRIPT std::string_view ClassKey() const { return ClassKeyOf(typeid(*this)); }
    template <class T>
    static std::string_view ClassKeyOf() {
        return ClassKeyOf(typeid(T));
    }
    NO_SCRIPT static std::string_view ClassKeyOf(const std::type_info& type);
    // A step of class T from the runner's free list, or a new one.
    template <class T>
    static Shared<T> Take();
    // The oldest free step of the class from the runner, or none.
    NO_SCRIPT static Shared<ISkillStep> TakeFree(std::string_view key);
    // This use of the step, for callbacks to capture.
    NO_SCRIPT UseRef<ISkillStep> Use() { return UseRef<ISkillStep>(this); }
    // Has the runner end and file this step.
    void RemoveSelf();

    // True while the step waits in a free list.
    bool IsPooled = false;
    // The server's id of the cast; set by the runner for the first step only.
    int64_t UUID = 0;
    // The server's index of the cast, echoed in hit, resume and cancel reports; successors copy it.
    int64_t SkillIndex = 0;
    // The units of the last search; the step's own list.
    List<Ref<IUnitObject>> mTargets;
    Ref<IUnitObject> Sender;
    // The first of mTargets after a search that found any.
    Ref<IUnitObject> Receiver;
    bool mNextPlayed = false;
    Shared<SkillInfo> mSkillInfo;
    Shared<SkillStepInfo> mStepInfo;
    Shared<SkillStepParamInfo> mStepParamInfo;
    // Seconds since OnInit on the scaled clock, so a hit-stop slows it.
    float mTime = 0;
    int64_t mSkillId = -1;
    int mStep = 1;
    List<CameraBlurInfo> mBlursList;
    std::optional<CameraBlurInfo> mCurrentBlur;
    List<ISkillStepSound> mSoundList;
    // Where the sounds play once the caster is gone.
    Vector3 mSoundPos;
    bool SkillCancel = false;
    bool SkillCancelTotally = false;
    // The sounds this step started, kept for a cancel to silence.
    List<Ref<SoundCheck>> mSkillAudios;
    // The caster's skill animation speed; -1 leaves it alone. A reused step keeps the ratio of its last use when its
    // new parameter row is missing.
    float mActionSpeedRatio = -1;

private:
    // Whether this use hears the cancel event. The listener itself stays on the bus from its first use on, since a
    // listener that leaves the bus during a dispatch makes the next one miss it.
    bool mListenCancel = false;
    bool mCancelRegistered = false;
};

template <class T>
Shared<T> ISkillStep::Take() {
    if (Shared<T> step = TakeFree(ClassKeyOf<T>()).template As<T>()) return step;
    return MakeShared<T>();
}

}  // namespace kage
