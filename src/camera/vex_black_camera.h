// The black mask of the camera's child "PreviewCamera": it fades in, holds and fades out over a number of frames, then
// deactivates its object. The mask is the interface image at "PreviewUICamera/mask" below it.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class Image;

class VexBlackCamera : public Component {
public:
    // Restarts at the fade-in from any phase. Alphas run from 0 to 255; a fade of 0 frames has a step of 0.
    void StartFade(int fadeIn, int fadeOut, int stayFrame, int endValue);
    // Every field to its default.
    void ResetState();
    // Holds for the stay frames of the last start, then fades out from the end alpha in about 15 frames.
    void End();

    bool mFadeIn = false;
    bool mFadeOut = false;
    bool mFadeStay = false;
    int mStartAlpha = 0;
    int mEndAlpha = 200;
    int mFadeInFrame = 1;
    int mFadeOutFrame = 1;
    int mFadeStayFrame = 1;
    int mFadeInIndex = 0;
    int mFadeOutIndex = 0;
    int mFadeStayIndex = 0;
    int mFadeInStep = 0;
    int mFadeOutStep = 0;
    // Only its alpha changes.
    Color32 mColor{0, 0, 0, 255};
    // Found at the first fade.
    Ref<Image> mImage;

private:
    void OnFrame() override;
    void ApplyAlpha(int alpha);
};

}  // namespace kage
