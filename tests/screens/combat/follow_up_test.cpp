/*
 * Drives the follow-up prompts of the four main skill buttons through the event dispatcher. An
 * offer names a skill, the skill that may follow it and a target; the tests then read the button's
 * mark, the panel's map of offers and the messages recorded from a tap. The marks must be placed
 * and hidden before the screen opens.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FollowUp : public CombatScreenTest {
protected:
    FollowUp() {
        for (const int64_t skill : {1001, 1002, 1003, 1004}) Info(skill);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        for (int number = 1; number <= 4; ++number) {
            mPrompts.Add(Place<Image>("RB/RB/Skill" + std::to_string(number) + "/High"));
            mPrompts.Last()->Object()->SetActive(false);
        }
        Open();
    }

    void Offer(int64_t skill, int64_t next, ObjID target) {
        mEvents->DispatchEvent(ClientEventDefine::Role_Muti_Skill,
                               MakeShared<List<Any>>(List<Any>{Any(skill), Any(next), Any::Of(target)}));
    }
    bool PromptShown(int slot) const { return mPrompts[slot]->Object()->ActiveSelf(); }

    List<Ref<Image>> mPrompts;
};

TEST_F(FollowUp, ATapCastsTheFollowUpAtTheTargetOfItsOwnOffer) {
    const auto sender = RecordingSender::Install();
    // The two offers differ in target, so the message below shows that a tap uses its own offer's
    // target and not the newest one.
    Offer(1001, 5101, ObjID{7, 1});
    Offer(1002, 5102, ObjID{8, 2});
    EXPECT_TRUE(PromptShown(0));
    EXPECT_TRUE(PromptShown(1));
    mPanel->OnClickHigh1(nullptr);
    const std::vector<std::string> sent = sender->TakeCustoms();
    ASSERT_FALSE(sent.empty());
    EXPECT_THAT(sent.back(), HasSubstr("200 5101L"));
    EXPECT_THAT(sent.back(), HasSubstr(ObjID(7, 1).ToString()));
    EXPECT_FALSE(PromptShown(0));
    EXPECT_FALSE(mPanel->mMutiSkillId.Contains(1001));

    // The offer is used up.
    mPanel->OnClickHigh1(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
}

TEST_F(FollowUp, APromptHidesThreeSecondsAfterItsNewestOfferAndTheOfferStays) {
    Offer(1003, 5103, ObjID{7, 1});
    // 60 frames of 0.033 s make 1.98 s, inside the three seconds.
    Frames(60, 0.033);
    EXPECT_TRUE(PromptShown(2));
    Offer(1003, 5104, ObjID{7, 1});
    // Now 3.3 s after the first offer, but only 1.32 s after the second.
    Frames(40, 0.033);
    EXPECT_TRUE(PromptShown(2)) << "the first offer's time is up, but the second restarted it";
    // 3.63 s after the second offer; only the prompt goes, the stored skill stays 5104.
    Frames(70, 0.033);
    EXPECT_FALSE(PromptShown(2));
    EXPECT_EQ(mPanel->mMutiSkillId.Get(1003), 5104);
}

TEST_F(FollowUp, AnOfferForASkillOffTheMainButtonsShowsNoPrompt) {
    Offer(kRoll, 5105, ObjID{7, 1});
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(PromptShown(slot));
    EXPECT_TRUE(mPanel->mMutiSkillId.Contains(kRoll));
}

}  // namespace
}  // namespace kage
