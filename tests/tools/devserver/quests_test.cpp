// The development server's quests: the sample's chain as a player walks it, the records' changes on the way, and the
// requests that do not fit.
#include "devserver/quests.h"

#include <gmock/gmock.h>

#include "devserver/fights.h"

namespace devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ObjectId kOwner{1, 5};
constexpr int kAddRow = 116, kRemoveRow = 117, kSetCell = 118, kClear = 119;

// The message ids of the record changes, in order.
std::vector<int> Kinds(const std::vector<Bytes>& out) {
    std::vector<int> kinds;
    for (const Bytes& message : out) kinds.push_back(message.at(0));
    return kinds;
}

MATCHER_P5(HeldIs, quest, state, criterion, progress, total, "") {
    return arg.quest == quest && arg.state == state && arg.criterion == criterion && arg.progress == progress &&
           arg.total == total;
}

TEST(DevserverQuests, TheChainIsAcceptedKilledEscortedAndHandedIn) {
    QuestBook book;
    EXPECT_THAT(book.Acceptable(), ElementsAre(2001));
    std::vector<Bytes> out;
    ASSERT_TRUE(book.Accept(2001, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kAddRow, kAddRow));
    EXPECT_THAT(book.Acceptable(), IsEmpty());
    EXPECT_THAT(book.Quests(), ElementsAre(HeldIs(2001, kQuestDoing, 200101, 0, 3)));

    out.clear();
    EXPECT_FALSE(book.Killed(20001, kOwner, out)) << "only the meadow's monsters count";
    EXPECT_FALSE(book.Killed(Meadow::kBossConfigId, kOwner, out)) << "the quest asks for boars, not their chief";
    for (const int64_t monster : {30001, 30003}) ASSERT_TRUE(book.Killed(monster, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kSetCell, kSetCell));
    EXPECT_THAT(book.Quests(), ElementsAre(HeldIs(2001, kQuestDoing, 200101, 2, 3)));
    out.clear();
    EXPECT_FALSE(book.Submit(2001, kOwner, out)) << "not done yet";
    ASSERT_TRUE(book.Killed(30002, kOwner, out));
    // The kill step's row goes, the quest names its next step, and that step comes as a row of its own.
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kSetCell, kAddRow));
    EXPECT_THAT(book.Quests(), ElementsAre(HeldIs(2001, kQuestDoing, 200102, 0, 1)));

    out.clear();
    EXPECT_FALSE(book.Killed(30001, kOwner, out)) << "no kill step in hand";
    EXPECT_FALSE(book.Finished(200101, StepKind::Escort, kOwner, out)) << "a step that is over";
    EXPECT_FALSE(book.Arrived(200101, kOwner, out)) << "not the escort in hand";
    // Her arrival counts her in, her step's progress and then its state, while the step stays in hand; a second
    // report counts nothing more.
    ASSERT_TRUE(book.Arrived(200102, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kSetCell, kSetCell));
    EXPECT_THAT(book.Quests(), ElementsAre(HeldIs(2001, kQuestDoing, 200102, 1, 1)));
    EXPECT_FALSE(book.Arrived(200102, kOwner, out));
    out.clear();
    ASSERT_TRUE(book.Finished(200102, StepKind::Escort, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kSetCell, kSetCell));
    EXPECT_THAT(book.Quests(), ElementsAre(HeldIs(2001, kQuestCanSubmit, 0, 0, 0)));

    out.clear();
    ASSERT_TRUE(book.Submit(2001, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kAddRow));
    EXPECT_THAT(book.Quests(), IsEmpty());
    EXPECT_THAT(book.Acceptable(), ElementsAre(2002));
    EXPECT_THAT(book.Done(), ElementsAre(2001));
    out.clear();
    EXPECT_FALSE(book.Submit(2001, kOwner, out));
    EXPECT_FALSE(book.Accept(2001, kOwner, out)) << "a quest handed in is not offered again";
    EXPECT_THAT(out, IsEmpty());
}

