// The screen effects on the game camera, and the black-screen and sky-box fades.
#pragma once

#include "base/ref.h"

namespace kage {

class LensFlare;
class SceneTransform;
class VexBlackCamera;
class VexBloodScreen;
class VexBrokenScreen;
class VexColorGray;
class VexColorRevert;
class VexRadioBlur;

struct NO_SCRIPT CameraScreenFx {
    NO_SCRIPT Ref<VexBlackCamera> mVexBlackCamera;
    Ref<SceneTransform> mVexBlackChild;
    // The phases of the sky-box fade, counted in frames.
    bool mFadeIn = false;
    bool mFadeOut = false;
    bool mFadeStay = false;
    int mStartColorV = 0;
    int mEndColorV = 50;
    int mFadeInFrame = 1;
    int mFadeOutFrame = 1;
    int mFadeInIndex = 0;
    int mFadeOutIndex = 0;
    int mFadeStayIndex = 0;
    int mFadeStayFrame = 1;
    int mFadeInStep = 0;
    int mFadeOutStep = 0;
    Ref<LensFlare> mLensFlare;
    // The lens flare's brightness before the fade.
    float mStartBrightness = 1.3f;
    float mFadeInBrightStep = 0;
    float mFadeOutBrightStep = 0;
    float mFadeInBrightIndex = 0;
    float mFadeOutBrightIndex = 0;
    // The scene is faded to black. Scripts read it; only the black sky sets it.
    PROPERTY bool IsBlackScene() const { return mIsBlackScene; }
    NO_SCRIPT bool mIsBlackScene = false;
    NO_SCRIPT Ref<VexRadioBlur> mRadioBlur;
    NO_SCRIPT Ref<VexColorRevert> mColorRevert;
    NO_SCRIPT Ref<VexColorGray> mColorGray;
    NO_SCRIPT Ref<VexBrokenScreen> mBrokenScreen;
    NO_SCRIPT Ref<VexBloodScreen> mBloodScreen;
};

}  // namespace kage
