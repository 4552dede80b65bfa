// Quest stories, the talk dialogue and criterion panels: which panels open, with which data, and the team cast.
#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "config/core/link_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/story_data.h"
#include "quest/quest_manager.h"
#include "resources/res_manager.h"
#include "scene/story_play_manager.h"
#include "social/social_fixture.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays quest stories through the driver and observes them from outside: a stub resource manager
// notes which panels are asked for, the view's data store shows what each was given, and event
// listeners catch announcements. Story, criterion and comment-stream rows are put straight into
// the static tables, where the driver looks them up by id. The tests then change a row's type, the
// criterion's team flag or the team record and play again. All of these tables are static, so the
// fixture empties them when a test ends.
constexpr int64_t kCriterion = 40;
constexpr int kStory = 7;

// Keeps the names of the panels asked for, and loads none of them.
class PanelLoads : public IResManager {
public:
    // The completion callback is never called, so a panel counts as asked for but never finishes
    // loading.
    void LoadUIAsset(std::string_view, LoadComplete, Any user, std::string_view, bool) override { Keep(user); }
    void LoadAsset(std::string_view, LoadComplete, Any user, std::string_view, bool, bool) override { Keep(user); }
    void Keep(const Any& user) {
        // A load whose user value is not a string is passed over without failing.
        if (const auto name = user.TryAs<std::string>()) mOpened.push_back(*name);
    }
    std::vector<std::string> mOpened;
};

class QuestStoryTest : public SocialTest {
protected:
    QuestStoryTest() {
        // The panel rows have to be in place before UIPanelData::Init() runs.
        TableFiles().AddRows(
            "uipanel", "UIPanel/UI",
            {"Name='StoryPlotPanel' Layer='0'", "Name='VideoPlayerPanel' Layer='0'", "Name='TalkBubblePanel' Layer='0'",
             "Name='BarragePanel' Layer='0'", "Name='TalkDialogPanel' Layer='0'"});
        UIPanelData::Init();
        mLoads = Spawn<PanelLoads>();
        IResManager::SetInstance(mLoads);
        mCriteria->ID = kCriterion;
        QuestCriteriaData::mQuestCriteriaDic.Set(kCriterion, mCriteria);
        // This is the player's own guid, which the team test uses to tell him from the other
        // members.
        mPlayer->UpdateProperty("RGuid", L(500));
    }
    ~QuestStoryTest() override {
        // The static instance would otherwise keep pointing at this test's stub.
        IResManager::SetInstance(nullptr);
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        StoryData::mConfigDic.Clear();
        LinkData::mBarrgeDataDic.Clear();
        CGMultipleRoleDataManager::ClearData();
        QuestManager::questOpenPanel.clear();
    }

    // A second call replaces the row under the same id, which is how a test switches the play
    // type. The returned row lets a test check that an event carries this very object.
    Shared<StoryItem> Story(int type) {
        auto row = MakeShared<StoryItem>();
        row->ID = kStory;
        row->Type = static_cast<uint8_t>(type);
        row->Path = "Plot_Haru";
        StoryData::mConfigDic.Set(kStory, row);
        return row;
    }
    void AddMember(int64_t guid, std::string fashion, std::string enchant) {
        // Cells go in column order, counted from 0: the guid is column 0, the fashion text column
        // 13 and the enchant text column 15. The other cells are filler for these tests.
        AddRow("team_rec", {L(guid), S("m"), I(1), I(40), I(900), I(1), I(5), I(3), I(2), I(5), L(0), L(0), I(4),
                            S(std::move(fashion)), I(6), S(std::move(enchant)), I(1), I(0)});
    }

    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<CameraManager> mCamera = Spawn<CameraManager>();
    Ref<QuestManager> mDriver = mLaunch->AddComponent<QuestManager>();
    Ref<PanelLoads> mLoads;
    // The criteria table shares this object, so setting a field here changes what the driver finds
    // at its next lookup. It is initialised before the constructor's body runs, which already uses
    // it.
    const Shared<QuestCriteriaItem> mCriteria = MakeShared<QuestCriteriaItem>();
};

TEST_F(QuestStoryTest, EachPlayTypeOpensItsPanelWithTheStorysData) {
    Story(4);
    mDriver->PlayQuestCG(kStory, kCriterion);
    EXPECT_THAT(mLoads->mOpened, ElementsAre("StoryPlotPanel"));
    const auto plot = IView::GetUIData("StoryPlotPanel").As<Shared<ClientConstDefine::StoryPlotPanelData>>();
    EXPECT_EQ(plot->plotName, "Plot_Haru");
    EXPECT_EQ(plot->playType, 4);
    EXPECT_EQ(plot->plotID, kStory);
    EXPECT_FALSE(plot->isSkip);

    // The names pile up over calls, so they are cleared before the next story is played.
    mLoads->mOpened.clear();
    Story(1);
    mDriver->PlayQuestCG(kStory, kCriterion);
    EXPECT_THAT(mLoads->mOpened, ElementsAre("VideoPlayerPanel"));
    EXPECT_EQ(IView::GetUIData("VideoPlayerPanel").As<Shared<ClientConstDefine::VideoPlayerPanelData>>()->clipName,
              "Plot_Haru");

    // Another type opens no story panel, but the comment stream still runs over it.
    mLoads->mOpened.clear();
    Story(0);
    // The comment stream has its own table, keyed by story id. The two plays above had no row in
    // it, which is why each opened a single panel.
    LinkData::mBarrgeDataDic.Set(kStory, MakeShared<BarrageItem>());
    mDriver->PlayQuestCG(kStory, kCriterion);
    EXPECT_THAT(mLoads->mOpened, ElementsAre("BarragePanel"));
    EXPECT_EQ(IView::GetUIData("BarragePanel").As<int>(), kStory);
}

