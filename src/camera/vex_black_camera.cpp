/*
 * Runs a mask's alpha through three phases, counted in frames: up to the end alpha, a hold, and
 * down again. StartFade sets the counters and steps, OnFrame advances one phase a frame, and End
 * cuts a fade-in short and goes to the hold. The object is deactivated after the fade-out, and
 * StartFade does not activate it again.
 */
#include "camera/vex_black_camera.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

// The frames that the fade-out of End takes.
constexpr int kEndFadeFrames = 15;

// Whole-number division, with 0 frames kept from dividing by zero: 200 over 15 frames gives 13.
int Step(int value, int frames) { return frames == 0 ? 0 : value / frames; }

}  // namespace

void VexBlackCamera::StartFade(int fadeIn, int fadeOut, int stayFrame, int endValue) {
    mFadeIn = mFadeOut = mFadeStay = false;
    mStartAlpha = 0;
    mEndAlpha = endValue;
    mFadeInIndex = mFadeOutIndex = mFadeStayIndex = 0;
    mFadeStayFrame = stayFrame;
    mFadeInFrame = fadeIn;
    mFadeOutFrame = fadeOut;
    mFadeInStep = Step(endValue, fadeIn);
    mFadeOutStep = Step(endValue, fadeOut);
    // Looked up again at each start until it is found; without it the phases still run, with
    // nothing drawn.
    if (!mImage) {
        if (const Ref<SceneTransform> mask = Transform()->Find("PreviewUICamera/mask")) {
            mImage = mask->Object()->GetComponent<Image>();
        }
    }
    ApplyAlpha(0);
    mFadeIn = true;
}

void VexBlackCamera::ResetState() {
    mFadeIn = mFadeOut = mFadeStay = false;
    mStartAlpha = 0;
    mEndAlpha = 200;
    mFadeInFrame = mFadeOutFrame = mFadeStayFrame = 1;
    mFadeInIndex = mFadeOutIndex = mFadeStayIndex = 0;
    mFadeInStep = mFadeOutStep = 0;
}

void VexBlackCamera::End() {
    mFadeIn = false;
    mFadeStay = true;
    mFadeStayIndex = 0;
    mFadeInIndex = mEndAlpha;
    mFadeOutIndex = mEndAlpha & 0xff;
    // With an end alpha of 200 the step is 13: 15 frames bring it to 5 and the 16th passes 0,
    // which ends the fade.
    mFadeOutStep = mEndAlpha / kEndFadeFrames;
}

void VexBlackCamera::OnFrame() {
    if (mFadeIn) {
        mFadeInIndex += mFadeInStep;
        int alpha = mFadeInIndex;
        // The end must be passed, not just met: steps of 20 reach 200 on the 10th frame, and the
        // hold begins on the 11th, with the overshoot cut back to 200.
        if (mFadeInIndex > mEndAlpha) {
            mFadeIn = false;
            mFadeStay = true;
            mFadeStayIndex = 0;
            mFadeInIndex = mEndAlpha;
            mFadeOutIndex = mEndAlpha & 0xff;
            alpha = mEndAlpha;
        }
        ApplyAlpha(alpha);
    } else if (mFadeOut) {
        mFadeOutIndex -= mFadeOutStep;
        int alpha = mFadeOutIndex;
        if (mFadeOutIndex < mStartAlpha) {
            ResetState();
            Object()->SetActive(false);
            alpha = 0;
        }
        ApplyAlpha(alpha);
    } else if (mFadeStay) {
        // A stay of 10 ends on the 11th frame of the hold, and the alpha first drops on the frame
        // after.
        if (++mFadeStayIndex > mFadeStayFrame) {
            mFadeStayIndex = 0;
            mFadeStay = false;
            mFadeOut = true;
        }
    }
}

// Only the low byte is kept, so 256 would draw as 0.
void VexBlackCamera::ApplyAlpha(int alpha) {
    mColor.a = static_cast<uint8_t>(alpha & 0xff);
    if (mImage) mImage->SetColor(mColor.ToColor());
}

}  // namespace kage
