// Plays one clip with no state machine, as effects and props do.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace kage {

// It raises no clip events, and leaves the transforms as the clip last put them.
class ClipPlayer final : public Component {
public:
    // From where it stands, or from the start if it had ended.
    void Play();
    void Stop();
    void Rewind() { time = 0; }
    PROPERTY bool IsPlaying() const { return mPlaying != nullptr; }

    NO_SCRIPT void Advance(float seconds);

    SAVED Shared<AnimationClip> clip;
    SAVED bool playOnEnable = true;
    SAVED float speed = 1;
    // Seconds into the clip.
    float time = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    Shared<AnimationClip> mPlaying;
    float mDuration = 0;
    // For each track; empty where the track is damaged or its transform is missing.
    List<Ref<SceneTransform>> mTargets;
};

}  // namespace kage