TEST_F(QuestStoryTest, AStoryOrCriterionTheTablesLackPlaysNothingNotEvenTheCommentStream) {
    LinkData::mBarrgeDataDic.Set(kStory, MakeShared<BarrageItem>());
    // Here the story row is missing. The second call has the story but asks for criterion 41,
    // which has no row. The comment row is present both times and still opens nothing.
    mDriver->PlayQuestCG(kStory, kCriterion);
    Story(4);
    mDriver->PlayQuestCG(kStory, kCriterion + 1);
    EXPECT_THAT(mLoads->mOpened, IsEmpty());
}

TEST_F(QuestStoryTest, BubblesShowOneSecondAfterTheirPanelOpensAndOnlyForAStoryRow) {
    const Shared<StoryItem> story = Story(2);
    std::vector<Any> shown;
    mEvents->AddEventListener(ClientEventDefine::ShowTalkBubble, [&](const Any& row) { shown.push_back(row); });
    mDriver->PlayQuestCG(kStory, kCriterion);
    EXPECT_THAT(mLoads->mOpened, ElementsAre("TalkBubblePanel"));
    // The timers fire only from OnUpdate(), so the clock is moved first and then they are run: at
    // 0.5 s nothing is due, at 1.1 s the one-second delay has passed.
    StepSeconds(0.5);
    mTimers->OnUpdate();
    EXPECT_TRUE(shown.empty());
    StepSeconds(0.6);
    mTimers->OnUpdate();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].As<Shared<StoryItem>>(), story);

    // The value is an int rather than a story row, so no event follows and the count stays at 1.
    mDriver->DelayShowTalkBubble(Any(42));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(QuestStoryTest, ATeamStoryCastsTheOtherMembersInListOrderWithDefaultsForOddTexts) {
    Story(4);
    mCriteria->TeamFlag = 1;
    // Fashion needs exactly three parts split by '#', enchant exactly two. Member 502 has two and
    // three, so all of its values fall back to 0 or empty text.
    AddMember(501, "11#tail#jewel", "21#22");
    // The player himself, placed between the others: his well-formed texts must not appear in the
    // cast.
    AddMember(500, "1#2#3", "1#2");
    AddMember(502, "11#tail", "21#22#23");
    mDriver->PlayQuestCG(kStory, kCriterion);
    const Shared<CGMultipleRoleData> first = CGMultipleRoleDataManager::GetUIData("CGMultipleKeyRole1");
    const Shared<CGMultipleRoleData> second = CGMultipleRoleDataManager::GetUIData("CGMultipleKeyRole2");
    ASSERT_TRUE(first && second);
    // Keys count only the members cast, so 502, third in the list, becomes role 2 and there is no
    // role 3.
    EXPECT_FALSE(CGMultipleRoleDataManager::GetUIData("CGMultipleKeyRole3"));
    EXPECT_EQ(first->clothing, 11);
    EXPECT_EQ(first->tailor, "tail");
    EXPECT_EQ(first->jewelry, "jewel");
    EXPECT_EQ(first->weaponId, 21);
    EXPECT_EQ(first->fmId, 22);
    EXPECT_EQ(second->clothing, 0);
    EXPECT_EQ(second->tailor, "");
    EXPECT_EQ(second->weaponId, 0);
    EXPECT_EQ(second->fmId, 0);

    // A story without the team keeps the cast of the last one.
    mCriteria->TeamFlag = 0;
    mDriver->PlayQuestCG(kStory, kCriterion);
    EXPECT_TRUE(CGMultipleRoleDataManager::GetUIData("CGMultipleKeyRole2"));
}

TEST_F(QuestStoryTest, TheTalkDialogWaitsForNoCameraAnimationAndCriterionPanelsAreAnnounced) {
    auto talk = MakeShared<TalkDialogPanelData>(0, 0, 31, nullptr, nullptr);
    mCamera->SetIsCameraAnimation(true);
    mDriver->ShowTalkDialog(talk);
    EXPECT_THAT(mLoads->mOpened, IsEmpty());
    mCamera->SetIsCameraAnimation(false);
    mDriver->ShowTalkDialog(talk);
    // A single entry after both calls shows that the refused request was not opened later when the
    // animation ended.
    EXPECT_THAT(mLoads->mOpened, ElementsAre("TalkDialogPanel"));
    EXPECT_EQ(IView::GetUIData("TalkDialogPanel").As<Shared<TalkDialogPanelData>>(), talk);

    std::vector<Any> shown;
    mEvents->AddEventListener(ClientEventDefine::QuestShowOtherPanel, [&](const Any& row) { shown.push_back(row); });
    mCriteria->panelInfo = "ShopPanel,2";
    mDriver->QuestOpenPanel(mCriteria);
    ASSERT_EQ(shown.size(), 1u);
    // Only the text before the comma is kept as the panel's name.
    EXPECT_EQ(QuestManager::questOpenPanel, "ShopPanel");
}

}  // namespace
}  // namespace kage
