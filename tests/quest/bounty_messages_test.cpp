// The bounty requests as the server receives them.
#include "quest/hired_killer_manager.h"
#include "support/game/recording_sender.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Calls the senders of the bounty component one after another and compares what the recording
// sender caught as text. The order of the calls matters, because the list is matched element by
// element.
class BountyMessagesTest : public FieldTest {
protected:
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    const Ref<HiredKillerManager> mBounty = mLaunch->AddComponent<HiredKillerManager>();
};

TEST_F(BountyMessagesTest, EachSenderWritesItsSubMessageAndValuesInOrder) {
    mBounty->SendPublishMsg(77, 1, "", 2, 500);
    mBounty->SendAcceptMsg("b-1");
    mBounty->SendGetListMsg(1);
    mBounty->SendGiveUpMsg("b-2");
    mBounty->SendStartChaseMsg();
    mBounty->SendFollowMsg();
    mBounty->SendAskFollowMsg();
    mBounty->SendAskHiredInfo();
    mBounty->SendAskAcceptMsg("g-3");
    // The second number is the sub-message, running from 1 to 9 in call order. Only the publish
    // call's 77 shows as a 64-bit value, with an L; an empty string still takes its place, as ''.
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("571 1 77L 1 '' 2 500", "571 2 'b-1'", "571 3 1", "571 4 'b-2'",
                                                  "571 5", "571 6", "571 7", "571 8", "571 9 'g-3'"));
}

}  // namespace
}  // namespace kage
