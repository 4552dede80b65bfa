// The kill-star cooldown: the star's climb, the draining fill with its countdown, and cooldowns with no time left.
#include "screens/main/kill_star_cd.h"

#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

class KillStarCDTest : public WithCanvas<AppTest> {
protected:
    KillStarCDTest() {
        const Ref<Image> image = Add({0, 0, 20, 20});
        mText = Add<TextLabel>({0, 0, 20, 20}, image);
        mText->Object()->SetActive(true);
        mCooldown = image->Object()->AddComponent<KillStarCD>();
        mCooldown->mTex = mText;
        mImage = image;
    }
    float Height() const { return mCooldown->Transform()->LocalPosition().y; }

    Ref<Image> mImage;
    Ref<TextLabel> mText;
    Ref<KillStarCD> mCooldown;
};

TEST_F(KillStarCDTest, TheStarClimbsWhatIsLeftInTheTimeThatIsLeft) {
    mCooldown->SetSkillStarTime(0, 100, 5, 5);
    EXPECT_FLOAT_EQ(Height(), 50);
    Step(75);
    EXPECT_NEAR(Height(), 75, 0.5);
    Step(80);
    EXPECT_NEAR(Height(), 100, 1.5);
    EXPECT_FALSE(mCooldown->mIsKillStarCD);

    // Nothing left: the star stands at its end and does not climb, rather than going to NaN.
    for (const auto& [out, left] : {std::pair{5.f, 0.f}, std::pair{0.f, 0.f}}) {
        mCooldown->SetSkillStarTime(0, 80, out, left);
        Step();
        EXPECT_FLOAT_EQ(Height(), 80);
        EXPECT_FALSE(mCooldown->mIsKillStarCD);
    }
    mCooldown->Remove();
    EXPECT_EQ(mCooldown->Transform()->LocalPosition(), Vector3(0, -1.5f, 0));
}

TEST_F(KillStarCDTest, TheFillDrainsUnderAWholeSecondCountdown) {
    mCooldown->SetSkillImaCD(0, 3);
    EXPECT_FLOAT_EQ(mImage->FillAmount(), 1);
    EXPECT_EQ(mText->Text(), "3");
    Step(31);
    EXPECT_EQ(mText->Text(), "2");
    Step(30);
    EXPECT_EQ(mText->Text(), "1");
    EXPECT_NEAR(mImage->FillAmount(), 1.f / 3, 0.03);
    Step(31);
    EXPECT_FALSE(mText->Object()->ActiveSelf());
    EXPECT_FLOAT_EQ(mImage->FillAmount(), 0);

    // Started again 0.7 s into a second, the countdown still gives its first number a whole second.
    mCooldown->SetSkillImaCD(0, 3);
    Step(21);
    mCooldown->SetSkillImaCD(0, 3);
    Step(15);
    EXPECT_EQ(mText->Text(), "3");
    Step(16);
    EXPECT_EQ(mText->Text(), "2");

    // All of it spent: an empty fill, no countdown, and never a NaN fill.
    mCooldown->SetSkillImaCD(4, 0);
    Step();
    EXPECT_FLOAT_EQ(mImage->FillAmount(), 0);
    EXPECT_FALSE(mCooldown->mIsStartImaCD);
    EXPECT_FALSE(mText->Object()->ActiveSelf());

    // Remove with nothing started only resets.
    mCooldown->Remove();
    mCooldown->Remove();
    EXPECT_EQ(mCooldown->mNeedImaTime, 0);
}

}  // namespace
}  // namespace kage
