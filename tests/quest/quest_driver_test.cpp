// The quest driver over a registry of real units: runs of a step, arrival, the bounty target, markers, reached
// points, the gather target and the bag report.
#include <regex>
#include <set>

#include "base/files.h"
#include "config/core/game_data.h"
#include "config/world/loop_quest_data.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "config/world/story_data.h"
#include "net/model/game_record.h"
#include "net/transport/var_list.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "support/base/folders.h"
#include "support/game/recording_sender.h"
#include "support/game/table_files.h"
#include "unit/move/find_path_manager.h"
#include "unit/registry/field_fixture.h"
#include "unit/registry/task_npc_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the quest driver on hand-built quests and checks what leaves it: the recorded server
// messages, the walk held by the path manager and the order of the two execution effect events. A
// test enters through a whole run, through an arrival at the end of a walk, through an event, or
// through a single method of the driver. The tables are static and shared by the tests, so the
// fixture fills them before a test and empties them after it.
constexpr int kScene = 5;
constexpr int64_t kQuest = 100;

class QuestDriverTest : public FieldTest {
protected:
    // This body runs after the members below are initialized, so the driver already exists when
    // the scene and the quest go into the tables.
    QuestDriverTest() {
        auto scene = MakeShared<GameDefine::SceneInfo>();
        scene->mId = kScene;
        scene->mMainID = kScene;
        GameData::mSceneInfoDic.Set(kScene, scene);
        mScenes->SceneId = kScene;
        mQuest->ID = kQuest;
        mQuest->Type = QUEST_MAIN;
        // The table shares this object with the fixture, so a test can change mQuest later and the
        // driver sees the change.
        QuestData::mQuestDic.Set(kQuest, mQuest);
    }
    // These tables and flags are static and outlive the fixture. Without the reset, a quest, a
    // marker or a set flag from one test would be there in the next.
    ~QuestDriverTest() override {
        QuestData::mQuestDic.Clear();
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        GameData::mSceneInfoDic.Clear();
        QuestData::mDefaultShowFlagList.Clear();
        TaskNpcManager::mTaskNpcDic.Clear();
        QuestFlowNpcManager::mQuestFlowNpcList.Clear();
        QuestManager::isExcuting = QuestManager::isQuestOpenAutoFight = false;
    }

    // Builds the player's record of quest 100 in the given state. The pairs are criterion ID and
    // criterion state; with none given, the criterion list is empty, which some tests rely on.
    static Shared<QuestDataItem> Data(int state, List<std::pair<int64_t, int>> criteria = {}) {
        auto data = MakeShared<QuestDataItem>();
        data->taskId = kQuest;
        data->taskState = state;
        for (const auto& [id, subState] : criteria) {
            auto sub = MakeShared<SubQuestDataItem>();
            sub->subTaskId = id;
            sub->subTaskState = subState;
            sub->subTaskSuperID = kQuest;
            data->SubQuestList.Add(sub);
        }
        return data;
    }
    // Puts a row in the static criteria table and returns the same row, so a test can go on
    // filling in targets and radii after the call. It sets no target and no radius itself.
    static Shared<QuestCriteriaItem> Criterion(int64_t id, int type) {
        auto row = MakeShared<QuestCriteriaItem>();
        row->ID = id;
        row->CriteriaType = static_cast<uint8_t>(type);
        row->SceneID = kScene;
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
        return row;
    }
    // What the tracker does with events 306 and 307.
    std::string Effects() const {
        std::string effects;
        // Each event adds its number and a space, so a run that closes and then opens the effect
        // reads "307 306 " with the trailing space.
        for (const uint16_t id : mOrder) effects += id == ClientEventDefine::ExcuteTaskEffect ? "306 " : "307 ";
        return effects;
    }

    Ref<FindPathManager> mPaths = mLaunch->AddComponent<FindPathManager>();
    Ref<TaskNpcManager> mMarkers = mLaunch->AddComponent<TaskNpcManager>();
    Ref<QuestManager> mDriver = mLaunch->AddComponent<QuestManager>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    const Shared<QuestItem> mQuest = MakeShared<QuestItem>();
    // The initializer registers the listeners as a side effect and returns an empty list. The
    // listeners write to mOrder through this, so neither event may be raised before the
    // initializer is done. One list for both events keeps their order.
    std::vector<uint16_t> mOrder = [this] {
        for (const uint16_t id : {ClientEventDefine::ExcuteTaskEffect, ClientEventDefine::CloseExcuteTaskEffect}) {
            mEvents->AddEventListener(id, [this, id](const Any&) { mOrder.push_back(id); });
        }
        return std::vector<uint16_t>();
    }();
};

