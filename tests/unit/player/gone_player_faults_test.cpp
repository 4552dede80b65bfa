// The keys and the stick hold the player by a weak handle: once its unit is gone they steer and report nothing.
#include "engine/core/input.h"
#include "support/base/log_capture.h"
#include "unit/player/role_control_fixture.h"

namespace kage {
namespace {

class ControlGonePlayer : public RoleControlTest {
protected:
    LogCapture mLog;
};

TEST_F(ControlGonePlayer, KeysAndStickOnAGonePlayerSteerAndSendNothing) {
    // A bow walk reports every step, so that a report after the player has gone would show.
    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    InputFeed::KeyDown(Key::W);
    Tick(2);
    ASSERT_TRUE(mControl->mIsPress);
    ASSERT_FALSE(mSender->TakeHex().empty());

    SceneObject::Destroy(mRole->Object());
    Tick(3);
    ASSERT_FALSE(mRole);
    ASSERT_FALSE(mControl->mRole);
    mControl->mOffset = {0, 0, 1, 0};
    Tick(3);
    EXPECT_EQ(mControl->GetJoyStickForward(), Vector3::Zero());
    mControl->SendStop2Server();
    InputFeed::KeyUp(Key::W);
    mControl->mOffset = {};
    Tick(2);
    EXPECT_TRUE(mSender->TakeHex().empty());
    EXPECT_TRUE(mLog.Errors().empty()) << mLog.Errors().front();
}

}  // namespace
}  // namespace kage
