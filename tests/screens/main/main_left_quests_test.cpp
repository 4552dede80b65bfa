// The quest tab: which quests are listed and in which order, their titles, and the effects on their cells.
#include "common/client_event_define.h"
#include "config/core/text_data.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "quest/quest_manager.h"
#include "screens/main/main_left_fixture.h"
#include "unit/anim/animator_component.h"
#include "unit/move/find_path_manager.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

using testing::ElementsAre;

constexpr int64_t kMain = 10010, kDaily = 10020, kHidden = 10030, kOdd = 10040;

class MainLeftQuests : public MainLeftTest {
protected:
    MainLeftQuests() {
        Quest(kMain, 1, 1);
        Quest(kDaily, 4, 1);
        Quest(kHidden, 4, 0);
        // A type that has no prefix of its own.
        Quest(kOdd, 20, 1);
    }
    ~MainLeftQuests() override {
        QuestData::mQuestDic.Clear();
        QuestManager::currentExcuteTaskID = QuestManager::lastExcuteTaskID = 0;
    }
    static void Quest(int64_t id, int type, int shownWhenAcceptable) {
        auto row = MakeShared<QuestItem>();
        row->ID = id;
        row->Type = static_cast<uint8_t>(type);
        row->Title = "Title" + std::to_string(id);
        row->CanAcceptShowInLeft = static_cast<uint8_t>(shownWhenAcceptable);
        QuestData::mQuestDic.Set(id, row);
    }
    void Acceptable(int64_t id) { AddRow("QuestAcceptRecord", {L(id), L(0)}); }

    List<int64_t> Listed() const {
        List<int64_t> ids;
        for (const Shared<CustomListData>& row : mList->Data()) ids.Add(row->ID);
        return ids;
    }
    std::string TitleOf(int64_t id) const {
        for (const Shared<CustomListData>& row : mList->Data())
            if (row->ID == id) return row->Name;
        return "";
    }
};

TEST_F(MainLeftQuests, TheBigWorldListsItsQuestsInOrderWithColouredPrefixes) {
    TextData::mTextDic.Set("UI_MainLeft_04", "No quests");
    const Ref<SceneObject> none = At(std::string(kShortCut) + "SCRight/Task/TaskView/Empty");
    for (const int64_t id : {kDaily, kHidden, kMain, kOdd}) Acceptable(id);
    Open(false);
    mPanel->mSceneType = 1;
    mPanel->OnShow();
    mPanel->mSceneType = 1;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    // The main quest leads, by its type; the hidden one lights the red point instead.
    EXPECT_THAT(Listed(), ElementsAre(kMain, kDaily, kOdd));
    EXPECT_EQ(TitleOf(kMain), "<color=#ffdf92>[QuestSampleType_Main]</color>Title10010");
    EXPECT_EQ(TitleOf(kDaily), "<color=#aad6ea>[QuestSampleType_Daily]</color>Title10020");
    // Past the end of the prefix list: the plain entry, not a crash.
    EXPECT_EQ(TitleOf(kOdd), "<color=#aad6ea>[QuestSampleType_None]</color>Title10040");
    EXPECT_TRUE(mPanel->mTaskRedPoint->Object()->ActiveSelf());
    EXPECT_EQ(mList->UsedRenderer().Count(), 3);
    EXPECT_FALSE(none->ActiveSelf()) << "the line of no quest shows over a list of three";

    // A clone scene lists only clone quests; with none, the box says so.
    mPanel->mSceneType = 3;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    EXPECT_TRUE(Listed().IsEmpty());
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_EQ(At(std::string(kShortCut) + "SCRight/Task/TaskView/Empty/Text")->GetComponent<TextLabel>()->Text(),
              "No quests");
    mPanel->mSceneType = 1;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    EXPECT_FALSE(none->ActiveSelf()) << "the line of no quest outstays the quests' return";
    // The last quest's cell that goes, as a quest handed in goes, with no refresh after it, leaves the line.
    for (const int row : {0, 2}) mPanel->on_record_remove_row_before("QuestAcceptRecord", row);
    EXPECT_FALSE(none->ActiveSelf()) << "with one quest still listed";
    mPanel->on_record_remove_row_before("QuestAcceptRecord", 3);
    EXPECT_TRUE(none->ActiveSelf()) << "once the last cell goes";
    TextData::mTextDic.Clear();
}

