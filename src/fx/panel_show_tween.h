// Pops an interface element up: from its resting place it rises by a fixed offset while it fades in, then stays, or
// drops back to hidden after a hold. The rise and fade run on unscaled time, the hold on game time.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class CanvasGroup;
class RectTransform;

class PanelShowTween : public Component {
public:
    Ref<CanvasGroup> mGroup;
    Ref<RectTransform> mRect;
    // The resting anchored position, taken at creation.
    Vector2 mPos{0, 0};
    bool bPlay = false;
    // Hide again on arrival; only without bDelay.
    SAVED bool bReset = false;
    // Hold the arrived pop-up for hideDelay seconds, then hide it.
    SAVED bool bDelay = false;
    // Alpha gained per second.
    SAVED float fadeSpeed = 2;
    // The whole rise: it arrives at mPos + moveSpeed.
    SAVED Vector2 moveSpeed{0, 61};
    Vector2 tempMove{0, 0};
    // Canvas units risen per second.
    SAVED Vector2 normal{0, 61};
    // Seconds of game time.
    SAVED float hideDelay = 0;
    float delayTime = 0;

    // Starts the rise from the next frame. Again after an arrival, without a reset, it arrives at once.
    void Play();
    // Hidden at once, back at the resting place.
    void ResetPanel();

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace kage
