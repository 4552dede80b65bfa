// The quest tracker's cells: their lines for each state, the layout that gives the list their height, the help
// button's actions, and the deadline written on every tenth frame.
#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "common/ui_panel_id_define.h"
#include "config/core/text_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "net/session/time_sync_manager.h"
#include "quest/quest_types.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/quest_main_left_check.h"
#include "screens/main/quest_sc_cell_renderer.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "ui/view/i_view.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/widget_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// The one quest id in these tests: the row the fixture registers and the data Item builds both use
// it, so the two must stay equal for a cell to find its row.
constexpr int64_t kQuest = 100;

// Builds a quest cell from a template with the children the tests look at, and keeps the static
// config tables in step with it. The tests feed the cell through Criterion and Item, in that
// order, because the criterion rows and texts have to be in the tables when SetData reads them.
class QuestCellsTest : public WithCanvas<AppTest> {
protected:
    QuestCellsTest() {
        mRow->ID = kQuest;
        mRow->Type = QUEST_BRANCH;
        QuestData::mQuestDic.Set(kQuest, mRow);
        mTemplate = SceneObject::CreateDormant("QuestCell");
        // The height of 40 matters to the ring test, which never calls SetData and so keeps this
        // size.
        mTemplate->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
        Put<TextLabel>(mTemplate, "Title")->SetText("t");
        Put<TextLabel>(mTemplate, "Condition");
        At(mTemplate, "BG");
        Put<GUISpriteName>(mTemplate, "bangzhu");
        At(mTemplate, "bangzhu/HelpAnimatorImage");
        Put<TextLabel>(mTemplate, "Time");
        At(mTemplate, "RoundEffect");
        mTemplate->AddComponent<QuestSCCellRenderer>()->mUseLua = false;
        mTemplate->AddComponent<QuestMainLeftCheck>();
        const Ref<SceneObject> cell = SceneObject::Instantiate(mTemplate, mCanvas->Transform());
        cell->SetActive(true);
        mCell = cell->GetComponent<QuestSCCellRenderer>();
    }
    // The tables are static and would carry their rows into the next test. TextData::mTextDic is
    // not among those cleared here, so a test that fills it clears it itself.
    ~QuestCellsTest() override {
        QuestData::mQuestDic.Clear();
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        TextData::mQuestDic.Clear();
    }
    // Registers a criterion row and its text under a key made from the id: id 2 gives "track2",
    // which leads from the row to the text. The type is narrowed to eight bits, so it has to stay
    // within 0 to 255.
    Shared<QuestCriteriaItem> Criterion(int64_t id, int type, std::string track) {
        auto row = MakeShared<QuestCriteriaItem>();
        row->ID = id;
        row->CriteriaType = static_cast<uint8_t>(type);
        row->TrackInfo = "track" + std::to_string(id);
        TextData::mQuestDic.Set(row->TrackInfo, std::move(track));
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
        return row;
    }
    // Each tuple holds the criterion id, its state, the progress, the total and the description
    // key, in that order. The deadline is in server ticks, as ServerNowTicks gives them.
    static Shared<CustomListData> Item(int state, List<std::tuple<int64_t, int, int, int, std::string>> criteria,
                                       int64_t deadline = 0) {
        auto quest = MakeShared<QuestDataItem>();
        quest->taskId = kQuest;
        quest->taskState = state;
        for (const auto& [id, subState, progress, total, key] : criteria) {
            auto sub = MakeShared<SubQuestDataItem>();
            sub->subTaskId = id;
            sub->subTaskState = subState;
            sub->subTaskProgress = progress;
            sub->subTaskTotalPro = total;
            sub->desKey = key;
            quest->SubQuestList.Add(sub);
        }
        auto item = MakeShared<CustomListData>();
        item->Data = Any(quest);
        item->Name = "Quest";
        item->Time = deadline;
        return item;
    }
    // Reads the active lines only, in order, since textArr can still hold lines that a shorter
    // quest has hidden.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const Ref<TextLabel>& line : mCell->textArr)
            if (line->Object()->ActiveSelf()) lines.push_back(line->Text());
        return lines;
    }

    const Shared<QuestItem> mRow = MakeShared<QuestItem>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    Ref<SceneObject> mTemplate;
    Ref<QuestSCCellRenderer> mCell;
};

