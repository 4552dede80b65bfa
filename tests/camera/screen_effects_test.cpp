// The switches of the screen effects and the frame counts of each effect, without drawing.
#include <cmath>

#include "camera/camera_test.h"
#include "camera/lens_flare.h"
#include "camera/vex_black_camera.h"
#include "camera/vex_broken_screen.h"
#include "camera/vex_color_gray.h"
#include "camera/vex_radio_blur.h"
#include "camera/vex_uv_dynamic_line.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "scene/quality_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;

// An effect is started through mManager, carried on by Frame and then read off its component on
// the camera, or off the image's alpha for the black mask. Quality is High from the start because
// the effects do not show below it; only the first test lowers it. The mask's objects do not exist
// until a test calls BlackChild.
class ScreenEffects : public CameraTest {
protected:
    // Members are initialised before this body runs, so the quality manager already exists when
    // the option is written.
    ScreenEffects() { mPrefs->SetGameOptions_Quality("High"); }

    // The camera template's black-mask child, inactive until used.
    Ref<VexBlackCamera> BlackChild() {
        const Ref<SceneObject> child = SceneObject::Create("PreviewCamera", mCamera->Transform());
        const Ref<VexBlackCamera> black = child->AddComponent<VexBlackCamera>();
        const Ref<SceneObject> ui = SceneObject::Create("PreviewUICamera", child->Transform());
        const Ref<SceneObject> mask = SceneObject::Create("mask", ui->Transform());
        mask->AddComponent<RectTransform>();
        mImage = mask->AddComponent<Image>();
        // Switched off last, with the mask complete, so that a later look at ActiveSelf tells
        // whether ShowPreview turned it on.
        child->SetActive(false);
        return black;
    }
    // Rounded, not cut: a part stored as 20 / 255 may come back a hair under 20, and a plain cast
    // would make it 19. BlackChild sets mImage, so it has to run first.
    int Alpha() const { return static_cast<int>(std::lround(mImage->Color().a * 255)); }
    template <class T>
    Ref<T> On() const {
        // An effect that is not on the camera gives an empty Ref, so the result also serves as a
        // test of presence.
        return mCamera->Object()->GetComponent<T>();
    }

    Ref<QualityManager> mQuality = mLaunch->AddComponent<QualityManager>();
    Ref<Image> mImage;
};

TEST_F(ScreenEffects, NothingShowsBelowHighQualityOrWithoutACamera) {
    BlackChild();
    const auto startAll = [this] {
        mManager->ShowPreview(1, 1, 1, 200);
        mManager->StartRadioBlur(0.3f, 0.02f, 20);
        mManager->StartColorRevert(5);
        mManager->StartColorGray(5);
        mManager->StartBrokenScreen(5);
        mManager->StartBloodScreen();
    };
    // The starts run twice, each time with one condition missing: first a camera but Medium
    // quality, then High quality but no current camera.
    mPrefs->SetGameOptions_Quality("Medium");
    startAll();
    const Ref<Camera> camera = mCamera;
    mPrefs->SetGameOptions_Quality("High");
    mManager->mCurrentCamera = nullptr;
    startAll();
    mManager->mCurrentCamera = camera;
    // A refused start adds no component at all, not even a disabled one.
    EXPECT_FALSE(On<VexRadioBlur>() || On<VexColorRevert>() || On<VexColorGray>() || On<VexBrokenScreen>() ||
                 On<VexBloodScreen>());
    EXPECT_FALSE(mCamera->Transform()->Find("PreviewCamera")->Object()->ActiveSelf());
}

TEST_F(ScreenEffects, TheBlackMaskFadesInHoldsFadesOutAndPutsItselfAway) {
    const Ref<VexBlackCamera> black = BlackChild();
    // 200 over 10 frames is 20 a frame, so the tenth frame is the first at 200 and the eleventh
    // already belongs to the hold.
    mManager->ShowPreview(10, 10, 30, 200);
    ASSERT_TRUE(black->Object()->ActiveSelf());
    List<int> rising;
    for (int frame = 0; frame < 11; ++frame) {
        Frame();
        rising.Add(Alpha());
    }
    EXPECT_THAT(rising, ElementsAre(20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 200));
    // 11 + 31 = 42 frames in, the mask is still full. The 43rd takes the first step down, 200 - 20
    // = 180, and nine more bring it to 0 on the 52nd.
    Frame(31);
    EXPECT_EQ(Alpha(), 200);
    Frame();
    EXPECT_EQ(Alpha(), 180);
    Frame(9);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(black->Object()->ActiveSelf());
    // The frame that reaches 0 leaves the object active; it takes one more to switch it off.
    Frame();
    EXPECT_FALSE(black->Object()->ActiveSelf());
    EXPECT_EQ(black->mEndAlpha, 200);
    EXPECT_EQ(black->mFadeInFrame, 1);

    // A fade-in of no frames keeps the mask clear until the end is asked for, then fades from the end value.
    mManager->ShowPreview(0, 10, 2, 150);
    // Far longer than the hold of 2, which does not count down before EndPreview. After that call
    // three frames stay clear and the fourth shows the mask.
    Frame(40);
    EXPECT_EQ(Alpha(), 0);
    mManager->EndPreview();
    Frame(3);
    EXPECT_EQ(Alpha(), 0);
    Frame();
    EXPECT_EQ(Alpha(), 140);
}