TEST_F(QuestDriverTest, AFreeHandInSendsOnlyTheHandIn) {
    mQuest->LibertySubmit = true;
    mDriver->ExcutTask(Data(QuestDataItem::kCanSubmit));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 8 100L 0L"));
    // Not even the 307 that starts the other runs is raised, so the hand-in must be decided before
    // the effect is touched.
    EXPECT_EQ(Effects(), "");
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
}

TEST_F(QuestDriverTest, AFailedQuestIsRemovedWithoutAnExecutionEffect) {
    mDriver->ExcutTask(Data(3));
    // The order of the three messages is part of the check. The first and the last carry the
    // quest's ID.
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 12 100L", "558 0", "880 14 100L 0L"));
    EXPECT_EQ(Effects(), "307 ");
}

TEST_F(QuestDriverTest, AnAcceptableQuestWithoutCriteriaWalksToItsGiver) {
    mQuest->AcceptNpc = 31;
    mQuest->AcceptNpcPos = {4, 0, 4};
    // The giver's area is the current scene, so the walk stays in it.
    mQuest->AcceptAreaID = kScene;
    // No criteria at all: the first-criterion test has nothing to read.
    mDriver->ExcutTask(Data(QuestDataItem::kCanAccept));
    EXPECT_TRUE(mDriver->Excuting());
    // A run first closes the effect of an earlier run and then opens its own.
    EXPECT_EQ(Effects(), "307 306 ");
    ASSERT_TRUE(mPaths->mCurrFindPathInfo);
    EXPECT_EQ(mPaths->mCurrFindPathInfo->npcId, 31);
    EXPECT_EQ(mPaths->mCurrFindPathInfo->pos, Vector3(4, 0, 4));
    EXPECT_EQ(mPaths->mCurrFindPathInfo->sceneId, kScene);
    // With no criterion to walk to, the walk carries the quest's own table row as its
    // configuration.
    EXPECT_TRUE(mPaths->mCurrFindPathInfo->conf.TryAs<Shared<QuestItem>>().has_value());
}