TEST_F(QuestCellsTest, CriteriaGetALineEachStackedUnderTheTitle) {
    Criterion(1, QUEST_CRITERIA_TYPE_TALK, "Talk");
    Criterion(2, 3, "Kill");
    Criterion(3, 3, "Find {0}");
    TextData::mQuestDic.Set("herb", "herbs");
    // One criterion for each form of line: the first is plain, the second is in state 2 and so
    // turns green with its 3/5 count, and the third has the part of its key after the comma,
    // "herb", looked up and put in place of {0}.
    mCell->SetData(Item(1, {{1, 1, 0, 0, ""}, {2, 2, 3, 5, ""}, {3, 1, 0, 0, "k,herb"}}));
    EXPECT_THAT(Shown(), ElementsAre("Talk", "<color=#61ec32>Kill(3/5)</color>", "Find herbs"));
    const float title = mCell->mTitleTex->Object()->GetComponent<RectTransform>()->AnchoredPosition().y;
    // The first line starts where the title's text ends, and each later one starts below the
    // preferred height of the line before.
    float y = title - mCell->mTitleTex->PreferredHeight();
    for (const Ref<TextLabel>& line : mCell->textArr) {
        EXPECT_FLOAT_EQ(line->Object()->GetComponent<RectTransform>()->AnchoredPosition().y, y);
        y -= line->PreferredHeight();
    }
    // After the loop y is the bottom of the last line. With the title at -5 and every text 20
    // high, the lines sit at -25, -45 and -65, y ends at -85 and the cell is 90 high.
    EXPECT_FLOAT_EQ(mCell->cellheight(), std::fabs(y) + 5);
    EXPECT_FLOAT_EQ(mCell->Rectangle()->SizeDelta().y, mCell->cellheight());

    // Fewer criteria hide the lines past them; a finished quest shows its state alone.
    mCell->SetData(Item(1, {{1, 1, 0, 0, ""}}));
    EXPECT_THAT(Shown(), ElementsAre("Talk"));
    // mRow is the very object held in the quest table, so changing it here reaches the cell
    // without registering it again.
    mRow->CompleteInfo = "done";
    TextData::mQuestDic.Set("done", "Report");
    mCell->SetData(Item(2, {{1, 2, 0, 0, ""}, {2, 2, 0, 0, ""}, {3, 2, 0, 0, ""}}));
    EXPECT_THAT(Shown(), ElementsAre("<color=#61ec32>Report</color>"));
    // Not a quest: nothing changes.
    auto other = MakeShared<CustomListData>();
    mCell->SetData(other);
    // The item carries no quest in its Data, so the cell must keep the data it had.
    EXPECT_NE(mCell->currData, other);
}

TEST_F(QuestCellsTest, TheRandomPlayRequestIsSentOnceInThreeSecondsAndATeamTextWithoutTargetCountsAsNone) {
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    // A tip text with a placeholder of its own is shown as it stands rather than failing the tap.
    TextData::mTextDic.Set("NinjaTrain24", "Wait {0} s");
    // No frame is stepped between the two taps, so the second falls within the three seconds: the
    // first sends the request and the second only raises the tip.
    mCell->onClickBangzhu("NoPanel", 0);
    EXPECT_NO_THROW(mCell->onClickBangzhu("NoPanel", 0));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("490 1"));
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].TryAs<std::string>(), "Wait {0} s");
    TextData::mTextDic.Clear();

    // A team text without its target reads none past its end.
    EXPECT_NO_THROW(QuestSCCellRenderer::CheckTeamOpen("Team"));
    EXPECT_NO_THROW(mCell->onClickBangzhu("Team", 0));
    // Without a comma there is no second part to return.
    EXPECT_EQ(QuestSCCellRenderer::DesKeySplit("nothing"), "");
}

TEST_F(QuestCellsTest, TheDeadlineLineShowsTheTimeLeftOnEveryTenthFrame) {
    const Ref<TimeSyncManager> clock = mLaunch->AddComponent<TimeSyncManager>();
    TextData::mTextDic.Set("UI_Quest_DeadLine", "Ends in {0}");
    const int64_t now = clock->ServerNowTicks();
    Criterion(1, QUEST_CRITERIA_TYPE_TALK, "Talk");
    // The deadline is 3725 seconds ahead, which reads 01:02:05. The extra 500 milliseconds absorb
    // the time the frames below take, so the seconds do not drop to 04 before the text is read.
    mCell->SetData(Item(1, {{1, 1, 0, 0, ""}}, now + (3600 + 120 + 5) * 1000 + 500));
    EXPECT_TRUE(mCell->mTime->Object()->ActiveSelf());
    // Steps at least once and stops on a frame number divisible by ten, so the last step is one on
    // which the text is written.
    do Step();
    while (Time::FrameCount() % 10 != 0);
    EXPECT_EQ(mCell->mTime->Text(), "Ends in 01:02:05");
    TextData::mTextDic.Clear();
}

