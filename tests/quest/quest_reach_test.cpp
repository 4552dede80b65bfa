// The driver's report of a reached place, over the player's own quest records and real frames: one report per
// arrival, none for a step that the server has taken away.
#include <gtest/gtest.h>

#include "quest/quest_world.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kReport = "880 15 100000L";

class QuestReach : public QuestWorld {
protected:
    QuestReach() : QuestWorld(1, 0) {}

    // Enough frames for several of the driver's checks, one each twentieth frame.
    void Frames(int count = 70) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
            Managers();
        }
    }
    GameRecord& Steps() {
        return *mClient->GetCurrentScene()->GetSceneObj(kOwn)->GetGameRecordByName("QuestCriteriaRecord");
    }
};

TEST_F(QuestReach, APlaceIsReportedOncePerArrival) {
    const Vector3 place(500, 0, 0);
    mRole->SetPosition(place);
    Frames();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre(kReport));
    // A refresh of the quests while the player stands there asks nothing new of him.
    mDriver->MainLeftRefresh({});
    Frames();
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    // Out of the radius of 2 and back: a new arrival.
    mRole->SetPosition(place + Vector3(3, 0, 0));
    Frames();
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    mRole->SetPosition(place + Vector3(1.5f, 0, 0));
    Frames();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre(kReport));
}

TEST_F(QuestReach, AStepThatTheServerTakesAwayIsReportedNoMore) {
    mRole->SetPosition({500, 0, 0});
    Frames();
    ASSERT_THAT(mSent->TakeCustoms(), ElementsAre(kReport));
    // The server finishes the step: the tracker tells the driver before the row goes, while the records still hold
    // it, and then the quest list is refreshed with no criterion left.
    mDriver->QuestCriteriaDeleteEvent(kQuestWorldFirstPlace);
    Steps().DeleteRow(0);
    EXPECT_EQ(Points(), 0u);
    mDriver->MainLeftRefresh({});
    mRole->SetPosition({503, 0, 0});
    Frames();
    mRole->SetPosition({500, 0, 0});
    Frames();
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

}  // namespace
}  // namespace kage
