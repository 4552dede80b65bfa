// A timeline, authored on a template, that moves actors and cuts between cameras.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace kage {

// A pose in the space of the cutscene's own object.
struct CutscenePose {
    SAVED float time = 0;
    SAVED Vector3 position;
    SAVED Vector3 angles;
    // Of the way here from the pose before.
    SAVED Ease ease = Ease::Linear;
};

enum class CutsceneCueKind {
    // These two are states: they are undone when the timeline runs back over them.
    Show,
    Hide,
    // These happen only when it runs forwards. Animate plays the animator state `text`, PlaySound the actor's audio
    // source, and Send calls the method `text` on the actor's components.
    Animate,
    PlaySound,
    Send,
};

struct CutsceneCue {
    SAVED float time = 0;
    SAVED CutsceneCueKind kind = CutsceneCueKind::Send;
    SAVED std::string text;
};

// What one actor does. Poses and cues are in the order of time. A group without an actor is passed over.
struct ActorGroup {
    SAVED std::string name;
    SAVED Ref<SceneObject> actor;
    SAVED List<CutscenePose> poses;
    SAVED List<CutsceneCue> cues;
};

// From `time` on, until the next shot, this camera's object is the active one.
struct CutsceneShot {
    SAVED float time = 0;
    SAVED Ref<SceneObject> camera;
};

class Cutscene : public Component {
public:
    // In seconds of game time.
    SAVED float Length = 0;
    SAVED List<ActorGroup> Groups;
    SAVED List<CutsceneShot> Shots;

    // From the start. `onFinish` runs when the timeline reaches either end, but not after Stop.
    void Play(Action onFinish = nullptr);
    // Backwards from where it is, or from the end if it has stopped.
    void PlayReverse();
    void Pause();
    void Resume();
    void Stop();

    // Gives the group of that name another actor; false if there is no such group.
    bool Bind(std::string_view group, Ref<SceneObject> actor);

    PROPERTY bool IsPlaying() const { return mState == State::Playing; }
    PROPERTY bool IsPaused() const { return mState == State::Paused; }
    PROPERTY float Seconds() const { return mSeconds; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnFrame() override;
    void Show() const;
    // Fires the cues later than `after` and no later than now.
    void FireCues(float after) const;
    void SetAnimatorSpeeds(float speed) const;

    State mState = State::Stopped;
    float mSeconds = 0;
    bool mBackwards = false;
    Action mOnFinish;
};

}  // namespace kage
