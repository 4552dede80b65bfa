// The switches of the screen effects and the black sky.
#include "camera/camera_manager.h"
#include "camera/lens_flare.h"
#include "camera/vex_black_camera.h"
#include "camera/vex_broken_screen.h"
#include "camera/vex_color_gray.h"
#include "camera/vex_radio_blur.h"
#include "common/player_prefs_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace kage {
namespace {

constexpr std::string_view kEffectQuality = "High";
constexpr std::string_view kBlackChild = "PreviewCamera";
constexpr float kFlareBrightness = 1.3f;
constexpr int kFullColour = 255;

// Integer division drops the remainder, so a fade can need one update more than its frame count.
// From 255 down to 50 in 10 frames the step is 205 / 10 = 20, and ten steps reach only 55. Zero
// frames give 0 instead of a division by zero.
int Step(int value, int frames) { return frames == 0 ? 0 : value / frames; }

template <class T>
void Disable(const Ref<T>& effect) {
    if (effect) effect->SetEnabled(false);
}

}  // namespace

// A true result also vouches for mCurrentCamera, which is why the callers use it afterwards
// without a test of their own.
bool CameraManager::CanShowScreenEffect() const {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == kEffectQuality && mCurrentCamera;
}

// Hands back the held effect while it sits on the current camera's object, and null once the
// camera has changed, so that the starters add a new component there.
template <class T>
Ref<T> CameraManager::OnCurrentCamera(const Ref<T>& held) const {
    return held && mCurrentCamera && held->Object() == mCurrentCamera->Object() ? held : nullptr;
}

// --- The black mask

void CameraManager::ShowPreview(int fadeIn, int fadeout, int stay, int endValue) {
    if (!CanShowScreenEffect()) return;
    // The cached child counts only while it still hangs under the current camera; after a change
    // of camera it is looked up again.
    if (!mVexBlackCamera || !mVexBlackChild || mVexBlackChild->Parent() != mCurrentCamera->Transform()) {
        mVexBlackCamera = nullptr;
        mVexBlackChild = mCurrentCamera->Transform()->Find(kBlackChild);
        if (mVexBlackChild) mVexBlackCamera = mVexBlackChild->Object()->GetComponent<VexBlackCamera>();
    }
    if (!mVexBlackChild || !mVexBlackCamera) return;
    mVexBlackChild->Object()->SetActive(true);
    mVexBlackCamera->StartFade(fadeIn, fadeout, stay, endValue);
}

void CameraManager::EndPreview() {
    if (mVexBlackCamera) mVexBlackCamera->End();
}

// --- The black sky

void CameraManager::StartBlackSkyBox(int fadeIn, int fadeOut, int stay, int endValue) {
    mIsBlackScene = true;
    // The flag falls after the summed frames even if there is no sky to fade. UpdateSkyBox clears
    // it too when its own fade-out ends.
    ClearBlackSceneAfter(fadeIn + fadeOut + stay);
    if (Environment::InForce().sky) StartFade(fadeIn, fadeOut, stay, endValue);
}

Routine CameraManager::ClearBlackSceneAfter(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
    mIsBlackScene = false;
}

void CameraManager::StartFade(int fadeIn, int fadeOut, int stayFrame, int endValue) {
    // This has to come first, because it overwrites the flags, counts and steps set below, and
    // sets the mStartBrightness from which the flare steps are worked out: 1.3 over 10 frames is
    // 0.13 an update.
    ResetState();
    mFadeIn = true;
    mEndColorV = endValue;
    mFadeInFrame = fadeIn;
    mFadeOutFrame = fadeOut;
    mFadeStayFrame = stayFrame;
    mFadeInStep = Step(kFullColour - endValue, fadeIn);
    mFadeOutStep = Step(kFullColour - endValue, fadeOut);
    // Float steps: a fade of 0 frames gives an endless step, which dims or brightens the flare at once.
    mFadeInBrightStep = mStartBrightness / static_cast<float>(fadeIn);
    mFadeOutBrightStep = mStartBrightness / static_cast<float>(fadeOut);
}

// Leaves no phase flag set, which UpdateSkyBox takes as idle, and puts the flare back to 1.3.
void CameraManager::ResetState() {
    mFadeIn = mFadeOut = mFadeStay = false;
    mStartColorV = 0;
    mEndColorV = 50;
    mFadeInFrame = mFadeOutFrame = mFadeStayFrame = 1;
    mFadeInIndex = mFadeOutIndex = mFadeStayIndex = 0;
    mFadeInStep = mFadeOutStep = 0;
    mStartBrightness = kFlareBrightness;
    mFadeInBrightStep = mFadeOutBrightStep = 0;
    mFadeInBrightIndex = mFadeOutBrightIndex = 0;
    if (mLensFlare) mLensFlare->brightness = kFlareBrightness;
}