TEST_F(QuestDriverTest, AStepWithNoSceneArrivesAtOnceAndStopsTheWalk) {
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    const Shared<List<Any>> stops = RecordEvents(ClientEventDefine::LuaStopAutoMove);
    // The row names this scene but is given no target to walk to, so the run goes straight to the
    // arrival.
    Criterion(41, QUEST_CRITERIA_TYPE_KILL_LORD);
    mDriver->ExcutTask(Data(QuestDataItem::kDoing, {{41, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_EQ(tips->Count(), 1);
    // The arrival at a kill-lord criterion closes the effect; the stop comes after.
    EXPECT_EQ(Effects(), "307 306 307 ");
    EXPECT_EQ(stops->Count(), 1);
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
}

TEST_F(QuestDriverTest, AFirstCriterionNotToBeWalkedToEndsTheRun) {
    // The criterion is already completed, but it is still the first one of the quest, and its row
    // is what ends the run.
    Criterion(42, QUEST_CRITERIA_TYPE_POS)->NotFindPath = true;
    mDriver->ExcutTask(Data(QuestDataItem::kDoing, {{42, QUEST_CRITERIA_STATUS_COMPLETED}}));
    // The effect does open before the run is given up, so it has to be closed again; a missing
    // last 307 would leave it showing.
    EXPECT_EQ(Effects(), "307 306 307 ");
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
}

// The server takes the row of the step that a run walks to while the walk is under way (a place whose reach the
// player comes within short of the walk's end): the walk stops and the run is over, its frame out. The row of a step
// that the run does not walk to leaves both as they are.
TEST_F(QuestDriverTest, AStepThatEndsUnderItsWalkEndsTheRun) {
    constexpr int64_t kPlace = 45, kOther = 46;
    // The target lies away from the origin so that a walk really starts; the asserts below make
    // sure of it before the step is deleted.
    Criterion(kPlace, QUEST_CRITERIA_TYPE_POS)->TargetNpcPos = {0, 0, -11};
    Criterion(kOther, QUEST_CRITERIA_TYPE_POS);
    mDriver->ExcutTask(Data(QuestDataItem::kDoing, {{kPlace, QUEST_CRITERIA_STATUS_DOING}}));
    ASSERT_TRUE(mPaths->mCurrFindPathInfo);
    ASSERT_EQ(Effects(), "307 306 ");
    // Recording starts only now, so a stop raised while the run was starting would not be counted.
    const Shared<List<Any>> stops = RecordEvents(ClientEventDefine::LuaStopAutoMove);

    mDriver->QuestCriteriaDeleteEvent(kOther);
    EXPECT_EQ(Effects(), "307 306 ");
    EXPECT_TRUE(mPaths->mCurrFindPathInfo);
    EXPECT_TRUE(mDriver->Excuting());

    mDriver->QuestCriteriaDeleteEvent(kPlace);
    EXPECT_EQ(stops->Count(), 1);
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
    EXPECT_EQ(Effects(), "307 306 307 ");
    EXPECT_FALSE(mDriver->Excuting());
}

// A run of an escort's step follows her where she is on this client. Where she is not (her step's row has not made her
// yet, or she is gone), it walks to where she is met, her born point in this scene, unless the step names a target of
// its own: the step's unset target would read as the scene's origin, away from her.
TEST_F(QuestDriverTest, AnEscortsStepFollowsHerOrWalksToWhereSheIsMet) {
    constexpr int64_t kEscortStep = 44;
    // The fixture has no manager for escorted NPCs, so this test adds one.
    const Ref<QuestFlowNpcManager> flows = mLaunch->AddComponent<QuestFlowNpcManager>();
    const Shared<QuestCriteriaItem> row = Criterion(kEscortStep, QUEST_CRITERIA_TYPE_FLOW);
    // Her first born point lies in a scene that is not this one.
    row->FlowNpcStr = "20202;20203";
    // Entries are split by semicolons, and the number before the colon is the scene. From
    // "9:1,0,1;5:24,0,4" the run in scene 5 must take (24, 0, 4); taking the first entry would
    // give (1, 0, 1).
    row->FlowNpcBornPosStr = "9:1,0,1;5:24,0,4";
    row->FlowNpcTargetPosStr = "9:2,0,2;5:5.6,0,-4";
    const auto run = [&] {
        // The last walk is cleared first, so a null result means that this run started none, not
        // that an old one was read.
        mPaths->mCurrFindPathInfo = nullptr;
        mDriver->ExcutTask(Data(QuestDataItem::kDoing, {{kEscortStep, QUEST_CRITERIA_STATUS_DOING}}));
        return mPaths->mCurrFindPathInfo;
    };
    const Shared<FindPathInfo> toBorn = run();
    ASSERT_TRUE(toBorn);
    EXPECT_EQ(toBorn->pos, Vector3(24, 0, 4));
    EXPECT_EQ(toBorn->sceneId, kScene);
    EXPECT_EQ(toBorn->type, 1);

    row->TargetNpcPosStr = "3,0,3";
    row->TargetNpcPos = {3, 0, 3};
    // The born point is still in the row, so this shows that the step's own target comes before
    // it.
    const Shared<FindPathInfo> toTarget = run();
    ASSERT_TRUE(toTarget);
    EXPECT_EQ(toTarget->pos, Vector3(3, 0, 3));

    // The unit is registered under this step's ID, which ties it to the run below.
    flows->AddFlowNpcUnit(kScene, Npc(3, {20, 0, 4}), {}, {5.6f, 0, -4}, kEscortStep);
    // No walk is started although the step still has its own target: an escort who is present
    // comes before both places.
    EXPECT_FALSE(run());
}

TEST_F(QuestDriverTest, AKillTargetSwitchesAutoBattleOnOnlyWithAnEnemyAround) {
    // Hands the driver a finished walk directly, so the arrival is tested without a run before it.
    // That is why no effect event is expected at the end.
    const auto arrive = [this] {
        mDriver->OnQuestFindPathOver(MakeShared<FindPathInfo>(1, 0, std::nullopt, kScene, Data(QuestDataItem::kDoing),
                                                              Criterion(43, QUEST_CRITERIA_TYPE_KILL_NPC), false, "",
                                                              ObjID(), true));
    };
    arrive();
    // With no monster in the field the arrival changes nothing: the flag stays off and the server
    // is not told.
    EXPECT_FALSE(QuestManager::isQuestOpenAutoFight);
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    Monster(2, {2, 0, 0});
    arrive();
    EXPECT_TRUE(QuestManager::isQuestOpenAutoFight);
    // The message comes with the flag, and the empty check above shows that it is not sent without
    // it.
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 13 1"));
    // A kill arrival leaves the execution effect on.
    EXPECT_EQ(Effects(), "");
}

// The sample's first quest teaches the fight: arriving at its boars, with one beside the player, leaves auto-battle
// off, and the player fights them himself.
TEST_F(QuestDriverTest, TheSamplesFirstKillsAreLeftToThePlayer) {
    constexpr int64_t kBoars = 200101;
    TableFiles tables;
    const std::optional<std::string> criteria = ReadTextFile(SourceFolder() / "sample/tables/quest_criteria.xml");
    ASSERT_TRUE(criteria);
    tables.AddXml("quest_criteria", *criteria);
    // Fills the static criteria table from the sample's file; the fixture's destructor empties it
    // again.
    QuestCriteriaData().Init();
    const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(kBoars);
    ASSERT_TRUE(row);
    // The type is the one that switches auto-battle on in the test before, and the monster below
    // stands at the same place. The different outcome therefore has to come from the sample's row.
    ASSERT_EQ(row->CriteriaType, QUEST_CRITERIA_TYPE_KILL_NPC);
    Monster(2, {2, 0, 0});
    mDriver->OnQuestFindPathOver(MakeShared<FindPathInfo>(1, 0, std::nullopt, kScene, Data(QuestDataItem::kDoing), row,
                                                          false, "", ObjID(), true));
    EXPECT_FALSE(QuestManager::isQuestOpenAutoFight);
    EXPECT_FALSE(mUnits->GetAutoFight());
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

// Every talk of the sample's quests has its words, the tracker a line for each state of them, and each escort
// something to say while she waits and at her door: a key that the quest strings lack would show an empty talk or
// line.
TEST_F(QuestDriverTest, TheSamplesQuestsHaveTheirWordsAtEveryTalkAndInTheTracker) {
    TableFiles tables;
    for (const char* table : {"quest", "quest_criteria", "story"}) {
        const std::optional<std::string> xml =
            ReadTextFile(SourceFolder() / "sample/tables" / (std::string(table) + ".xml"));
        ASSERT_TRUE(xml) << table;
        tables.AddXml(table, *xml);
    }
    // The fixture's own quest 100 has no texts and would fail the checks below, so the table is
    // emptied before the sample is read.
    QuestData().Clear();
    QuestData().Init();
    QuestCriteriaData().Init();
    StoryData().Init();
    const std::optional<std::string> strings = ReadTextFile(SourceFolder() / "sample/tables/lan/en/queststring.xml");
    ASSERT_TRUE(strings);
    std::set<std::string> known;
    // Both groups need at least one character, so a string whose Value is empty does not match and
    // counts as missing.
    const std::regex id(R"re(<queststring ID="([^"]+)" Value="[^"]+")re");
    for (auto it = std::sregex_iterator(strings->begin(), strings->end(), id); it != std::sregex_iterator(); ++it)
        known.insert((*it)[1].str());
    // An empty key fails as well, so a quest row that leaves a text out is caught like one that
    // names an unknown string.
    const auto said = [&known](const std::string& key) { return !key.empty() && known.contains(key); };

    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(QuestData::mQuestDic.IsEmpty());
    for (const Shared<QuestItem>& quest : QuestData::mQuestDic.Values()) {
        const std::string name = std::to_string(quest->ID);
        EXPECT_TRUE(said(quest->Title)) << name << ": its title";
        EXPECT_TRUE(said(quest->AceeptNpcDlg)) << name << ": the giver's talk";
        EXPECT_TRUE(said(quest->SubmitNpcDlg)) << name << ": the hand-in talk";
        EXPECT_TRUE(said(quest->UnAcceptInfo)) << name << ": the tracker's line while it is on offer";
        EXPECT_TRUE(said(quest->CompleteInfo)) << name << ": the tracker's line once it is done";
        for (const int64_t step : quest->CriteriaList) {
            const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(step);
            ASSERT_TRUE(row) << name << ": step " << step;
            EXPECT_TRUE(said(row->TrackInfo)) << step << ": the tracker's line while it is under way";
            // Only escort steps need stories; the other types are done once their tracker line is
            // checked.
            if (row->CriteriaType != QUEST_CRITERIA_TYPE_FLOW) continue;
            // The loop over the stories passes over an empty list without a word, so the lists are
            // checked for content first.
            EXPECT_FALSE(row->WaitStoryID().IsEmpty()) << step << ": what the escort calls while she waits";
            EXPECT_FALSE(row->ReachStoryID().IsEmpty()) << step << ": what the escort says at her door";
            for (const List<int>& stories : {row->WaitStoryID(), row->ReachStoryID()}) {
                for (const int story : stories) {
                    const Shared<StoryItem> line = StoryData::GetStoryItem(story);
                    // A story ID that the story table lacks ends the test here, before its content
                    // is read through a null pointer.
                    ASSERT_TRUE(line) << step << ": story " << story;
                    EXPECT_TRUE(said(line->Content)) << step << ": the words of story " << story;
                }
            }
        }
    }
    QuestData().Clear();
    // The fixture's destructor does not touch the story table, so the test empties it itself.
    StoryData::mConfigDic.Clear();
}

TEST_F(QuestDriverTest, ArrivalAtAQuestionOrQteCriterionAsksTheServer) {
    const auto arrive = [this](Shared<QuestCriteriaItem> row) {
        mDriver->OnQuestFindPathOver(MakeShared<FindPathInfo>(1, 0, std::nullopt, kScene, Data(QuestDataItem::kDoing),
                                                              row, false, "", ObjID(), true));
    };
    arrive(Criterion(44, QUEST_CRITERIA_TYPE_ANSWER));
    const Shared<QuestCriteriaItem> qte = Criterion(45, QUEST_CRITERIA_TYPE_QTE);
    // The ID differs from the criterion's 45, so the message shows which of the two is sent.
    qte->QteID = 9;
    arrive(qte);
    // The question is asked by its criterion ID, 44, but the QTE by its QteID, 9.
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("465 1 44L", "468 1 9L"));
    // Each of the two arrivals closes the effect once, unlike an arrival at a kill target.
    EXPECT_EQ(Effects(), "307 307 ");
    // A request without a quest item does nothing.
    mDriver->OnQuestFindPathOver(MakeShared<FindPathInfo>(1, 0, std::nullopt, 0, 5, qte, false, "", ObjID(), true));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

TEST_F(QuestDriverTest, ConditionFormulasReadThePlayersProperties) {
    // The formula is worked out from the role's data: @Level becomes 35, and 35>=30 holds. With 29
    // below, the same formula fails.
    Set(*mRole->DataObject, "Level", Var(VarType::Int, 35));
    bool flag = false;
    int target = 0;
    QuestManager::CalculateCondition("@Level>=30", flag, target);
    EXPECT_TRUE(flag);
    EXPECT_EQ(target, 30);
    Set(*mRole->DataObject, "Level", Var(VarType::Int, 29));
    QuestManager::CalculateCondition("@Level>=30", flag, target);
    EXPECT_FALSE(flag);
    QuestManager::CalculateCondition("@Level", flag, target);
    EXPECT_FALSE(flag);
    // Without an operator the target is set to 0; the 30 of the call before is not left standing.
    EXPECT_EQ(target, 0);
}

TEST_F(QuestDriverTest, PathConditionsStopAtTheFirstFailingEntryUnlessOneIsMalformed) {
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    const Shared<QuestCriteriaItem> row = Criterion(47, QUEST_CRITERIA_TYPE_POS);
    // A row without a condition lets the walk start.
    EXPECT_TRUE(mDriver->MatchFindPathConditions(row));
    // Entries are split by colons, each a formula and a system name. The first gives -1<=0 and
    // holds; the second gives -1>=0, fails and shows its tip. The third would fail too, so a count
    // of one tip shows that it is not reached.
    row->FindPathCondition = "0-1<=0,sys_a:0-1>=0,sys_b:0-1>=0,sys_c";
    EXPECT_FALSE(mDriver->MatchFindPathConditions(row));
    EXPECT_EQ(tips->Count(), 1);
    // The first entry has no system name. It makes the whole condition pass, without a tip,
    // although the entry after it would fail.
    row->FindPathCondition = "0-1<=0:0-1>=0,sys_b";
    EXPECT_TRUE(mDriver->MatchFindPathConditions(row));
    EXPECT_EQ(tips->Count(), 1);
    EXPECT_FALSE(mDriver->MatchFindPathConditions(nullptr));
    // A failing condition ends the run after its tip, with the effect still on.
    row->FindPathCondition = "0-1>=0,sys_b";
    mDriver->ExcutTask(Data(QuestDataItem::kDoing, {{47, QUEST_CRITERIA_STATUS_DOING}}));
    EXPECT_EQ(tips->Count(), 2);
    // There is no closing 307 here, unlike the run whose first criterion is not to be walked to.
    EXPECT_EQ(Effects(), "307 306 ");
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
}

TEST_F(QuestDriverTest, BountySyncsRaiseTheRefreshOnlyOnProgress) {
    const Shared<List<Any>> refreshes = RecordEvents(ClientEventDefine::HiredKillerRefreshTask);
    const auto sync = [this](int64_t guid, int power, int scene, int follow, int time, std::string name = "Ren") {
        mEvents->DispatchEvent(ClientEventDefine::HiredKillerSyncInfo,
                               MakeShared<VarList>(VarList::Of(2, 571, 8, guid, name, power, scene, follow, time)));
    };
    // A target ID of 0 creates no bounty info.
    sync(0, 1, 1, 0, 5);
    EXPECT_FALSE(mDriver->mHiredKillerInfo());
    sync(9, 1, 1, 0, 5);
    // An identical state raises no refresh, and neither does the next one, which is about another
    // target while 9 is held; its name is not taken over.
    sync(9, 1, 1, 0, 5);
    sync(10, 1, 1, 0, 5, "Aki");
    EXPECT_EQ(mDriver->mHiredKillerInfo()->TargetName, "Ren");
    sync(9, 1, 1, 0, 6);
    sync(9, 1, 1, 1, 6);
    // A short state is dropped.
    mEvents->DispatchEvent(ClientEventDefine::HiredKillerSyncInfo, MakeShared<VarList>(VarList::Of(2, 571, 8, 9)));
    // The three refreshes come from the first state, the change of time from 5 to 6 and the change
    // of follow from 0 to 1. The time alone gives false, the other two give true.
    ASSERT_EQ(refreshes->Count(), 3);
    EXPECT_EQ((*refreshes)[0].As<bool>(), true);
    EXPECT_EQ((*refreshes)[1].As<bool>(), false);
    EXPECT_EQ((*refreshes)[2].As<bool>(), true);
    // The tick counts the time while the target has a scene, and not once it has none.
    const auto second = [this] {
        // 35 frames of 1/30 s make about 1.17 s, enough for one whole second but not for two, so
        // the time goes from 6 to 7.
        for (int frame = 0; frame < 35; ++frame) {
            Step(1, 1.0 / 30);
            mDriver->OnUpdate();
        }
    };
    second();
    EXPECT_EQ(mDriver->mHiredKillerInfo()->AcceptTime, 7);
    mDriver->mHiredKillerInfo()->TargetScene = 0;
    second();
    EXPECT_EQ(mDriver->mHiredKillerInfo()->AcceptTime, 7);
    // Only one refresh was added by the two spans together, in line with the single second that
    // was counted.
    EXPECT_EQ(refreshes->Count(), 4);
}

TEST_F(QuestDriverTest, MarkersOfAQuestFollowItsState) {
    for (const int state : {0, 1, 2}) {
        auto row = MakeShared<QuestShowFlagInfo>();
        row->QuestState = state;
        // The icon is the state as text, so a marker read back tells which row it came from.
        row->FlagIcon = std::to_string(state);
        QuestData::mDefaultShowFlagList.Add(row);
    }
    mQuest->AcceptNpc = 31;
    mQuest->SubmitNpc = 32;
    const Shared<QuestCriteriaItem> talk = Criterion(46, QUEST_CRITERIA_TYPE_TALK);
    talk->TargetNpc = 33;
    // With false the call sets markers. State 5 gives the hand-in NPC the icon of row 1, and the
    // target of the talk under way the icon of row 2.
    mDriver->CheckQuestFlag(Data(5, {{46, QUEST_CRITERIA_STATUS_DOING}}), false);
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(32), "1");
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(33), "2");
    // A doing quest without criteria removes nothing; with them, only the hand-in NPC's marker.
    mDriver->CheckQuestFlag(Data(1), true);
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(32), "1");
    mDriver->CheckQuestFlag(Data(1, {{46, QUEST_CRITERIA_STATUS_DOING}}), true);
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(32), "");
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(33), "2");
    // Removing an acceptable quest's marker takes the hand-in NPC's too.
    mDriver->CheckQuestFlag(Data(QuestDataItem::kCanAccept), false);
    mDriver->CheckQuestFlag(Data(QuestDataItem::kCanSubmit), false);
    // The two calls before are there to set the markers of the giver, 31, and of the hand-in NPC,
    // 32. This one removal has to clear both.
    mDriver->CheckQuestFlag(Data(QuestDataItem::kCanAccept), true);
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(31), "");
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(32), "");
}