TEST(DevserverQuests, AClientThatEntersAgainGetsEachRecordAnew) {
    QuestBook book;
    std::vector<Bytes> out;
    book.Accept(2001, kOwner, out);
    EXPECT_THAT(Kinds(book.All(kOwner)), ElementsAre(kClear, kClear, kClear, kAddRow, kAddRow));
    book.Remove(2001, kOwner, out);
    EXPECT_THAT(book.Acceptable(), ElementsAre(2001)) << "a quest given up is offered again";
    EXPECT_THAT(Kinds(book.All(kOwner)), ElementsAre(kClear, kClear, kClear, kAddRow));
}

// A test's hand-in at once, of a quest on offer and of one held at a step: its rows go and the next comes on offer.
TEST(DevserverQuests, AHandInAtOnceTakesTheQuestsRowsAndOffersTheNext) {
    QuestBook book;
    std::vector<Bytes> out;
    EXPECT_FALSE(book.HandInAtOnce(2002, kOwner, out)) << "neither on offer nor held";
    EXPECT_FALSE(book.HandInAtOnce(9999, kOwner, out)) << "no such quest";
    EXPECT_THAT(out, IsEmpty());
    ASSERT_TRUE(book.HandInAtOnce(2001, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kAddRow));
    EXPECT_THAT(book.Acceptable(), ElementsAre(2002));
    EXPECT_THAT(book.Done(), ElementsAre(2001));
    EXPECT_FALSE(book.HandInAtOnce(2001, kOwner, out)) << "handed in already";

    out.clear();
    ASSERT_TRUE(book.Accept(2002, kOwner, out));
    out.clear();
    // Its step's row, then its own; the chain ends here, so nothing more comes on offer.
    ASSERT_TRUE(book.HandInAtOnce(2002, kOwner, out));
    EXPECT_THAT(Kinds(out), ElementsAre(kRemoveRow, kRemoveRow));
    EXPECT_THAT(book.Quests(), IsEmpty());
    EXPECT_THAT(book.Acceptable(), IsEmpty());
    EXPECT_THAT(book.Done(), ElementsAre(2001, 2002));
}

TEST(DevserverQuests, RequestsAreReadOnlyInTheLayoutsThatClientsSend) {
    const auto read = [](std::vector<Arg> args) {
        args.insert(args.begin(), Arg::Int(custom::kQuest));
        return ReadQuestRequest(args);
    };
    EXPECT_EQ(read({Arg::Int(1), Arg::Int64(2001), Arg::Int64(0)})->id, 2001);
    EXPECT_EQ(read({Arg::Int(12), Arg::Int64(2001)})->id, 2001);
    EXPECT_EQ(read({Arg::Int(13), Arg::Int(1)})->id, 1);
    EXPECT_EQ(read({Arg::Int(11)})->sub, 11);
    EXPECT_FALSE(read({Arg::Int(1), Arg::Int64(2001)})) << "no loop";
    EXPECT_FALSE(read({Arg::Int(15), Arg::Int(200201)})) << "a 32-bit criterion";
    EXPECT_FALSE(read({}));

    const auto flow = [](std::vector<Arg> args) {
        args.insert(args.begin(), Arg::Int(custom::kQuestFlow));
        return ReadFlowRequest(args);
    };
    const auto saved = flow({Arg::Int(1), Arg::Int64(200102), Arg::Int(10600001), Arg::Int64(20002), Arg::Float(1),
                             Arg::Float(0), Arg::Float(2)});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->criterion, 200102);
    EXPECT_EQ(saved->npc, 20002);
    EXPECT_FALSE(flow({Arg::Int(1), Arg::Int64(200102), Arg::Int(10600001), Arg::Int64(20002)}));
    EXPECT_EQ(flow({Arg::Int(2), Arg::Int64(200102), Arg::Int64(20002)})->sub, 2);
    EXPECT_FALSE(flow({Arg::Int(9), Arg::Int64(200102)}));
}

}  // namespace
}  // namespace devserver