// Each call moves the running phase on by one step: darken, hold, then brighten. When idle it
// returns before the write, so the mask keeps its last colour.
void CameraManager::UpdateSkyBox() {
    const Shared<Material>& sky = Environment::InForce().sky;
    if (!sky) return;
    int grey = kFullColour;
    if (mFadeIn) {
        mFadeInIndex += mFadeInStep;
        grey = kFullColour - mFadeInIndex;
        // Catches the overshoot of the last step: with an end value of 50 and a step of 20, the
        // eleventh update gives 255 - 220 = 35, which is raised to 50 and starts the hold.
        if (grey <= mEndColorV) {
            grey = mEndColorV;
            mFadeIn = false;
            mFadeStay = true;
        }
        if (mLensFlare) mLensFlare->brightness = std::max(mLensFlare->brightness - mFadeInBrightStep, 0.0f);
    } else if (mFadeStay) {
        grey = mEndColorV;
        // The count goes up before the test, so a stay of 3 holds for four updates: 1, 2 and 3 do
        // not exceed it, 4 does.
        if (++mFadeStayIndex > mFadeStayFrame) {
            mFadeStay = false;
            mFadeOut = true;
        }
    } else if (mFadeOut) {
        if (mLensFlare) {
            mLensFlare->brightness = std::min(mLensFlare->brightness + mFadeOutBrightStep, mStartBrightness);
        }
        mFadeOutIndex += mFadeOutStep;
        grey = mFadeOutIndex + mEndColorV;
        // Exactly 255 is not yet the end. From 50 with a step of 41 the fifth update gives 255,
        // and the sixth, at 296, ends the fade.
        if (grey > kFullColour) {
            mIsBlackScene = false;
            ResetState();
            // ResetState does not touch this local, so the write below still leaves the mask fully
            // white.
            grey = kFullColour;
        }
    } else {
        return;
    }
    const float level = static_cast<float>(grey) / kFullColour;
    sky->SetColor("_MaskColor", {level, level, level, 1});
}

void CameraManager::SetLensFlare(Ref<LensFlare> flare) {
    mLensFlare = flare;
    if (flare) mStartBrightness = flare->brightness;
}

// --- Radial blur, inversion and grey

void CameraManager::StartRadioBlur(float blurFactor, float speed, int stayFrame) {
    if (!CanShowScreenEffect()) return;
    const Ref<SceneObject> camera = mCurrentCamera->Object();
    // Grey outranks inversion, and inversion outranks blur: a weaker effect does not start on a
    // camera that carries a stronger one, and starting a stronger one disables the weaker.
    if (camera->GetComponent<VexColorGray>() || camera->GetComponent<VexColorRevert>()) return;
    mRadioBlur = OnCurrentCamera(mRadioBlur);
    if (!mRadioBlur) mRadioBlur = camera->AddComponent<VexRadioBlur>();
    mRadioBlur->SetEnabled(true);
    mRadioBlur->StartBlur(blurFactor, speed, stayFrame);
}

void CameraManager::CloseRadioBlur() { Disable(mRadioBlur); }

void CameraManager::StartColorRevert(int delayResume) {
    if (!CanShowScreenEffect()) return;
    const Ref<SceneObject> camera = mCurrentCamera->Object();
    if (camera->GetComponent<VexColorGray>()) return;
    mColorRevert = OnCurrentCamera(mColorRevert);
    if (!mColorRevert) mColorRevert = camera->AddComponent<VexColorRevert>();
    Disable(OnCurrentCamera(mRadioBlur));
    mColorRevert->SetEnabled(true);
    mColorRevert->StartRevert(delayResume);
}

void CameraManager::CloseColorRevert() { Disable(mColorRevert); }

void CameraManager::StartColorGray(int delayResume) {
    if (!CanShowScreenEffect()) return;
    mColorGray = OnCurrentCamera(mColorGray);
    if (mColorGray) {
        mColorGray->ResetIndex(delayResume);
    } else {
        mColorGray = mCurrentCamera->Object()->AddComponent<VexColorGray>();
    }
    Disable(OnCurrentCamera(mRadioBlur));
    Disable(OnCurrentCamera(mColorRevert));
    mColorGray->SetEnabled(true);
    mColorGray->StartGray(delayResume);
}

void CameraManager::ResetColorGrayIndex(int index) {
    if (mColorGray) mColorGray->ResetIndex(index);
}

void CameraManager::CloseColorGray() { Disable(mColorGray); }

// --- Cracked glass and blood

void CameraManager::StartBrokenScreen(int frame) {
    if (!CanShowScreenEffect() || mBrokenScreen) return;
    mBrokenScreen = mCurrentCamera->Object()->AddComponent<VexBrokenScreen>();
    mBrokenScreen->StartBrokenScreen(frame);
}

// Destroyed rather than disabled like the colour effects. The field is emptied because
// StartBrokenScreen does nothing while it holds a component.
void CameraManager::CloseBrokenScreen() {
    if (mBrokenScreen) SceneObject::Destroy(mBrokenScreen);
    mBrokenScreen = nullptr;
}

void CameraManager::StartBloodScreen() {
    if (!CanShowScreenEffect() || mBloodScreen) return;
    mBloodScreen = mCurrentCamera->Object()->AddComponent<VexBloodScreen>();
}

void CameraManager::CloseBloodScreen() {
    if (mBloodScreen) SceneObject::Destroy(mBloodScreen);
    mBloodScreen = nullptr;
}

}  // namespace kage