TEST_F(QuestDriverTest, EveryAcceptableLoopQuestGetsItsMarkerTheLastOneToo) {
    auto row = MakeShared<QuestShowFlagInfo>();
    row->FlagIcon = "loop";
    QuestData::mDefaultShowFlagList.Add(row);
    const auto record = MakeShared<GameRecord>(2);
    // The column types are set before any row goes in. Column 0 holds the group's ID and column 1
    // a zero.
    record->SetColType(0, VarType::Int64);
    record->SetColType(1, VarType::Int64);
    for (const int64_t group : {1, 2}) {
        auto loop = MakeShared<LoopQuestItem>();
        loop->ID = group;
        loop->NinjaId = static_cast<int>(group);
        loop->ShowFlagNpcId = 80 + group;
        LoopQuestData::mLoopQuestDic.Set(group, loop);
        // Groups count from 1 but record rows from 0, so group 2 sits in row 1.
        const int at = static_cast<int>(group - 1);
        record->InsertRow(at);
        record->SetValue(at, 0, Var(VarType::Int64, group));
        record->SetValue(at, 1, Var(VarType::Int64, int64_t{0}));
    }
    mRole->DataObject->AddRecord2Set("LoopQuestCanAcceptRecord", record);
    mDriver->AddLoopQuestFlag();
    // The loop quest table is static and not among those that the fixture's destructor empties.
    LoopQuestData::mLoopQuestDic.Clear();
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(81), "loop");
    // Group 2 is in the last row, so a pass that stopped one row early would leave this marker
    // empty.
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(82), "loop");
}