TEST_F(MainLeftQuests, TheRoundEffectLeavesTheCellOfAQuestThatGoes) {
    Acceptable(kMain);
    Acceptable(kDaily);
    Open(false);
    mPanel->mSceneType = 1;
    mPanel->OnShow();
    mPanel->mSceneType = 1;
    const Ref<SceneObject> ring = SceneObject::Create("RoundEffect");
    ring->AddComponent<RectTransform>()->SetSizeDelta({240, 30});
    mPanel->mTaskClickRoundEffect = ring;

    mPanel->ExcuteTaskEffect(Any(kMain));
    const Ref<CustomCellRenderer> cell = mList->GetCellByDataID(kMain);
    ASSERT_TRUE(cell);
    EXPECT_EQ(ring->Transform()->Parent(), cell->Transform());
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_EQ(ring->Transform()->LocalScale(), (Vector3{1, 2, 1}));
    EXPECT_EQ(QuestManager::currentExcuteTaskID, kMain);

    // The cell of a main quest carries no quest id in its name; the ring still leaves with the quest.
    cell->Object()->SetName("main");
    mPanel->on_record_remove_row_before("QuestAcceptRecord", 0);
    EXPECT_EQ(ring->Transform()->Parent(), mPanel->mSCRightIma->Transform());
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_THAT(Listed(), ElementsAre(kDaily));
}

// A changed quest's cell plays the update effect a second later, one a second, for 1.5 s, and only where the list
// shows it and the screen is not cleared.
TEST_F(MainLeftQuests, AChangedQuestFlashesItsCellOnceASecond) {
    Acceptable(kMain);
    Open(false);
    mPanel->mSceneType = 1;
    mPanel->OnShow();
    mPanel->mSceneType = 1;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    const Ref<SceneObject> flash = SceneObject::CreateDormant("UI_RW_newcharacter");
    flash->AddComponent<RectTransform>();
    mPanel->mTaskNewCharacterEffect = flash;
    const Ref<CustomCellRenderer> cell = mList->GetCellByDataID(kMain);
    ASSERT_TRUE(cell);

    mPanel->showUpdateEffect("QuestAcceptRecord", 0);
    mPanel->showUpdateEffect("QuestAcceptRecord", 0);
    Frames(50, 1.0 / 60);
    EXPECT_FALSE(cell->Transform()->Find("updateEffect"));
    Frames(20, 1.0 / 60);
    const Ref<SceneTransform> copy = cell->Transform()->Find("updateEffect");
    ASSERT_TRUE(copy);
    EXPECT_EQ(cell->Transform()->ChildCount(), 1);
    EXPECT_EQ(copy->LocalScale(), (Vector3{1, 60.0f / 75, 1}));
    EXPECT_TRUE(mTimers->HasTimer("RenwuDeleteEffect" + std::to_string(copy->Object().Id().Bits())));
    Frames(100, 1.0 / 60);
    EXPECT_FALSE(cell->Transform()->Find("updateEffect"));

    // Scrolled out of the first 250 units of the list, or under a cleared screen: nothing.
    cell->Transform()->Parent()->Object()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
    mPanel->showUpdateEffect("QuestAcceptRecord", 0);
    Frames(70, 1.0 / 60);
    EXPECT_FALSE(cell->Transform()->Find("updateEffect"));
    cell->Transform()->Parent()->Object()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    mPanel->OnClearScreenPanel({});
    mPanel->showUpdateEffect("QuestAcceptRecord", 0);
    EXPECT_FALSE(mTimers->HasTimer("RenwuUpdateEffect"));
}

TEST_F(MainLeftQuests, ARefreshWhileAnotherTabShowsWaitsForTheQuestTab) {
    Acceptable(kMain);
    Open(false);
    mPanel->mSceneType = 1;
    mPanel->tabIndex = 2;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    EXPECT_TRUE(Listed().IsEmpty());
    EXPECT_TRUE(mPanel->mTaskNeedRefresh);
    mPanel->onClickTaskButtonHandler(nullptr);
    EXPECT_THAT(Listed(), ElementsAre(kMain));
    EXPECT_FALSE(mPanel->mTaskNeedRefresh);
}

}  // namespace
}  // namespace kage

