// Shows a list of sprites one after another in the image of its object, each at its own size.
#pragma once

#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

struct Sprite;

class GUISpriteAnimation : public Component {
public:
    SAVED float FPS = 5;
    SAVED List<Shared<Sprite>> SpriteFrames;
    bool IsPlaying = false;
    SAVED bool Foward = true;
    SAVED bool AutoPlay = false;
    SAVED bool Loop = false;
    // Called by Stop, and so at the end of forward play.
    Action VoidOverDelegate;

    PROPERTY int FrameCount() const { return SpriteFrames.Count(); }

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    // Clears the picture.
    void Stop();
    void Rewind();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowFrame();

    int mCurFrame = 0;
    float mDelta = 0;
};

}  // namespace kage