TEST_F(ScreenEffects, RadialBlurWeakensAndEndsAndStaysOffOnceGreyOrInversionWasUsed) {
    mManager->StartRadioBlur(0.3f, 0.02f, 20);
    const Ref<VexRadioBlur> blur = On<VexRadioBlur>();
    ASSERT_TRUE(blur);
    // 0.3 - 5 * 0.02 = 0.2.
    Frame(5);
    EXPECT_NEAR(blur->blurFactor, 0.2f, 1e-4f);
    // At 0.02 a frame the strength is used up after 15 frames, yet the blur is still enabled on
    // the 19th: the frame count ends it, not the strength.
    Frame(14);
    EXPECT_TRUE(blur->Enabled());
    Frame();
    EXPECT_FALSE(blur->Enabled());
    // Exactly 0, where 20 unchecked steps would have led to 0.3 - 0.4 = -0.1.
    EXPECT_EQ(blur->blurFactor, 0);

    // The grey disables a running blur, and then no blur starts on this camera, even once the grey is closed.
    mManager->StartRadioBlur(0.3f, 0.02f, 0);
    mManager->StartColorGray(std::numeric_limits<int>::max());
    EXPECT_FALSE(blur->Enabled());
    mManager->CloseColorGray();
    mManager->StartRadioBlur(0.3f, 0.02f, 0);
    EXPECT_FALSE(blur->Enabled());
    // Nor an inversion.
    mManager->StartColorRevert(5);
    EXPECT_FALSE(On<VexColorRevert>());
}

TEST_F(ScreenEffects, InversionCopiesAfterItsFramesAndGreyLastsUntilClosed) {
    mManager->StartColorRevert(3);
    const Ref<VexColorRevert> revert = On<VexColorRevert>();
    ASSERT_TRUE(revert);
    // One frame more than the three asked for: the count stands at 0, but the inversion stays on
    // until it is started with -1.
    Frame(4);
    EXPECT_EQ(revert->mIndex, 0);
    EXPECT_TRUE(revert->Enabled());
    mManager->StartColorRevert(-1);
    Frame();
    EXPECT_FALSE(revert->Enabled());

    // Grey may follow an inversion on the same camera, though an inversion may not follow grey, as
    // the test above shows.
    mManager->StartColorGray(std::numeric_limits<int>::max());
    const Ref<VexColorGray> grey = On<VexColorGray>();
    Frame(100);
    EXPECT_TRUE(grey->Enabled());
    EXPECT_GT(grey->mIndex, 0);
    // Five frames use up a count of 2, and the grey still shows; running out does not disable it,
    // CloseColorGray does.
    mManager->ResetColorGrayIndex(2);
    Frame(5);
    EXPECT_EQ(grey->mIndex, 0);
    EXPECT_TRUE(grey->Enabled());
    mManager->CloseColorGray();
    EXPECT_FALSE(grey->Enabled());
    // One component a camera, enabled again by the next start.
    mManager->StartColorGray(1);
    EXPECT_EQ(On<VexColorGray>(), grey);
    EXPECT_TRUE(grey->Enabled());
}