TEST_F(QuestDriverTest, ReachedPointsAreReportedWithinTheirRadius) {
    const auto point = [](int64_t id, Vector3 at, float radius) {
        const Shared<QuestCriteriaItem> row = Criterion(id, QUEST_CRITERIA_TYPE_POS);
        row->Position = at;
        row->Radius = radius;
    };
    // A radius of 0 stands for a reach of 3: the point at 2.9 is reported and the one at 3.1 is
    // not. The point at 4.9 is reported through its own radius of 5.
    point(51, {2.9f, 0, 0}, 0);
    point(52, {3.1f, 0, 0}, 0);
    point(53, {4.9f, 0, 0}, 5);
    const Shared<QuestDataItem> data = Data(
        1, {{51, QUEST_CRITERIA_STATUS_DOING}, {52, QUEST_CRITERIA_STATUS_DOING}, {53, QUEST_CRITERIA_STATUS_DOING}});
    // Sorts the criteria by type for the later calls. It has to run before the update, which works
    // on the points gathered here.
    mDriver->GetQuestAllConditionInfo({data}, data->SubQuestList);
    EXPECT_EQ(mDriver->GetTypeCondition(QUEST_CRITERIA_TYPE_POS)->Count(), 3);
    // A type without criteria gives an empty list, not a null one.
    EXPECT_TRUE(mDriver->GetTypeCondition(QUEST_CRITERIA_TYPE_GATHER)->IsEmpty());
    mDriver->UpdateReachPosTask();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 15 51L", "880 15 53L"));
    // A group-only quest's points wait for a group.
    mQuest->NeedGroup = true;
    // The points are gathered again after the quest has changed, so the silence that follows comes
    // from the missing group.
    mDriver->GetQuestAllConditionInfo({data}, data->SubQuestList);
    mDriver->UpdateReachPosTask();
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    // No criterion items at all leave the map as it was.
    mDriver->GetQuestAllConditionInfo({}, {});
    EXPECT_EQ(mDriver->GetTypeCondition(QUEST_CRITERIA_TYPE_POS)->Count(), 3);
}