TEST_F(QuestCellsTest, TheRingEffectShowsOnlyWhileTheWholeCellIsInTheListWindowOfAVisiblePanel) {
    const Ref<QuestMainLeftCheck> check = mCell->Object()->GetComponent<QuestMainLeftCheck>();
    const Ref<IView> panel = SceneObject::Create("MainLeftPanel", mCanvas->Transform())->AddComponent<IView>();
    panel->SetInShow(true);
    Step();
    check->panel = panel;
    const Ref<SceneObject> ring = mCell->Transform()->Find("RoundEffect")->Object();
    struct Case {
        float y;
        bool collapsed;
        bool shown;
    };
    // The cell is 40 high; the window reaches 250 below its top.
    for (const Case c : {Case{-10, false, true}, Case{5, false, false}, Case{-200, false, true},
                         Case{-220, false, false}, Case{-10, true, false}, Case{-10, false, true}}) {
        // The cell covers y down to y - 40 and must lie between 0 and -250. At -200 it ends at
        // -240 and fits; at -220 it ends at -260 and does not; at 5 its top sticks out.
        mCell->Rectangle()->SetAnchoredPosition({0, c.y});
        // The flag is static. The last case sets it back to false, which shows that the ring
        // returns and leaves nothing collapsed for later tests.
        QuestMainLeftCheck::SetMainLeftHide(c.collapsed);
        do Step();
        while (Time::FrameCount() % 10 != 0);
        EXPECT_EQ(ring->ActiveSelf(), c.shown) << c.y << (c.collapsed ? " collapsed" : "");
    }
    // The last case left the cell inside the window and the list open, so only the hidden panel
    // can switch the ring off.
    panel->SetInShow(false);
    do Step();
    while (Time::FrameCount() % 10 != 0);
    EXPECT_FALSE(ring->ActiveSelf());
}

class QuestCellScripts : public WithWidgets<AppTest> {
protected:
    LogCapture mLog;
};

// The quest cell works in code: it runs a chunk of its name when there is one, as a list's cells do, but it misses
// none, while a cell that only its script drives does.
TEST_F(QuestCellScripts, OnlyACellDrivenByItsScriptMissesAChunk) {
    // The host keeps what it found for a name, so each case has its own.
    struct Case {
        const char* name;
        // True gives the object the quest renderer, false the plain CustomCellRenderer, which has
        // nothing but its script to drive it.
        bool compiled;
        // Null means that no chunk is registered for the name.
        const char* chunk;
        bool missed;
        const char* notes;
    } const cases[] = {
        {"Quest", true, nullptr, false, ""},
        {"QuestScripted", true, "note 'ran'", false, "ran"},
        {"Row", false, nullptr, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture serves all the cases, so a message from an earlier one must not count for
        // this one.
        mLog.Clear();
        // The chunk is registered under the cell's name plus "Ctrl", so QuestScripted finds
        // QuestScriptedCtrl. This has to come before Instantiate, which is when the cell looks for
        // it.
        if (c.chunk) mResources->mChunks.Set(std::string(c.name) + "Ctrl", c.chunk);
        const Ref<SceneObject> original = SceneObject::CreateDormant(c.name);
        original->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
        if (c.compiled) {
            original->AddComponent<QuestSCCellRenderer>();
        } else {
            original->AddComponent<CustomCellRenderer>();
        }
        const Ref<SceneObject> cell = SceneObject::Instantiate(original, mCanvas->Transform());
        EXPECT_EQ(mLog.Contains(fmt::format("The cell {} has no script", c.name)), c.missed);
        EXPECT_EQ(TakeNotes(), c.notes);
        // Asking for the base type finds either renderer. No frame has been stepped, so
        // instantiating alone must have set the cell up.
        EXPECT_TRUE(cell->GetComponent<CustomCellRenderer>()->Rect()) << "initialised";
        SceneObject::DestroyImmediate(cell);
        SceneObject::DestroyImmediate(original);
    }
}

}  // namespace
}  // namespace kage
