// The current-activity tab: which side panels it holds and in which order, and the slide of the panel.
#include "common/client_event_define.h"
#include "screens/main/main_left_fixture.h"
#include "support/game/table_files.h"
#include "ui/view_manager_stage.h"

namespace kage {
namespace {

using testing::ElementsAre;

class MainLeftActivity : public MainLeftTest {
protected:
    void Announce(std::string text) { mPanel->OnStorage(Any(std::move(text))); }
    List<std::string> Stored() const { return mPanel->CurrPanelSequence().Keys(); }
};

TEST_F(MainLeftActivity, TheLastSidePanelShownIsTheCurrentOne) {
    Open();
    Announce("KillStarPanel:Show");
    EXPECT_EQ(mPanel->tabIndex, 3);
    Announce("ConvoyTipPanel:Show");
    Announce("KillStarPanel:Destroy");
    Announce("ChumpDamagePanel:Show");
    // The panel shown after a removal goes last, not into the freed place.
    EXPECT_THAT(Stored(), ElementsAre("ConvoyTipPanel", "ChumpDamagePanel"));
    // Shown again, a panel moves to the end.
    Announce("ConvoyTipPanel:Show");
    EXPECT_THAT(Stored(), ElementsAre("ChumpDamagePanel", "ConvoyTipPanel"));

    Announce("ChumpDamagePanel:Destroy");
    Announce("ConvoyTipPanel:Destroy");
    EXPECT_TRUE(Stored().IsEmpty());
    EXPECT_EQ(mPanel->tabIndex, 1);
}

TEST_F(MainLeftActivity, OnlyKnownNamesInTwoPartsCount) {
    Open();
    for (const std::string_view text : {"SomePanel:Show", "KillStarPanel", "KillStarPanel:Show:Now", "", ":"})
        Announce(std::string(text));
    EXPECT_TRUE(Stored().IsEmpty());
    EXPECT_EQ(mPanel->tabIndex, 1);

    Announce("TeamCompetitionPanel:Show");
    EXPECT_FALSE(mPanel->mTaskIma->Object()->ActiveSelf());
}

TEST_F(MainLeftActivity, ASidePanelBringsACollapsedPanelBackUnlessItSlides) {
    Open();
    const auto hidden = RecordEvents(ClientEventDefine::MainLeftHideEvent);
    mPanel->onClickHideHandler(nullptr);
    EXPECT_TRUE(QuestMainLeftCheck::MainLeftHide());
    EXPECT_EQ(hidden->Count(), 1);
    // While it slides and turns, clicks and announcements start nothing.
    mPanel->onClickHideHandler(nullptr);
    EXPECT_TRUE(QuestMainLeftCheck::MainLeftHide());
    Announce("KillStarPanel:Show");
    EXPECT_FALSE(mTimers->HasTimer("showCurrentLeftPanel"));
    EXPECT_THAT(Stored(), ElementsAre("KillStarPanel"));

    // Six frames turn the arrow half round.
    Frames(6);
    EXPECT_FALSE(mPanel->bRotate);
    EXPECT_EQ(mPanel->currRotate, 180);
    mPanel->moveEnd();
    Announce("ConvoyTipPanel:Show");
    EXPECT_TRUE(mTimers->HasTimer("showCurrentLeftPanel"));
    Frames(70);
    EXPECT_FALSE(QuestMainLeftCheck::MainLeftHide());
    EXPECT_FALSE(mTimers->HasTimer("showCurrentLeftPanel"));
}

// The left panel as the view manager opens it, which the tab column's layout asks for.
class MainLeftOpened : public WithViewManager<MainLeftActivity> {
protected:
    MainLeftOpened() {
        Place<RectTransform>(std::string(kShortCut) + "SCRight/Task/TaskView");
        mTemplates->mAssetsToo = true;
        StagePanel("MainLeftPanel");
        mGui->CreateView("MainLeftPanel");
        mPanel = DynamicCast<MainLeftPanel>(mGui->GetView("MainLeftPanel").Get());
    }
};

// A side panel shown while the block slides away schedules no return, but still gets its tab button, which moves
// the collapse button for a column of three.
TEST_F(MainLeftOpened, ASidePanelShownDuringTheSlideStillGetsItsTabButton) {
    ASSERT_TRUE(mPanel);
    const Ref<SceneObject> button = mPanel->mCurrentActivityIma->Object();
    button->SetActive(false);
    mPanel->onClickHideHandler(nullptr);
    Announce("KillStarPanel:Show");
    EXPECT_FALSE(mTimers->HasTimer("showCurrentLeftPanel"));
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(mPanel->mHideIma->Object()->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{-19, -432}));
    EXPECT_EQ(mPanel->mTaskViewRect->SizeDelta(), (Vector2{270.6f, 336}));

    Announce("KillStarPanel:Destroy");
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(mPanel->mHideIma->Object()->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{-19, -324.6f}));
}

}  // namespace
}  // namespace kage
