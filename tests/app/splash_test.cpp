/*
 * Runs the opening films and checks when they give way to the Updater scene: at once without
 * films, after two taps, or when a film cannot be played. One test boots from the splash itself;
 * the others build a Splash by hand through StartSplash and drive it with clicks and steps.
 * HandedOver is the sign of success they share.
 */
#include "app/splash.h"

#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "patch/updater.h"
#include "support/base/log_capture.h"
#include "support/game/client_fixture.h"

namespace kage {
namespace {

class SplashTest : public ClientTest {
protected:
    // A disabled player holds its film for ever.
    Ref<Splash> StartSplash(bool playerRuns) {
        // No boot has run here, so the files have to be installed by hand before the component
        // starts.
        mFiles.Install();
        const Ref<Splash> splash = Spawn<Splash>();
        splash->mSplash = SceneObject::Create("Film");
        splash->mSplash->AddComponent<VideoPlayer>()->SetEnabled(playerRuns);
        splash->mTapSkip = SceneObject::Create("Hint");
        splash->mTapSkip->SetActive(false);
        // All 50 entries share one clip without content. The large number lets a test tell a skip
        // of the whole list from a walk through it.
        splash->videos = List<Shared<VideoClip>>::Filled(50, MakeShared<VideoClip>());
        Step();
        return splash;
    }

    static bool HandedOver() { return Scenes::ActiveName() == "Updater"; }

    LogCapture mLog;
};

TEST_F(SplashTest, WithoutFilmsItGoesToTheUpdaterWhichPicksTheLanguage) {
    mFiles.Add("builtin/DefaultLanguage/DefaultLanguageConf.xml",
               "<DefaultLanguageConfs><l Value=''/><l Value='vi'/><l Value='en'/></DefaultLanguageConfs>");
    mFiles.Add("builtin/Local/vi/InitString.xml", "<InitStrings><s ID='UI_OK' Value='Vâng'/></InitStrings>");
    BootFromSplash();
    Step(3);
    EXPECT_FALSE(HandedOver());
    Step();
    ASSERT_TRUE(HandedOver());
    EXPECT_TRUE(SceneObject::Find("Launch")->GetComponent<Updater>());

    // The configuration lists vi before en, and vi is the one chosen, so its strings are loaded
    // too.
    Step(4);
    EXPECT_EQ(PlayerPrefsManager::Instance()->SelectLanguage(), "vi");
    EXPECT_EQ(GlobalData::GetInitString("UI_OK"), "Vâng");
}

TEST_F(SplashTest, TwoDistinctTapsWithinTheHintSkip) {
    const Ref<Splash> splash = StartSplash(false);
    Click(splash->mSplash);
    // Taps 0.2 s apart count as one: the hint stays up and nothing is skipped. The later pair, 0.5
    // s apart, counts as two.
    StepSeconds(0.2);
    Click(splash->mSplash);
    EXPECT_TRUE(splash->mTapSkip->ActiveSelf());
    StepSeconds(2);
    EXPECT_FALSE(splash->mTapSkip->ActiveSelf());

    Click(splash->mSplash);
    StepSeconds(0.5);
    ASSERT_FALSE(HandedOver());
    Click(splash->mSplash);
    Step(3);
    EXPECT_TRUE(HandedOver());
}

TEST_F(SplashTest, AFilmThatCannotBePlayedEndsThemAll) {
    StartSplash(true);
    // Ten frames are far fewer than the 50 films, so the first failure must end the list.
    EXPECT_TRUE(StepUntil(HandedOver, 10));
}

}  // namespace
}  // namespace kage
