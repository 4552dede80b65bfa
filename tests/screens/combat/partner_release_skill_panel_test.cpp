// The partner skill portrait: which picture it shows, for how long, and which timer hides it.
#include "screens/combat/partner_release_skill_panel.h"

#include <gtest/gtest.h>

#include "config/social/partner_data.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "panel_fixture.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {
namespace {

// The picture starts inactive, so a true Shown() after InitPanel comes from the panel. Time moves
// through Frame, which steps the engine and then runs the timers once.
class PartnerPortrait : public CombatPanelTest {
protected:
    PartnerPortrait() {
        const Ref<SceneObject> root = SceneObject::Create("PartnerReleaseSkillPanel", mCanvas->Transform());
        // Loader and image sit on the same object, and both must exist before Open, which runs the
        // panel's OnPreView.
        Put<GUIImageLoader>(root, "content/LC/Frame/IconImage");
        mImage = Put<Image>(root, "content/LC/Frame/IconImage");
        mImage->Object()->SetActive(false);
        mPanel = Open<PartnerReleaseSkillPanel>(root);
        // Sprites cached under their full texture paths spare the loader a real file. Each is cut
        // 30 wide from a 32 by 32 texture, and that 30 is the native width checked below.
        for (const char* name : {"Wolf", "Hawk"})
            GUIImageLoader::AddCache(std::string("Textures/TextPhoto/lan/en/") + name,
                                     Sprite::Create(MakeShared<Texture>(32, 32), {0, 0, 30, 12}));
    }
    // The cache is static and would otherwise carry its sprites into the next test.
    ~PartnerPortrait() override { GUIImageLoader::UnLoad(); }

    static Shared<PartnerSkillFeature> Feature(int64_t skill, std::string name, float seconds) {
        const auto row = MakeShared<PartnerSkillFeature>();
        row->skillId = skill;
        row->featureName = std::move(name);
        row->showTime = seconds;
        return row;
    }
    bool Shown() const { return mImage->Object()->ActiveSelf(); }

    Ref<Image> mImage;
    Ref<PartnerReleaseSkillPanel> mPanel;
};

TEST_F(PartnerPortrait, ShowsThePictureInItsNativeSizeForTheShowTime) {
    mPanel->InitPanel(Feature(61, "Wolf", 3));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(mImage->Rectangle()->SizeDelta().x, 30);
    EXPECT_EQ(mPanel->curTimeKey, "PartnerReleaseSkillPanelKey61");
    // 2.9 seconds lie just short of the show time of 3, and the next 0.2 bring the total to 3.1.
    Frame(1, 2.9);
    EXPECT_TRUE(Shown());
    Frame(1, 0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(PartnerPortrait, TheSameSkillAgainKeepsTheFirstTimer) {
    mPanel->InitPanel(Feature(61, "Wolf", 3));
    Frame(1, 2);
    // This second call comes at 2 seconds. At 3.1 the first timer has run out, while a restarted
    // one would have kept the picture until 5.
    mPanel->InitPanel(Feature(61, "Wolf", 3));
    Frame(1, 1.1);
    EXPECT_FALSE(Shown());
}

TEST_F(PartnerPortrait, AnOvertakenTimerLeavesTheNewerPortraitToItsOwnTime) {
    mPanel->InitPanel(Feature(61, "Wolf", 3));
    Frame(1, 1);
    mPanel->InitPanel(Feature(62, "Hawk", 3));
    // At 3.1 seconds the timer of skill 61 is due, but the portrait of 62 began at 1 and has until
    // 4. The last frame reaches 4.1.
    Frame(1, 2.1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(mTimers->HasTimer("PartnerReleaseSkillPanelKey62"));
    Frame(1, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(PartnerPortrait, HidingTheViewCancelsTheLatestTimerAndKeepsThePicture) {
    mPanel->InitPanel(Feature(61, "Wolf", 3));
    Frame(1, 0.1);
    mPanel->OnHide();
    // By 4.1 seconds the show time of 3 is long over, yet the picture stays active because the
    // timer that would have hidden it is gone.
    Frame(1, 4);
    EXPECT_TRUE(Shown());
}

TEST_F(PartnerPortrait, TheOpenersSkillIsReadOnce) {
    // The opener leaves the skill id under the view's name, and OnShow takes it out, so a later
    // showing can't pick up a stale id.
    IView::SetUIData(PartnerReleaseSkillPanel::kViewName, Any(int64_t{61}));
    mPanel->OnShow();
    EXPECT_TRUE(IView::GetUIData(PartnerReleaseSkillPanel::kViewName).IsNull());
}

}  // namespace
}  // namespace kage