TEST_F(QuestDriverTest, TheNearestGatherTargetWithinFiveWins) {
    const Shared<QuestCriteriaItem> gather = Criterion(61, QUEST_CRITERIA_TYPE_GATHER);
    // The number matches the 700 given to the herb below; that is how the criterion finds its
    // unit.
    gather->TargetNpc = 700;
    const Shared<QuestCriteriaItem> area = Criterion(62, QUEST_CRITERIA_TYPE_PROGRESS);
    area->Position = {3, 0, 0};
    area->Radius = 10;
    const Ref<IUnitObject> herb = Npc(2, {0, 0, 4}, "GatherNpc", 700);
    const Shared<QuestDataItem> data = Data(1, {{61, QUEST_CRITERIA_STATUS_DOING}, {62, QUEST_CRITERIA_STATUS_DOING}});
    mDriver->GetQuestAllConditionInfo({data}, data->SubQuestList);
    Ref<IUnitObject> unit;
    Shared<QuestCriteriaItem> row;
    mDriver->GetGatherUnit(unit, row);
    EXPECT_FALSE(unit);
    // The area at distance 3 beats the herb at 4. An area has no unit, so the row alone names the
    // winner.
    EXPECT_EQ(row, area);
    // At distance 6 the player is still inside the area's radius of 10, yet the herb wins: the
    // limit of five counts to the centre.
    area->Position = {6, 0, 0};
    mDriver->GetQuestAllConditionInfo({data}, data->SubQuestList);
    mDriver->GetGatherUnit(unit, row);
    EXPECT_EQ(unit, herb);
    EXPECT_EQ(row, gather);
    herb->SetPosition({0, 0, 6});
    // The herb has moved to distance 6 and nothing was gathered again, so the unit's position is
    // read at the time of the call. Both results are cleared, not left from the call before.
    mDriver->GetGatherUnit(unit, row);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(row);
}

