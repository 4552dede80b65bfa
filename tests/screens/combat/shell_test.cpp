/*
 * Checks the panel around its buttons: which parts show, how it enters and leaves a small fight,
 * what it does at login and how it shuts down. Almost everything arrives as an event on the bus,
 * and the tests then look at active flags, the slot map or the number of listeners. The panel has
 * to be open before an event is sent, because a handler answers only while it is registered.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "net/session/net_manager.h"
#include "support/base/log_capture.h"

namespace kage {
namespace {

class Shell : public CombatScreenTest {
protected:
    // Only slot 0 has a skill, which is enough to tell a rebuilt slot from an emptied one. The
    // second cluster is placed before Open, so that the panel can find it.
    Shell() {
        Info(1001);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 0, 0, 0, 0}});
        mRb2 = Place<RectTransform>("RB/RB2");
        Open();
    }
    Ref<RectTransform> mRb2;
};

TEST_F(Shell, ShowAndHideTheClusterAndTheMedicineByTheirEvents) {
    // The argument here says whether the cluster is shown, so false hides it. SwitchFightServer
    // works the other way round: true hides the second cluster.
    mEvents->DispatchEvent(ClientEventDefine::HideRBPanel, false);
    EXPECT_FALSE(mPanel->mAttackPanel->ActiveSelf());
    mEvents->DispatchEvent(ClientEventDefine::HideRBPanel, true);
    EXPECT_TRUE(mPanel->mAttackPanel->ActiveSelf());
    mEvents->DispatchEvent(ClientEventDefine::SwitchFightServer, true);
    EXPECT_FALSE(mRb2->Object()->ActiveSelf());
    mEvents->DispatchEvent(ClientEventDefine::SwitchFightServer, false);
    EXPECT_TRUE(mRb2->Object()->ActiveSelf());
}

TEST_F(Shell, SceneLoadingHidesTheStuntOutsideASmallFightAndShowsTheRoll) {
    for (const int mode : {1, 24}) {
        mPanel->mode = mode;
        // Stunt and roll start in the opposite state to the one the handler should bring about, so
        // in mode 1 both must change. In mode 24 the stunt keeps its button.
        RootOf(4)->SetActive(true);
        RootOf(5)->SetActive(false);
        mEvents->DispatchEvent(ClientEventDefine::SceneStartLoading);
        EXPECT_EQ(RootOf(4)->ActiveSelf(), mode == 24) << mode;
        EXPECT_TRUE(RootOf(5)->ActiveSelf());
    }
}

TEST_F(Shell, ASmallFightEmptiesItsEntriesAndTheSlotMapAndLeavingRebuildsTheSlots) {
    mEvents->DispatchEvent(ClientEventDefine::SwitchScene, 25);
    EXPECT_EQ(mPanel->mode, 25);
    EXPECT_EQ(mPanel->mSmallFightSkills.Count(), 5);
    // Only the bell slots, and the partner slots that the layout switch writes back.
    EXPECT_THAT(mPanel->mSkillIds,
                testing::ElementsAre(testing::Pair(0, 0), testing::Pair(1, 0), testing::Pair(2, 0), testing::Pair(3, 0),
                                     testing::Pair(4, 0), testing::Pair(6, -1), testing::Pair(7, -1)));
    // Going back to an ordinary mode must refill what the small fight emptied, the column skills
    // as well as the fixed roll in slot 5.
    mEvents->DispatchEvent(ClientEventDefine::SwitchScene, 1);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(0), 1001);
    EXPECT_EQ(mPanel->GetSkillIdByIndex(5), kRoll);
}

TEST_F(Shell, TheConstantsReadAtStartReplaceTheDefaultsEvenWhenMissing) {
    EXPECT_EQ(mPanel->mAllSkillCD, 0);
    EXPECT_EQ(mPanel->mAllSkillCDSkill, 0);
    EXPECT_EQ(mPanel->mAllSkillCDTrick, 0);
}

// Separate from Shell, whose constructor already opens the panel. Here the recording must begin
// before Open to catch the announcement made during it.
class Login : public CombatScreenTest {};

TEST_F(Login, AnUntransformedPlayerAnnouncesItsModelAndATransformedOneTakesItsFormSilently) {
    const Shared<List<Any>> announced = RecordEvents(ClientEventDefine::CreateRole_ChangeResource);
    Open();
    EXPECT_EQ(announced->Count(), 1);
    EXPECT_FALSE(mRole->ChangeResource);

    // Tearing the panel down first takes its listeners off the bus, and the check is then called
    // directly with a nonzero model in place. The count staying at 1 shows that the second path is
    // silent.
    mPanel->OnDestroy();
    mRole->DataObject->UpdateProperty("TransfigurationModel", I64(77));
    mPanel->CheckLoginChangeRole();
    EXPECT_EQ(announced->Count(), 1);
    EXPECT_TRUE(mRole->ChangeResource);
}

TEST_F(Shell, TearingDownRemovesTheFortyTwoListenersItMadeOneForEachEvent) {
    constexpr uint16_t kIds = 1000;
    List<int> before;
    // Counts are compared before and after instead of with zero, because others may listen to the
    // same events. A drop of 2 on one id would mean a double registration.
    for (uint16_t id = 0; id < kIds; ++id) before.Add(mEvents->ListenerCount(id));
    mPanel->OnDestroy();
    int removed = 0;
    for (uint16_t id = 0; id < kIds; ++id) {
        const int gone = before[id] - mEvents->ListenerCount(id);
        EXPECT_TRUE(gone == 0 || gone == 1) << id;
        removed += gone;
    }
    EXPECT_EQ(removed, 42);
}

TEST_F(Shell, NoHandlerThrowsIntoTheEventBusWhateverItIsGiven) {
    LogCapture log;
    // A null, a text, a negative number and a list with one entry: each has the wrong type, range
    // or length for many of the handlers that will receive it.
    const Any odd[] = {Any(), Any(std::string("?")), Any(-7), Any(MakeShared<List<Any>>(List<Any>{Any(1)}))};
    for (uint16_t id = 0; id < 400; ++id) {
        if (mEvents->ListenerCount(id) == 0) continue;
        for (const Any& argument : odd) mEvents->DispatchEvent(id, argument);
    }
    // The capture must exist before the first dispatch. The check relies on an escaped exception
    // being logged as an error line that contains "threw".
    for (const std::string& line : log.Errors()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("threw"))) << line;
}

}  // namespace
}  // namespace kage
