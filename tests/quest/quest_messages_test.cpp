// The quest requests as the server receives them: ids, sub-messages, and the width of every value.
#include "quest/quest_data_provider.h"
#include "support/game/recording_sender.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Provider = QuestDataProvider;

// Calls the provider's static senders and compares what the recording sender wrote with exact
// text. In that text the message id comes first, then the arguments in order, with 64-bit values
// marked by a trailing L and narrower ones left bare. Taking the recorded messages also empties
// the record, so every check sees just what was sent since the previous one.
class QuestMessagesTest : public FieldTest {
protected:
    const Shared<RecordingSender> mSent = RecordingSender::Install();
};

TEST_F(QuestMessagesTest, EachSenderWritesItsMessageInOrder) {
    Provider::SendLibertySubmit(7);
    Provider::SendRemoveTask(8);
    Provider::SendOpr(5, 9, 10);
    Provider::SendAutoQuest(int64_t{11});
    // The plain int still arrives as -1L, so the width comes from the sender, not from the
    // argument's type.
    Provider::SendAutoQuest(-1);
    Provider::SendSwitchGroup(12);
    Provider::SendAutoFight(1);
    Provider::SendUpdateQuest(13);
    Provider::SendToolChange();
    Provider::SendGetAnswerMsg(14);
    Provider::SendBeginGatherMsg();
    Provider::SendFinishGatherMsg(2, 15, 3);
    Provider::SendBreakGatherMsg();
    Provider::SendStartQte(-4);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 8 7L 0L", "880 14 8L 0L", "880 5 9L 10L", "880 12 11L",
                                                  "880 12 -1L", "880 10 12L", "880 13 1", "880 15 13L", "880 21",
                                                  "465 1 14L", "881 1", "881 2 2 15L 3", "881 3", "468 1 -4L"));
}

TEST_F(QuestMessagesTest, BreakingAutomaticQuestingIsSentOnlyWhileItRuns) {
    Provider::SendBreakAutoQuest();
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    // The sender reads this property from the player's data, so the same call goes from silent to
    // sending.
    Set(*mRole->DataObject, "AutoQuest", Var(VarType::Int64, int64_t{1}));
    Provider::SendBreakAutoQuest();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 11"));
}

}  // namespace
}  // namespace kage