TEST_F(QuestDriverTest, BagChangesGiveOneReportEveryTwentiethFrame) {
    // Changes of kinds 0, 4 and 7 do not mark the bag as changed.
    mDriver->onToolBoxCallBack(0, "1", "", "2");
    mDriver->onToolBoxCallBack(4, "1", "", "2");
    mDriver->onToolBoxCallBack(7, "1", "", "2");
    EXPECT_FALSE(mDriver->packageIsChanged);
    // An added item that the bag does not list counts as not owned.
    mDriver->onToolBoxCallBack(2, "99", "", "2");
    mDriver->onToolBoxCallBack(3, "1", "", "2");
    // 40 frames hold two turns of the twentieth frame, but the two changes give one report: the
    // first turn uses up the mark and the second finds nothing to send.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        mDriver->OnUpdate();
    }
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 21"));
    // An added item that the bag does not list reports on its own.
    mDriver->onToolBoxCallBack(2, "99", "", "2");
    // Any 20 frames in a row contain one twentieth frame, so it does not matter where the count
    // stood.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        mDriver->OnUpdate();
    }
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 21"));
}

TEST_F(QuestDriverTest, EventsSetTheExecutionFlagAndRunQuestsButNothingElse) {
    mEvents->DispatchEvent(ClientEventDefine::ExcuteTaskEffect, kQuest);
    EXPECT_TRUE(QuestManager::Excuting());
    mEvents->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
    EXPECT_FALSE(mDriver->Excuting());
    // The payload is a plain number and no quest record, so the event is ignored; the empty
    // message list below covers it.
    mEvents->DispatchEvent(ClientEventDefine::EventExcuteQuest, 5);
    // A quest that the table lacks is logged and skipped.
    const Shared<QuestDataItem> unknown = Data(QuestDataItem::kDoing);
    unknown->taskId = 999;
    mEvents->DispatchEvent(ClientEventDefine::EventExcuteQuest, unknown);
    EXPECT_TRUE(mLog.Contains("quest 999"));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    mQuest->LibertySubmit = true;
    // The same event with a quest that the table knows goes through a normal run, here the free
    // hand-in.
    mEvents->DispatchEvent(ClientEventDefine::EventExcuteQuest, Data(QuestDataItem::kCanSubmit));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("880 8 100L 0L"));
    // The name is static and the fixture does not reset it, so the test has to end with it empty.
    // Closing another panel must leave it alone.
    QuestManager::questOpenPanel = "BagPanel";
    mEvents->DispatchEvent(ClientEventDefine::DestroyPanel, std::string("ShopPanel"));
    EXPECT_EQ(QuestManager::questOpenPanel, "BagPanel");
    mEvents->DispatchEvent(ClientEventDefine::DestroyPanel, std::string("BagPanel"));
    EXPECT_EQ(QuestManager::questOpenPanel, "");
}

}  // namespace
}  // namespace kage