namespace kage {
namespace {

class MainLeftTaps : public MainLeftTest {
protected:
    Ref<IUnitObject> Npc(std::string script, int npcType = 1, int handle = 0) {
        const Ref<NpcObject> npc = SceneObject::Create("Npc")->AddComponent<NpcObject>();
        npc->SetTransform(npc->Object()->Transform());
        npc->DataObject = MakeShared<GameSceneObj>();
        npc->DataObject->UpdateProperty("Script", S(std::move(script)));
        npc->DataObject->UpdateProperty("NpcType", I(npcType));
        npc->DataObject->UpdateProperty("HandleType", I(handle));
        npc->SetPosition({3, 0, 4});
        return npc;
    }
    // The kind of the walk asked for, and its NPC and panel; nothing when none was.
    std::string Asked() {
        const Shared<FindPathInfo> info = std::exchange(mPaths->mCurrFindPathInfo, nullptr);
        if (!info) return "none";
        return std::to_string(info->type) + " " + std::to_string(info->npcId) + " '" + info->panel + "'";
    }

    Ref<FindPathManager> mPaths = mLaunch->AddComponent<FindPathManager>();
};

TEST_F(MainLeftTaps, ATappedNpcIsWalkedToAsItsKindAsks) {
    Open();
    struct Case {
        std::string script;
        int npcType, handle;
        std::string asked;
    };
    const Case cases[] = {
        {"NormalNpc", 1, 0, "5 0 ''"},
        {"NormalNpc", 1, 4, "9 0 ''"},
        {"NormalNpc", 1, 5, "9 0 ''"},
        {"MagicPracticeCollectNpc", 1, 0, "6 0 'PracticingMagicPanel'"},
        {"Mounts", 1, 0, "none"},
        {"WorldWarCannon", 1, 0, "none"},
        // The partner NPC opens its panel only within its spring range, which an NPC without a row lacks.
        {"NormalNpc", 222, 0, "none"},
    };
    for (const Case& each : cases) {
        mPanel->OnClickNpc(Any(Npc(each.script, each.npcType, each.handle)));
        EXPECT_EQ(Asked(), each.asked) << each.script << " " << each.npcType << " " << each.handle;
    }
    // Not a unit, or a unit without its server object.
    mPanel->OnClickNpc(Any(std::string("Npc")));
    const Ref<IUnitObject> bare = Npc("NormalNpc");
    bare->DataObject = nullptr;
    mPanel->OnClickNpc(Any(bare));
    EXPECT_EQ(Asked(), "none");
}

}  // namespace
}  // namespace kage

namespace kage {
namespace {

TEST_F(MainLeftQuests, ATapOnAQuestStopsFollowingAndRunsTheQuest) {
    Acceptable(kMain);
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    Open(false);
    mPanel->mSceneType = 1;
    mPanel->OnShow();
    mPanel->mSceneType = 1;
    mPanel->RefreshShortCutTaskList(1, true, 0);
    const auto tapped = RecordEvents(ClientEventDefine::ClickMianLeftPanelItem);
    mPanel->mRguid = 2003;
    QuestManager::currentExcuteTaskID = kDaily;

    mList->SelectItem(mList->GetCellByDataID(kMain));
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 25"));
    EXPECT_TRUE(mPanel->needStopFollow);
    ASSERT_EQ(tapped->Count(), 1);
    EXPECT_EQ((*tapped)[0].As<int64_t>(), kMain);
    EXPECT_EQ(QuestManager::currentExcuteTaskID, 0);

    // Without the player's animation there is no telling whether it may run: nothing but the stop.
    mRole->AnimatorComponent = nullptr;
    mList->SelectItem(mList->GetCellByDataID(kMain));
    EXPECT_EQ(tapped->Count(), 1);
}

// The driver leaves a quest alone while the player carries something or sits, and the tap says nothing of it.
TEST_F(MainLeftQuests, ATapWhileCarryingOrSeatedLeavesTheQuestWithoutATip) {
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    Open();
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    for (const bool carrying : {true, false}) {
        mRole->SetisCarryState(carrying);
        mRole->mSitDownState = !carrying;
        const auto quest = MakeShared<QuestDataItem>();
        quest->taskId = kMain;
        quest->taskState = 1;
        const auto row = MakeShared<CustomListData>();
        row->Data = Any(quest);
        row->ID = kMain;
        mPanel->OnSelectItem(row);
        EXPECT_TRUE(tips->IsEmpty()) << (carrying ? "carrying" : "seated");
    }
}

}  // namespace
}  // namespace kage