TEST_F(ScreenEffects, CrackedGlassAndBloodShowOneAtATimeAndRemoveThemselves) {
    mManager->StartBrokenScreen(10);
    const Ref<VexBrokenScreen> broken = On<VexBrokenScreen>();
    ASSERT_TRUE(broken);
    mManager->StartBrokenScreen(120);
    // The second start is ignored while the first still shows, so the stay is 10 and not 120.
    EXPECT_EQ(broken->mStayFrame, 10);
    // Ten frames at full strength, then 0.5 fades by 0.025 a frame.
    Frame(10 + 18);
    EXPECT_TRUE(On<VexBrokenScreen>());
    // 0.5 / 0.025 is 20 frames of fading, which with the 10 before them makes 30. The glass is
    // looked for at 28 and at 32, two frames to either side.
    Frame(4);
    EXPECT_FALSE(On<VexBrokenScreen>());
    EXPECT_FALSE(mManager->mBrokenScreen);

    mManager->StartBloodScreen();
    mManager->StartBloodScreen();
    ASSERT_EQ(mCamera->Object()->GetComponents<VexBloodScreen>().Count(), 1);
    // The end is bracketed, not pinned: the blood is still there after 90 frames and gone by 105.
    Frame(30 * 3);
    EXPECT_TRUE(On<VexBloodScreen>());
    Frame(15);
    EXPECT_FALSE(On<VexBloodScreen>());
    // The missing textures were told of, by their paths.
    EXPECT_TRUE(mLog.Contains("Tex/break"));
    EXPECT_TRUE(mLog.Contains("Tex/bloodscreen"));
}

TEST_F(ScreenEffects, TheBlackSkyHoldsTheFlagForItsFramesAndBrightensTheFlare) {
    const Ref<LensFlare> flare = Spawn<LensFlare>("Flare");
    // Set before SetLensFlare, which records the brightness it finds as the starting one.
    flare->brightness = 0.7f;
    mManager->SetLensFlare(flare);
    EXPECT_EQ(mManager->mStartBrightness, 0.7f);
    Spawn<Environment>("Sky")->sky = Material::Create(BuiltInShader::Sky);

    mManager->StartBlackSkyBox(5, 5, 10, 0);
    EXPECT_TRUE(mManager->IsBlackScene());
    EXPECT_EQ(flare->brightness, 1.3f);
    // The whole range of 255 over 5 frames.
    EXPECT_EQ(mManager->mFadeInStep, 51);
    // The flag lasts for the sum of the three counts, 5 + 5 + 10 = 20 frames, so it is up on the
    // 19th and down on the 20th.
    Frame(19);
    EXPECT_TRUE(mManager->IsBlackScene());
    Frame();
    EXPECT_FALSE(mManager->IsBlackScene());

    EXPECT_NEAR(mManager->mFadeInBrightStep, 1.3f / 5, 1e-6f);

    // No frames give the colour no step, and the flare's brightness an endless one.
    mManager->StartBlackSkyBox(0, 0, 0, 0);
    // With a sum of 0 the flag is down at once, before a frame has passed.
    EXPECT_FALSE(mManager->IsBlackScene());
    EXPECT_EQ(mManager->mFadeInStep, 0);
    EXPECT_EQ(mManager->mFadeOutStep, 0);
    EXPECT_TRUE(std::isinf(mManager->mFadeInBrightStep));
    EXPECT_TRUE(std::isinf(mManager->mFadeOutBrightStep));
}

TEST_F(ScreenEffects, LinesAreCutIntoEqualSegmentsAndNeverEndlessly) {
    List<Vector3> points;
    SubdivideLine({0, 0, 0}, {4, 0, 0}, 2, 1, points);
    EXPECT_THAT(points,
                ElementsAre(Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{3, 0, 0}, Vector3{4, 0, 0}));
    // Details of zero, below zero and far too fine end at the same cap, 1024 segments and so 1025
    // points.
    for (const float detail : {0.0f, -1.0f, 1e-9f}) {
        points.Clear();
        SubdivideLine({}, {1, 0, 0}, 2, detail, points);
        EXPECT_EQ(points.Count(), 1025) << detail;
    }

    // A static line keeps its start on its band, and waits without an end.
    const Ref<SceneObject> holder = SceneObject::Create("Line");
    const Ref<LineRenderer> renderer = holder->AddComponent<LineRenderer>();
    const Ref<VexUVStaticLine> line = holder->AddComponent<VexUVStaticLine>();
    line->start = SceneObject::Create("Start")->Transform();
    line->startBand = SceneObject::Create("Band")->Transform();
    line->startBand->SetPosition({0, 1, 0});
    line->startOffset = {0, 0.5f, 0};
    Frame();
    // The band's place plus the offset, 1 + 0.5 = 1.5. The start is moved even while the end is
    // missing.
    EXPECT_EQ(line->start->Position(), (Vector3{0, 1.5f, 0}));
    EXPECT_TRUE(renderer->positions.IsEmpty());
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty()) << "a missing end is waited for, not reached through";
    line->end = SceneObject::Create("End")->Transform();
    // Level with the start and 4 units away, which gives 4 segments and 5 points.
    line->end->SetPosition({0, 1.5f, 4});
    Frame();
    EXPECT_EQ(renderer->positions.Count(), 5);
}

}  // namespace
}  // namespace kage
