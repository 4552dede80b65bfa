// The escorts of flow steps: take-up and take-over, arrival and the end of the step, the scene cache, the recovery
// from the server's record and the removal check.
#include <functional>
#include <optional>
#include <regex>

#include "base/files.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/game_define.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/story_data.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "net/model/game_record.h"
#include "net/session/time_sync_manager.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_types.h"
#include "scene/game_scene_manager.h"
#include "script/lua_environment.h"
#include "support/base/folders.h"
#include "support/base/log_capture.h"
#include "support/game/recording_sender.h"
#include "support/game/table_files.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHere = 7;
constexpr int kThere = 8;
constexpr int64_t kEscort = 500;
constexpr int64_t kSecond = 501;
constexpr int64_t kWalk = 9001;
constexpr int64_t kQuest = 90;

class QuestEscortsTest : public FieldTest {
protected:
    QuestEscortsTest() {
        for (const int scene : {kHere, kThere}) {
            auto info = MakeShared<GameDefine::SceneInfo>();
            info->mMainID = scene;
            GameData::mSceneInfoDic.Set(scene, info);
        }
        for (const int64_t npc : {kEscort, kSecond}) {
            auto row = MakeShared<NpcItem>();
            row->ID = npc;
            row->ScaleMode = 100;
            NpcData::mNpcDic.Set(npc, row);
        }
        mScenes->SceneId = kHere;
        if (!mRole->MoveComponent) {
            const Ref<MoveComponent> mover = mRole->Object()->AddComponent<MoveComponent>();
            mover->UnitObject = mRole;
            mover->Initialize();
            mRole->MoveComponent = mover;
        }
        Criteria(kWalk, kHere, {kEscort, kSecond});
        mSent->TakeCustoms();
    }
    ~QuestEscortsTest() override {
        QuestFlowNpcManager::mQuestFlowNpcList.Clear();
        QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        NpcData::mNpcDic.Clear();
        GameData::mSceneInfoDic.Clear();
        GameData::mGameDataDic.Clear();
    }

    // A flow criterion whose NPCs are born in `born` at x = 0, 2, ... and walk 10 m forward.
    static Shared<QuestCriteriaItem> Criteria(int64_t id, int born, std::initializer_list<int64_t> npcs) {
        auto row = MakeShared<QuestCriteriaItem>();
        row->ID = id;
        row->SceneID = born;
        int x = 0;
        for (const int64_t npc : npcs) {
            const std::string sep = row->FlowNpcStr.empty() ? "" : ";";
            row->FlowNpcStr += sep + std::to_string(npc);
            row->FlowNpcBornPosStr += sep + std::to_string(born) + ":" + std::to_string(x) + ",0,0";
            row->FlowNpcTargetPosStr += sep + std::to_string(born) + ":" + std::to_string(x) + ",0,10";
            row->FlowDestoryNpcStr += sep + std::to_string(npc);
            x += 2;
        }
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
        return row;
    }
    static List<Shared<QuestFlowCacheNpc>>& Live() { return QuestFlowNpcManager::mQuestFlowNpcList; }
    static int Cached(int scene) {
        const auto list = QuestFlowNpcManager::mQuestFlowOtherSceneDic.Get(scene);
        return list ? list->Count() : 0;
    }
    // Ten frames, the last of which the manager ticks on.
    void Tick() {
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            mFlows->OnUpdate();
        }
    }
    void FireTimers() {
        Step();
        mTimers->OnUpdate();
    }

    // A box of the ground, from its lowest corner to its highest, in metres.
    struct Block {
        Vector3 min, max;
    };
    // The ground of these boxes, baked into the navigation mesh that the movers walk on.
    void BakeGround(std::initializer_list<Block> blocks) {
        const Ref<SceneObject> ground = SceneObject::CreateDormant("Ground");
        for (const Block& block : blocks) {
            const Ref<BoxCollider> box = SceneObject::Create("Block", ground->Transform())->AddComponent<BoxCollider>();
            box->SetCenter((block.min + block.max) / 2);
            box->SetSize(block.max - block.min);
        }
        const Ref<NavMeshSurface> surface = Spawn<NavMeshSurface>();
        surface->data = NavMeshData::Load(NavMeshSurface::Bake({ground}));
        ground->Wake();
        mLaunch->AddComponent<NavMeshDataManager>();
    }

    // The player's records of quests and of their steps, empty; the second is returned.
    Shared<GameRecord> AddQuestRecords() {
        const auto criteria = MakeShared<GameRecord>(5);
        const int types[] = {VarType::Int64, VarType::Byte, VarType::Word, VarType::Word, VarType::Int64};
        for (int col = 0; col < 5; ++col) criteria->SetColType(col, types[col]);
        mRole->DataObject->AddRecord2Set("QuestCriteriaRecord", criteria);
        mRole->DataObject->AddRecord2Set("QuestRecord", MakeShared<GameRecord>(2));
        return criteria;
    }
    // The escort's step of the quest, under way with none of its one count done, as the first row of the steps.
    static void AddStepUnderWay(GameRecord& criteria) {
        criteria.InsertRow(0);
        const Var cells[] = {Var(VarType::Int64, kWalk), Var(VarType::Byte, uint8_t{QUEST_CRITERIA_STATUS_DOING}),
                             Var(VarType::Word, int16_t{0}), Var(VarType::Word, int16_t{1}),
                             Var(VarType::Int64, kQuest)};
        for (int col = 0; col < 5; ++col) criteria.SetValue(0, col, cells[col]);
    }

    // The sample's village, in which its escort walks Sen home.
    static constexpr int kVillage = 10600001;
    // Where the sample's Sen is made (quest_criteria 200102's born point): the meadow's fight, where the player
    // stands as her step begins.
    static constexpr Vector3 kSensBornPoint{24, 0, 4};
    // The sample's tables of these names, as the client reads them.
    static void LoadSampleTables(TableFiles& tables, std::initializer_list<const char*> names) {
        for (const char* table : names) {
            const std::optional<std::string> xml =
                ReadTextFile(SourceFolder() / "sample/tables" / (std::string(table) + ".xml"));
            ASSERT_TRUE(xml) << table;
            tables.AddXml(table, *xml);
        }
    }
    // The leash from the sample's constants, read here rather than by loading the constants' table, whose derived
    // values would outlast the test.
    static void SetSampleLeash() {
        const std::optional<std::string> constants = ReadTextFile(SourceFolder() / "sample/tables/globaltest.xml");
        ASSERT_TRUE(constants);
        std::smatch leash;
        ASSERT_TRUE(
            std::regex_search(*constants, leash, std::regex(R"re(Id="FlowNeedPlayerDistance" Val="([^"]*)")re")))
            << "the sample's constants give escorts no leash";
        GameData::mGameDataDic.Set("FlowNeedPlayerDistance", leash[1].str());
    }
    // The player in the sample's village; with `sen`, a row of hers where the sample's npc table is not loaded.
    void EnterSampleVillage(std::optional<int64_t> sen = std::nullopt) {
        auto village = MakeShared<GameDefine::SceneInfo>();
        village->mMainID = kVillage;
        GameData::mSceneInfoDic.Set(kVillage, village);
        if (sen) {
            auto row = MakeShared<NpcItem>();
            row->ID = *sen;
            row->ScaleMode = 100;
            NpcData::mNpcDic.Set(*sen, row);
        }
        mScenes->SceneId = kVillage;
    }

    // The sample's escort steps and their lines, read from `tables`, and the player in the sample's village with a
    // row of Sen's, `sen`, whose leash is 3 m. The test clears the lines at its end.
    void EnterSampleVillageWithItsEscorts(TableFiles& tables, int64_t sen) {
        ASSERT_NO_FATAL_FAILURE(LoadSampleTables(tables, {"quest_criteria", "story"}));
        QuestCriteriaData().Init();
        StoryData().Init();
        GameData::mGameDataDic.Set("FlowNeedPlayerDistance", "3");
        mLaunch->AddComponent<TimeSyncManager>();
        EnterSampleVillage(sen);
    }

    // The lines that tell an end of the escort's follow.
    std::vector<std::string> FollowEnds() const {
        std::vector<std::string> ends;
        for (const std::string& line : mLog.Lines())
            if (line.find("escort follow of step") != std::string::npos) ends.push_back(line);
        return ends;
    }

    const Shared<RecordingSender> mSent = RecordingSender::Install();
    const Ref<QuestFlowNpcManager> mFlows = mLaunch->AddComponent<QuestFlowNpcManager>();
    LogCapture mLog;
};

TEST_F(QuestEscortsTest, ATakeUpSpawnsTheEscortsAndTheFollowAndATakeOverKeepsOneEntryEach) {
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 2);
    EXPECT_TRUE(mRole->mIsFlowQuestNpc);
    EXPECT_EQ(mRole->mFlowQuestNpc, Live()[0]->FlowNpcObject);
    EXPECT_EQ(Live()[1]->FlowNpcObject->Script(), "QuestFlowNpc");

    mFlows->CheckCreateFlowNpc(kWalk);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 3 9001L 500L 9001L", "469 3 9001L 501L 9001L"));
    EXPECT_EQ(Live().Count(), 2) << "a take-over updates the entry of its unit";
    // The unit keeps the one arrival call it was made with.
    const Ref<IUnitObject> taken = Live()[0]->FlowNpcObject;
    taken->SetPosition({0, 0, 10});
    taken->MoveComponent->unitPathEndListener(taken);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 500L 0f 0f 10f"));

    // A criterion without an escort, and one that the table lacks, change nothing.
    auto plain = MakeShared<QuestCriteriaItem>();
    plain->ID = 77;
    QuestCriteriaData::mQuestCriteriaDic.Set(77, plain);
    mFlows->CheckCreateFlowNpc(77);
    mFlows->CheckCreateFlowNpc(78);
    EXPECT_EQ(Live().Count(), 2);
    EXPECT_EQ(Cached(kHere) + Cached(kThere), 0);
}

TEST_F(QuestEscortsTest, TheStepEndsOnceEveryEscortArrivedAndEachIsReportedGoneOnce) {
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> first = Live()[0]->FlowNpcObject;
    const Ref<IUnitObject> second = Live()[1]->FlowNpcObject;
    ASSERT_TRUE(mRole->mIsFlowQuestNpc);
    first->SetPosition({0, 0, 10});
    mFlows->FlowNpcIsReach(first);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 500L 0f 0f 10f"));
    // A reached escort is not sent to its point again, which would end the path and report it anew.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        mFlows->OnUpdate();
    }
    EXPECT_FALSE(first->MoveComponent->mFindingPathMoveData);
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());

    second->SetPosition({2, 0, 10});
    mFlows->FlowNpcIsReach(second);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 501L 2f 0f 10f", "880 15 9001L"));
    EXPECT_FALSE(mRole->mIsFlowQuestNpc);
    const Shared<QuestFlowCacheNpc> entry = Live()[0];
    FireTimers();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 2 9001L 500L", "469 2 9001L 501L"));
    EXPECT_TRUE(Live().IsEmpty());
    // The destroy call of an escort already dropped reports nothing.
    mFlows->TimerDestroyNpc({entry});
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

// The step is reported as the escort comes home, and the tracker counts it only once the server's answer takes the
// step from the player's records: until then she stands at her door, and she goes with that answer, on the escorts'
// tick or on the removal check that a change of the quest's state runs, whichever comes first.
TEST_F(QuestEscortsTest, TheEscortGoesAsTheRecordsTakeHerStepAndNotBefore) {
    const Shared<GameRecord> criteria = AddQuestRecords();
    Criteria(kWalk, kHere, {kEscort});
    for (const bool byRemovalCheck : {false, true}) {
        SCOPED_TRACE(byRemovalCheck ? "the removal check" : "the tick");
        AddStepUnderWay(*criteria);
        mFlows->CheckCreateFlowNpc(kWalk);
        ASSERT_EQ(Live().Count(), 1);
        const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
        escort->SetPosition({0, 0, 10});
        mSent->TakeCustoms();
        mFlows->FlowNpcIsReach(escort);
        EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 500L 0f 0f 10f", "880 15 9001L"));
        FireTimers();
        Tick();
        FireTimers();
        EXPECT_EQ(Live().Count(), 1) << "she goes while the tracker still has her step under way";
        EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());

        criteria->DeleteRow(0);
        if (byRemovalCheck) {
            mFlows->CheckQuestFailOrRemove();
        } else {
            Tick();
        }
        FireTimers();
        EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 2 9001L 500L")) << "her end goes unreported";
        EXPECT_TRUE(Live().IsEmpty());
        EXPECT_FALSE(escort) << "she stays";
    }
}

// The scene goes (a door, a reconnect) before the server's answer comes: she goes with it as she would have gone, her
// end reported, and is not kept to come back as a reached escort with nothing left to end her.
TEST_F(QuestEscortsTest, AnEscortWhoAwaitsHerRecordGoesWithHerScene) {
    const Shared<GameRecord> criteria = AddQuestRecords();
    Criteria(kWalk, kHere, {kEscort});
    AddStepUnderWay(*criteria);
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    escort->SetPosition({0, 0, 10});
    mFlows->FlowNpcIsReach(escort);
    ASSERT_TRUE(Live()[0]->AwaitsRecord);
    mSent->TakeCustoms();

    mFlows->CheckSceneFlowNpcClear(kHere);
    FireTimers();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 2 9001L 500L"));
    EXPECT_TRUE(Live().IsEmpty());
    EXPECT_EQ(Cached(kHere), 0) << "she would come back";
    EXPECT_FALSE(escort);
}

// The follow ends with its escort's walk, however that ends: she is home, her quest failed or was given up, or the
// player broke the walk off with a key. The end is told once, with its cause, as it comes, and nothing of the follow
// stays behind: a later key tells no second end, and the escorts' tick walks the player nowhere.
TEST_F(QuestEscortsTest, TheFollowEndsWithItsEscortsWalkAndIsToldOnceAsItEnds) {
    const Shared<GameRecord> steps = AddQuestRecords();
    const Shared<GameRecord> quests = mRole->DataObject->GetGameRecordByName("QuestRecord");
    quests->SetColType(0, VarType::Int64);
    quests->SetColType(1, VarType::Byte);
    Criteria(kWalk, kHere, {kEscort});
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    const auto setQuestState = [&](uint8_t state) { quests->SetValue(0, 1, Var(VarType::Byte, state)); };
    struct Case {
        std::string_view what;
        std::function<void(const Ref<IUnitObject>& escort)> end;
        std::string_view told;
    };
    const Case cases[] = {
        {"she is home",
         [&](const Ref<IUnitObject>& escort) {
             escort->SetPosition({0, 0, 10});
             mFlows->FlowNpcIsReach(escort);
         },
         "its escort is home"},
        {"her quest failed",
         [&](const Ref<IUnitObject>&) {
             setQuestState(2);
             mFlows->CheckQuestFailOrRemove();
         },
         "its quest is no longer under way"},
        {"her quest was given up",
         [&](const Ref<IUnitObject>&) {
             steps->DeleteRow(0);
             quests->DeleteRow(0);
             mFlows->CheckQuestFailOrRemove();
         },
         "its quest is no longer under way"},
        {"a key broke the walk off",
         [&](const Ref<IUnitObject>&) { mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath); },
         "the walk is broken off by the player's own input"},
        {"an air wall broke the walk off",
         [&](const Ref<IUnitObject>&) {
             mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath, std::string("the air wall AirWall"));
         },
         "the walk is broken off by the air wall AirWall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps->ClearRow();
        quests->ClearRow();
        AddStepUnderWay(*steps);
        quests->InsertRow(0);
        quests->SetValue(0, 0, Var(VarType::Int64, kQuest));
        setQuestState(1);
        mRole->SetPosition({3, 0, -3});
        mFlows->CheckCreateFlowNpc(kWalk);
        ASSERT_EQ(Live().Count(), 1);
        ASSERT_TRUE(mRole->mIsFlowQuestNpc);
        mLog.Clear();

        c.end(Live()[0]->FlowNpcObject);
        EXPECT_FALSE(mRole->mIsFlowQuestNpc) << "the follow outlives its escort's walk";
        EXPECT_THAT(FollowEnds(), ElementsAre("escort follow of step 9001 ends: " + std::string(c.told)));
        mRole->StopAutoMoveAndClearData(true, false);
        mRole->SetPosition({-20, 0, -20});
        Tick();
        EXPECT_FALSE(mRole->MoveComponent->mFindingPathMoveData) << "the tick walks the player after her still";
        mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath);
        EXPECT_THAT(FollowEnds(), ElementsAre("escort follow of step 9001 ends: " + std::string(c.told)))
            << "a key after the end tells another";

        for (const Shared<QuestFlowCacheNpc>& entry : List<Shared<QuestFlowCacheNpc>>(Live()))
            mFlows->RemoveFlowNpcUnit(entry);
        FireTimers();
        mSent->TakeCustoms();
    }
}

// An escort whose words at her door take her away (a teleport) ends her step and stays where she is, and a scene
// set-up after it, a reconnect or a way back in, makes her again: the finished step takes up no follow of her.
TEST_F(QuestEscortsTest, AScenesSetUpAfterTheStepTakesUpNoFollowOfTheEscortWhoStays) {
    constexpr int kTeleport = 77;
    auto story = MakeShared<StoryItem>();
    story->ID = kTeleport;
    story->Type = 2;
    story->NpcId = static_cast<int>(kEscort);
    story->Action = "CS";
    story->Time = 1;
    StoryData::mConfigDic.Set(kTeleport, story);
    Criteria(kWalk, kHere, {kEscort})->reachStoryIDStr = std::to_string(kTeleport);
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    escort->SetPosition({0, 0, 10});
    mFlows->FlowNpcIsReach(escort);
    EXPECT_THAT(mSent->TakeCustoms(), testing::Contains("880 15 9001L"));
    ASSERT_FALSE(mRole->mIsFlowQuestNpc);
    ASSERT_EQ(Live().Count(), 1) << "she stays after her teleport";

    mFlows->CheckSceneFlowNpcClear(kHere);
    mFlows->SwitchScene(static_cast<int>(SceneMode::NormalScene));
    ASSERT_EQ(Live().Count(), 1);
    EXPECT_FALSE(mRole->mIsFlowQuestNpc) << "the player follows her again";
    EXPECT_THAT(FollowEnds(), ElementsAre("escort follow of step 9001 ends: its escort is home"));
    StoryData::mConfigDic.Clear();
}

// A path of an escort also ends when it is stopped or broken off on the way (the player dying and being raised far
// off among the causes); only an end at the escort's home is an arrival.
TEST_F(QuestEscortsTest, APathThatEndsAwayFromHomeIsNoArrival) {
    Criteria(kWalk, kHere, {kEscort});
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    mSent->TakeCustoms();
    for (const Vector3 stop : {Vector3{0, 0, 0}, Vector3{0, 0, 7}, Vector3{3, 0, 10}}) {
        escort->SetPosition(stop);
        escort->MoveComponent->unitPathEndListener(escort);
        EXPECT_THAT(mSent->TakeCustoms(), IsEmpty()) << stop.z;
        EXPECT_FALSE(escort->FlowIsReach);
        EXPECT_TRUE(mRole->mIsFlowQuestNpc) << "the player still goes with the escort";
    }
    // The mover stops a path short of its end.
    escort->SetPosition({0.5f, 0, 9.2f});
    escort->MoveComponent->unitPathEndListener(escort);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 500L 0.5f 0f 9.2f", "880 15 9001L"));
}

// An escort stopped for her player within a step of her home's spot, which the mover takes for the spot she stands on
// and so drops the request to walk on without ending a path, arrives when he comes back to her rather than standing
// there for good, her step never done.
TEST_F(QuestEscortsTest, AnEscortStoppedOnHerHomesSpotArrivesWhenSheMayWalkOn) {
    BakeGround({{{-10, -1, -10}, {10, 0, 20}}});

    Criteria(kWalk, kHere, {kEscort})->IsWaitPlayer = true;
    GameData::mGameDataDic.Set("FlowNeedPlayerDistance", "5");
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    // The mover carries out walks only for a unit with an animator.
    escort->AnimatorComponent = escort->Object()->AddComponent<AnimatorComponent>();
    mRole->SetPosition({3, 0, 20});
    escort->SetPosition({0.05f, 0, 9.95f});
    Tick();
    EXPECT_FALSE(escort->FlowIsReach) << "she waits while he is off her leash";
    mSent->TakeCustoms();

    mRole->SetPosition({1, 0, 8});
    // The manager's ticks, each carried out by the mover as her model, never loaded here, would have it.
    for (int tick = 0; tick < 3; ++tick) {
        Tick();
        escort->MoveComponent->CheckFindPathMove();
    }
    EXPECT_TRUE(escort->FlowIsReach);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 1 9001L 7 500L 0.05f 0f 9.95f", "880 15 9001L"));
    FireTimers();
    Tick();
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("469 2 9001L 500L")) << "she is reported gone once";
    EXPECT_TRUE(Live().IsEmpty());
}

// Where a wall stands on the player's side of the escort, the follow sends him to a spot clear of her that he can
// reach, not into the wall, whose foot, where a path to the spot in it would end, is in her body.
TEST_F(QuestEscortsTest, APlayerWhoseSideOfTheEscortIsAWallIsNotSentIntoIt) {
    BakeGround({{{-10, -1, -10}, {10, 0, 20}}, {{0.6f, 0, 2}, {6, 3, 8}}});

    Criteria(kWalk, kHere, {kEscort});
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    mRole->SetPosition({3, 0, -3});
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    escort->SetPosition({0, 0, 5});
    mRole->StopAutoMoveAndClearData(true, false);
    Tick();
    const auto& walk = mRole->MoveComponent->mFindingPathMoveData;
    ASSERT_TRUE(walk) << "the player is left where he stands";
    EXPECT_LT(walk->mTarget.x, 0.6f) << "the player is sent into the wall at her side";
    EXPECT_GE(Vector3::Distance(walk->mTarget, escort->Position()), kEscortBodyRoom);
}

// Two players who go with the escort to her door do not end in one body: with the house at her back, the one who comes
// second is aimed round her to a spot clear of the other, wherever the other stands near his own spot.
TEST_F(QuestEscortsTest, ASecondPlayerAtHerDoorIsAimedClearOfTheFirst) {
    // The house whose door she stands at, her home being (0, 0, 10), on the ground.
    BakeGround({{{-10, -1, -10}, {10, 0, 20}}, {{-6, 0, 10.6f}, {6, 3, 16}}});

    // She waits for the players at her door, not yet arrived: with no leash set, none of them is near enough for her.
    Criteria(kWalk, kHere, {kEscort})->IsWaitPlayer = true;
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    mRole->SetPosition({0, 0, 4});
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    escort->SetPosition({0, 0, 10});
    // Where he is aimed with nobody else there: toward where he comes from.
    const Vector3 own{0, 0, 10 - kEscortSideRoom};
    const Ref<IUnitObject> other = ArrivePlayer(60);
    struct Case {
        std::string_view what;
        std::optional<Vector3> other;
        bool keepsOwnSpot;
    };
    const Case cases[] = {
        {"on his spot", own, false},
        {"half a metre beside it", own + Vector3{0.5f, 0, 0}, false},
        {"a stride beside it", own + Vector3{1.3f, 0, 0}, true},
        {"nowhere near", std::nullopt, true},
    };
    for (const Case& c : cases) {
        other->SetPosition(c.other.value_or(Vector3{-8, 0, -8}));
        mRole->StopAutoMoveAndClearData(true, false);
        mRole->SetPosition({0, 0, 4});
        Tick();
        const auto& walk = mRole->MoveComponent->mFindingPathMoveData;
        ASSERT_TRUE(walk) << c.what;
        const Vector3 aim = walk->mTarget;
        EXPECT_GE(MoveRules::Horizontal(aim, other->Position()), MoveRules::kBodyRoom)
            << "aimed into the other player standing " << c.what;
        EXPECT_GE(MoveRules::Horizontal(aim, escort->Position()), kEscortBodyRoom) << c.what;
        EXPECT_LT(aim.z, 10.6f) << "aimed into the house, with the other " << c.what;
        if (c.keepsOwnSpot) {
            EXPECT_LT(MoveRules::Horizontal(aim, own), 0.1f) << c.what;
        }
    }
}

// An escort whose born point a unit stands on is made beside that unit, not inside it; a clear born point is kept.
TEST_F(QuestEscortsTest, AnEscortIsMadeBesideAUnitThatStandsOnHerBornPoint) {
    struct Case {
        List<Vector3> bodies;
        Vector3 born;
    };
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{{5, 0, 0}}, {0, 0, 0}},
        {{{0, 0, 0}}, {kEscortSideRoom, 0, 0}},
        {{{0.4f, 0, 0}}, {0.4f - kEscortSideRoom, 0, 0}},
        // Two side by side: clear of both.
        {{{0, 0, 0}, {1.2f, 0, 0.3f}}, {}},
    };
    for (const Case& c : cases) {
        const Vector3 born = EscortBornSpot({}, std::span<const Vector3>(c.bodies.begin(), c.bodies.end()));
        for (const Vector3& body : c.bodies)
            EXPECT_GE(Vector3::Distance(born, body), kEscortBodyRoom) << c.bodies.Count();
        if (c.bodies.Count() < 2) {
            EXPECT_NEAR(Vector3::Distance(born, c.born), 0, 1e-4f) << c.bodies.Count();
        }
    }

    Criteria(kWalk, kHere, {kEscort});
    mRole->SetPosition({0.1f, 0, 0.1f});
    const Ref<IUnitObject> boar = Monster(40, {-0.9f, 0, 0});
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 1);
    for (const Vector3 body : {mRole->Position(), boar->Position()})
        EXPECT_GE(Vector3::Distance(Live()[0]->FlowNpcObject->Position(), body), kEscortBodyRoom)
            << "she is made inside a unit at " << body.x;
}

// An escort whose born point lies within sight of the player is made beside him as the lens sees him, square to its
// look, on the side of him that her home lies, so that her first steps lead away from him (on her born point's for a
// home along the look), or, where a body stands there, on the other: on the born point she would stand against him,
// or between the lens and him, faded, her words over his head, or off to his side nearer the lens, over the screen's
// buttons, as the meadow's fight leaves him 3 to 4 m from it. A player farther off comes to her born point.
TEST_F(QuestEscortsTest, AnEscortIsMadeBesideThePlayerAsTheLensSeesHim) {
    const struct {
        Vector3 born, home, player, lens;
        List<Vector3> spots;
    } rows[] = {
        // The lens behind him on -z, the born point between them, her home along the look: beside him, her born
        // point's side first.
        {{0.2f, 0, 0}, {0, 0, 10}, {0, 0, 1}, {0, 4, -7}, {{kEscortSideRoom, 0, 1}, {-kEscortSideRoom, 0, 1}}},
        {{-0.2f, 0, 0}, {0, 0, 10}, {0, 0, 1}, {0, 4, -7}, {{-kEscortSideRoom, 0, 1}, {kEscortSideRoom, 0, 1}}},
        // The lens on +x: her sides lie along z.
        {{0, 0, -1}, {0, 0, -10}, {0, 0, 0}, {8, 4, 0}, {{0, 0, -kEscortSideRoom}, {0, 0, kEscortSideRoom}}},
        // Her home off to one side: that side first, wherever her born point lies.
        {{0.5f, 0, 0}, {-10, 0, 0}, {0, 0, 1}, {0, 4, -7}, {{-kEscortSideRoom, 0, 1}, {kEscortSideRoom, 0, 1}}},
        // Past her leash, 3.5 to 8 m off her born point, as a fight leaves him: beside him still.
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 3.5f}, {0, 4, -7}, {{kEscortSideRoom, 0, 3.5f}, {-kEscortSideRoom, 0, 3.5f}}},
        {{3, 0, 4}, {-10, 0, 0}, {0, 0, 0}, {-7, 4, 0}, {{0, 0, kEscortSideRoom}, {0, 0, -kEscortSideRoom}}},
        {{0, 0, 0}, {10, 0, 8}, {-8, 0, 0}, {-8, 4, -7}, {{-8 + kEscortSideRoom, 0, 0}, {-8 - kEscortSideRoom, 0, 0}}},
        // Out of sight of her born point, or a lens straight over him: none.
        {{0, 0, 0}, {0, 0, 10}, {0, 0, kEscortSightReach + 0.5f}, {0, 4, -7}, {}},
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 1}, {0, 9, 1}, {}},
    };
    for (const auto& row : rows) {
        const List<Vector3> spots = EscortSpotsBeside(row.born, row.home, row.player, row.lens, kEscortSightReach);
        ASSERT_EQ(spots.Count(), row.spots.Count()) << row.player.x << ", " << row.player.z;
        for (int i = 0; i < spots.Count(); ++i)
            EXPECT_NEAR(Vector3::Distance(spots[i], row.spots[i]), 0, 1e-4f)
                << row.player.x << ", " << row.player.z << " spot " << i;
    }

    GameData::mGameDataDic.Set("FlowNeedPlayerDistance", "3");
    const Ref<CameraManager> cameras = mLaunch->AddComponent<CameraManager>();
    cameras->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    cameras->mCurrentCamera->Transform()->SetPosition({0, 4, -7});
    Criteria(kWalk, kHere, {kEscort});
    struct Case {
        const char* what;
        Vector3 player;
        std::optional<Vector3> boar;
        Vector3 made;
    };
    const Case cases[] = {
        {"a metre past her born point as the lens looks", {0, 0, 1}, std::nullopt, {kEscortSideRoom, 0, 1}},
        {"with a boar at her side of him", {0, 0, 1}, Vector3{1.1f, 0, 1.2f}, {-kEscortSideRoom, 0, 1}},
        {"5 m past her born point, beyond her leash", {0, 0, 5}, std::nullopt, {kEscortSideRoom, 0, 5}},
        {"out of sight of her born point", {0, 0, kEscortSightReach + 1}, std::nullopt, {0, 0, 0}},
    };
    uint32_t boars = 40;
    for (const Case& c : cases) {
        mRole->SetPosition(c.player);
        Ref<IUnitObject> boar;
        if (c.boar) boar = Monster(++boars, *c.boar);
        mFlows->CheckCreateFlowNpc(kWalk);
        ASSERT_EQ(Live().Count(), 1) << c.what;
        const Vector3 made = Live()[0]->FlowNpcObject->Position();
        EXPECT_NEAR(Vector3::Distance(made, c.made), 0, 1e-3f) << c.what << ": made at " << made.x << ", " << made.z;
        mFlows->RemoveFlowNpcUnit(Live()[0]);
        if (boar) boar->SetPosition({50, 0, 50});
        Step();
    }
}

// The follow sends the player to the escort's side, across her way home on the side he comes from, and never onto
// her own spot: there he would stand in her body, her plate on his. One who stands in her is sent out of her, and
// one who stands at her side is left there.
TEST_F(QuestEscortsTest, ThePlayerGoesWithTheEscortAtHerSideAndNeverIntoHer) {
    // Her way home runs along +z.
    const Vector3 her{0, 0, 0}, home{0, 0, 10};
    struct Case {
        Vector3 player;
        Vector3 spot;
    };
    const Case cases[] = {
        {{-3, 0, -3}, {-kEscortSideRoom, 0, kEscortLead}},
        {{4, 0, 1}, {kEscortSideRoom, 0, kEscortLead}},
        {{0, 0, -5}, {-kEscortSideRoom, 0, kEscortLead}},
        {{0.3f, 0, 0}, {0.3f + kEscortStepOut, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 spot = EscortSideSpot(her, home, c.player);
        EXPECT_NEAR(Vector3::Distance(spot, c.spot), 0, 1e-4f) << c.player.x << "," << c.player.z;
        EXPECT_GE(Vector3::Distance(spot, her), kEscortBodyRoom);
    }
    // At her home he stands on the side he came from.
    EXPECT_NEAR(Vector3::Distance(EscortSideSpot(home, home, {0, 0, 4}), {0, 0, 10 - kEscortSideRoom}), 0, 1e-4f);

    Criteria(kWalk, kHere, {kEscort});
    // The follow walks a player who stands, not one in a fight's animation.
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    mRole->SetPosition({6, 0, -2});
    mFlows->CheckCreateFlowNpc(kWalk);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    const auto aim = [&]() -> std::optional<Vector3> {
        const auto& walk = mRole->MoveComponent->mFindingPathMoveData;
        if (!walk) return std::nullopt;
        return walk->mTarget;
    };
    ASSERT_TRUE(aim()) << "the take-up sends the player to her";
    EXPECT_NEAR(Vector3::Distance(*aim(), {kEscortSideRoom, 0, kEscortLead}), 0, 1e-4f)
        << "the player is sent into her";
    const Vector3 side = *aim();
    mRole->StopAutoMoveAndClearData(true, false);
    mRole->SetPosition(side);
    Tick();
    EXPECT_FALSE(aim()) << "the player at her side is sent on";
    mRole->SetPosition(escort->Position() + Vector3{0.2f, 0, 0.1f});
    Tick();
    ASSERT_TRUE(aim()) << "the player in her body stays there";
    EXPECT_GE(Vector3::Distance(*aim(), escort->Position()), kEscortBodyRoom);

    // Another unit stands at her side: the player goes to the spot between the two of them instead.
    mRole->StopAutoMoveAndClearData(true, false);
    mRole->SetPosition({6, 0, -2});
    Monster(40, side);
    Tick();
    ASSERT_TRUE(aim());
    EXPECT_GE(Vector3::Distance(*aim(), side), kEscortBodyRoom) << "the player is sent into the unit at her side";
    EXPECT_GE(Vector3::Distance(*aim(), escort->Position()), kEscortBodyRoom);
}

// The sample's escort home from the meadow is made the moment the last boar falls, wherever the player then is, and
// her arrival ends the step: she waits for the player where she was made until he comes, and on the way whenever he
// falls a few steps behind, so that the step ends with the two at her door rather than with him still on the way.
TEST_F(QuestEscortsTest, TheSamplesEscortWaitsForThePlayerWhereSheIsMadeAndOnTheWay) {
    constexpr int64_t kSen = 20202;
    constexpr int64_t kHome = 200102;
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(LoadSampleTables(tables, {"quest_criteria"}));
    QuestCriteriaData().Init();
    ASSERT_NO_FATAL_FAILURE(SetSampleLeash());
    EnterSampleVillage(kSen);

    // Where the last boar fell, east of her on the meadow.
    const Vector3 meadow{30, 0, 9};
    mRole->SetPosition(meadow);
    mFlows->CheckCreateFlowNpc(kHome);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    const auto walking = [&] { return static_cast<bool>(escort->MoveComponent->mFindingPathMoveData); };
    for (int tick = 0; tick < 3; ++tick) {
        mRole->SetPosition(meadow);
        Tick();
        EXPECT_FALSE(walking()) << "she walks home while the player is still at the meadow";
    }
    const Vector3 edge = escort->Position();
    mRole->SetPosition(edge + Vector3{2, 0, 0});
    Tick();
    EXPECT_TRUE(walking()) << "she stays where she was made with the player beside her";
    // On her way, as the mover has her (this field has no ground to walk her over).
    escort->SetIsFindingPath(true);
    mRole->SetPosition(edge + Vector3{4, 0, 0});
    Tick();
    EXPECT_FALSE(walking()) << "she walks on a house's length ahead of the player, to come home without him";
    EXPECT_THAT(mSent->TakeCustoms(), testing::Not(testing::Contains("880 15 200102L")));
}

// The sample's escort walks home to a door of the village, stopping on open ground before it, and not to a spot on
// the cross path beside the elder, where the step would end with her nowhere near a house.
TEST_F(QuestEscortsTest, TheSamplesEscortWalksHomeToAHouseDoor) {
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(LoadSampleTables(tables, {"quest_criteria"}));
    QuestCriteriaData().Init();
    const Shared<QuestCriteriaItem> escort = QuestCriteriaData::GetQuestCriteriaItem(200102);
    ASSERT_TRUE(escort);
    ASSERT_EQ(escort->FlowNpcTargetPos().Count(), 1);
    const Vector3 home = escort->FlowNpcTargetPos()[0].pos;

    const std::optional<std::string> village = ReadTextFile(SourceFolder() / "sample/lib/village.lua");
    ASSERT_TRUE(village);
    std::smatch door;
    ASSERT_TRUE(
        std::regex_search(*village, door, std::regex(R"re(block\("Door", "[^"]*", \{ 0, [-\d.]+, ([-\d.]+) \})re")));
    const float doorOut = std::stof(door[1].str());
    const std::regex house(R"re(village\.house\("([^"]+)", (-?[\d.]+), (-?[\d.]+), (-?[\d.]+))re");
    std::string nearest;
    float best = 1e9f;
    for (auto it = std::sregex_iterator(village->begin(), village->end(), house); it != std::sregex_iterator(); ++it) {
        const float turn = std::stof((*it)[4].str()) * 3.14159265f / 180;
        const Vector2 facing{std::sin(turn), std::cos(turn)};
        const Vector2 at = Vector2{std::stof((*it)[2].str()), std::stof((*it)[3].str())} + facing * doorOut;
        const Vector2 before = Vector2{home.x, home.z} - at;
        // Before the door, on the side that it opens to.
        if (Vector2::Dot(before, facing) > 0.3f && before.Magnitude() < best) {
            best = before.Magnitude();
            nearest = (*it)[1].str();
        }
    }
    EXPECT_LT(best, 1.5f) << "her home, " << home.x << "," << home.z << ", is at no door; the nearest before her is "
                          << nearest;
}

// A player who runs ahead of the sample's escort leaves her waiting behind the camera, out of sight: while she waits
// she calls after him, and he says, over his own head, that she has fallen behind. One who walks level with her, at
// her side out of her reach, has left nobody behind. While she waits ahead of him, or
// where she was made for a player still on his way to her from the meadow's fight, on whichever side of her he is, she
// calls him over, and he says nothing of her falling behind.
TEST_F(QuestEscortsTest, TheSamplesEscortCallsAndThePlayerSaysSheFellBehindOnlyWhenSheDid) {
    constexpr int64_t kSen = 20202;
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(EnterSampleVillageWithItsEscorts(tables, kSen));

    struct Case {
        const char* where;
        // Whether she set out with him, who stood beside her on a tick first.
        bool setOut;
        // From her, as she stands; her home is to the west and a little south, along (-0.92, -0.40).
        Vector3 player;
        // Her "Wait for me!" and his line are both said only when she fell behind him.
        bool fellBehind;
    };
    for (const Case& c :
         {Case{"a few steps ahead of her, on her way home", true, {-6, 0, 0}, true},
          Case{"ahead of her on her way home and off to its side, out of her reach", true, {-1.5f, 0, -3.5f}, true},
          Case{"behind her, east of her", true, {6, 0, 0}, false},
          Case{"off to her side, farther from home than she is", true, {0, 0, 6}, false},
          Case{"level with her at her side, out of her reach, a step nearer her home", true, {0.8f, 0, -3.5f}, false},
          Case{"back in the meadow, east of her, before they set out", false, {6, 0, 0}, false},
          Case{"where she was made, a step south of her, nearer her door, before they set out",
               false,
               {0.4f, 0, -3.5f},
               false}}) {
        Live().Clear();
        mRole->ShowSpeakUI(false, "", -1);
        mRole->SetPosition(kSensBornPoint);
        mFlows->CheckCreateFlowNpc(200102);
        ASSERT_EQ(Live().Count(), 1) << c.where;
        const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
        if (c.setOut) {
            Tick();
            // This field has no ground to walk her over: she stays where she was sent from.
            escort->StopAutoMoveAndClearData(true, false);
        }
        mRole->SetPosition(escort->Position() + c.player);
        Tick();
        EXPECT_EQ(escort->IsShowSpeakUI(), c.fellBehind) << c.where << ": she calls";
        EXPECT_EQ(mRole->IsShowSpeakUI(), c.fellBehind) << c.where << ": the player says that she fell behind";
    }
    StoryData::mConfigDic.Clear();
}

// The sample's Sen, who fell behind, calls after the player, who says that she did; he comes back to her side while
// their words are still up, and they come down as she sets off with him, not seconds later, nor before he is back.
TEST_F(QuestEscortsTest, TheSamplesEscortsCallComesDownOnceThePlayerIsBackBesideHer) {
    constexpr int64_t kSen = 20202;
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(EnterSampleVillageWithItsEscorts(tables, kSen));
    mRole->SetPosition(kSensBornPoint);
    mFlows->CheckCreateFlowNpc(200102);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> sen = Live()[0]->FlowNpcObject;
    Tick();
    sen->StopAutoMoveAndClearData(true, false);
    // A few steps ahead of her on her way home, out of her reach.
    mRole->SetPosition(sen->Position() + Vector3{-6, 0, 0});
    Tick();
    ASSERT_TRUE(sen->IsShowSpeakUI()) << "she calls after him";
    ASSERT_TRUE(mRole->IsShowSpeakUI()) << "he says that she fell behind";
    mRole->SetPosition(sen->Position() + Vector3{-4.5f, 0, 0});
    Tick();
    EXPECT_TRUE(sen->IsShowSpeakUI()) << "her call went while he was still out of her reach";
    mRole->SetPosition(sen->Position() + Vector3{-1, 0, 0});
    Tick();
    EXPECT_FALSE(sen->IsShowSpeakUI()) << "her call stays up with him beside her";
    EXPECT_FALSE(mRole->IsShowSpeakUI()) << "his word that she fell behind stays up beside her";
    EXPECT_EQ(sen->FlowInStory, FlowNpcInStory_None);
    StoryData::mConfigDic.Clear();
}

// At her door the sample's Sen thanks the player, and the step ends as her words go, not before.
TEST_F(QuestEscortsTest, TheSamplesEscortSaysHerPartingLineAtHerDoorBeforeHerStepEnds) {
    constexpr int64_t kSen = 20202;
    constexpr int64_t kHomeStep = 200102;
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(EnterSampleVillageWithItsEscorts(tables, kSen));

    mRole->SetPosition(kSensBornPoint);
    mFlows->CheckCreateFlowNpc(kHomeStep);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> sen = Live()[0]->FlowNpcObject;
    // Near home, on the way, with the player who ran on to her door out of her reach: she calls him, and comes in a
    // second later, while her call is still up.
    Live()[0]->SetOut = true;
    sen->SetPosition(Live()[0]->TargetPos + Vector3{2, 0, 0});
    mRole->SetPosition(Live()[0]->TargetPos + Vector3{-1.5f, 0, 0});
    Tick();
    ASSERT_TRUE(sen->IsShowSpeakUI()) << "she calls him";
    StepSeconds(1);
    mTimers->OnUpdate();
    mSent->TakeCustoms();
    sen->SetPosition(Live()[0]->TargetPos);
    mFlows->FlowNpcIsReach(sen);
    // Past the end of her call, within that of her words at her door.
    StepSeconds(2.5);
    mTimers->OnUpdate();
    EXPECT_TRUE(sen->IsShowSpeakUI()) << "her call took her words at her door down with it";
    EXPECT_TRUE(sen->IsShowSpeakUI()) << "she says nothing at her door";
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre(testing::StartsWith("469 1 200102L"))) << "only her stop is told";
    StepSeconds(1);
    mTimers->OnUpdate();
    EXPECT_FALSE(sen->IsShowSpeakUI()) << "her words outstay their time";
    EXPECT_THAT(mSent->TakeCustoms(), testing::Contains("880 15 200102L")) << "the step ends once she has spoken";
    // The player's follow ends with her step, and a key that he taps later ends nothing more.
    EXPECT_FALSE(mRole->mIsFlowQuestNpc);
    mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath);
    EXPECT_THAT(FollowEnds(), ElementsAre("escort follow of step 200102 ends: its escort is home"));
    StoryData::mConfigDic.Clear();
}

// The follow aims the player at the sample's Sen only on the escorts' tick, every tenth frame, so that a player who
// keeps up with her stands, at each tick, where she stood at the last, her speed times the span of ten frames
// behind her. At the eight frames a second of a loaded client that span must stay inside the leash: past it she
// stops, calls that he left her behind while he walks into her, and the step stalls on every tick or two.
TEST_F(QuestEscortsTest, ThePlayerWhoFollowsTheSamplesEscortAtALoadedClientsPaceStaysOnHerLeash) {
    constexpr float kLoadedFramesPerSecond = 8;
    constexpr float kFramesBetweenTicks = 10;
    TableFiles tables;
    ASSERT_NO_FATAL_FAILURE(LoadSampleTables(tables, {"quest_criteria", "story", "npc"}));
    QuestCriteriaData().Init();
    StoryData().Init();
    NpcData().Init();
    ASSERT_NO_FATAL_FAILURE(SetSampleLeash());
    mLaunch->AddComponent<TimeSyncManager>();
    EnterSampleVillage();

    mRole->SetPosition(kSensBornPoint);
    mFlows->CheckCreateFlowNpc(200102);
    ASSERT_EQ(Live().Count(), 1);
    const Ref<IUnitObject> escort = Live()[0]->FlowNpcObject;
    ASSERT_TRUE(escort->DataObject);
    const float speed = escort->DataObject->QueryPropFloat("MoveSpeed");
    ASSERT_GT(speed, 0) << "her row gives her no speed of her own";
    // On her way home to the west, as the mover has her (this field has no ground to walk her over), with the player
    // where she was a tick ago.
    escort->SetIsFindingPath(true);
    mRole->SetPosition(escort->Position() + Vector3{speed * kFramesBetweenTicks / kLoadedFramesPerSecond, 0, 0});
    Tick();
    EXPECT_FALSE(escort->IsShowSpeakUI()) << "she calls after a player who keeps up with her at " << speed << " m/s";
    EXPECT_FALSE(mRole->IsShowSpeakUI()) << "the player says he left her behind while he keeps up with her";
    StoryData::mConfigDic.Clear();
}

TEST_F(QuestEscortsTest, EscortsOfAnotherSceneWaitInTheCacheAndComeBackWithTheirScene) {
    Criteria(kWalk + 1, kThere, {kEscort});
    mFlows->CheckCreateFlowNpc(kWalk + 1);
    EXPECT_TRUE(Live().IsEmpty());
    EXPECT_EQ(Cached(kThere), 1);
    EXPECT_FALSE(mRole->mIsFlowQuestNpc);

    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 2);
    // Entering any scene, this one again included, caches every escort: the scene change takes all units.
    mFlows->CheckSceneFlowNpcClear(kHere);
    EXPECT_TRUE(Live().IsEmpty());
    EXPECT_EQ(Cached(kHere), 2);
    mFlows->OnReconnect({});
    EXPECT_EQ(Live().Count(), 2);
    EXPECT_EQ(Cached(kHere), 0);

    mScenes->SceneId = kThere;
    mFlows->CheckSceneFlowNpcClear(kThere);
    mFlows->SwitchScene(static_cast<int>(SceneMode::NormalScene));
    ASSERT_EQ(Live().Count(), 1);
    EXPECT_EQ(Live()[0]->CriteriaID, kWalk + 1);
    EXPECT_EQ(Cached(kHere), 2);
}

// Scripts read the escorts as the client keeps them: the live ones in the order they were made, and those of other
// scenes under their scene.
TEST_F(QuestEscortsTest, ScriptsReadTheLiveEscortsAndThoseOfOtherScenes) {
    Criteria(kWalk + 1, kThere, {kEscort});
    mFlows->CheckCreateFlowNpc(kWalk + 1);
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_EQ(Live().Count(), 2);
    LuaEnvironment lua;
    lua.Globals().Set("walk", kWalk);
    lua.Run(R"(
        local live = QuestFlowNpcManager.mQuestFlowNpcList
        assert(#live == 2 and live[1].CriteriaID == walk and live[2].FlowNpcObject ~= nil)
        local there = QuestFlowNpcManager.mQuestFlowOtherSceneDic[8]
        assert(#there == 1 and there[1].NpcID == 500 and there[1].CriteriaID == walk + 1 and not there[1].IsReach))",
            "escorts");
}

TEST_F(QuestEscortsTest, TheServersRecordIsReadOnceForEachEscort) {
    const auto record = MakeShared<GameRecord>(6);
    const int types[] = {VarType::Int64, VarType::Int, VarType::Int64, VarType::Float, VarType::Float, VarType::Float};
    for (int col = 0; col < 6; ++col) record->SetColType(col, types[col]);
    record->InsertRow(0);
    record->SetValue(0, 0, Var(VarType::Int64, kWalk));
    record->SetValue(0, 1, Var(VarType::Int, kThere));
    record->SetValue(0, 2, Var(VarType::Int64, kEscort));
    record->SetValue(0, 3, Var(VarType::Float, 3.0f));
    record->SetValue(0, 4, Var(VarType::Float, 0.0f));
    record->SetValue(0, 5, Var(VarType::Float, 4.0f));
    mRole->DataObject->AddRecord2Set("QuestFlowNpcRecord", record);
    for (int visit = 0; visit < 3; ++visit) {
        mFlows->CheckSceneFlowNpcClear(kHere);
        mFlows->RecoverNpcDataFromServer();
        mFlows->RecoverNpcDataFromServer();
    }
    ASSERT_EQ(Cached(kThere), 1);
    const auto cached = QuestFlowNpcManager::mQuestFlowOtherSceneDic.Get(kThere)->Get(0);
    EXPECT_TRUE(cached->IsReach);
    EXPECT_EQ(cached->TargetPos, Vector3(3, 0, 4));
}

TEST_F(QuestEscortsTest, TheFollowNamesItsActivityAfterTheQuestRunAtATakeUpAndBeforeItWhenTakenUpAgain) {
    const auto criteria = MakeShared<GameRecord>(5);
    for (int col = 0; col < 5; ++col) criteria->SetColType(col, VarType::Int64);
    criteria->InsertRow(0);
    for (int col = 0; col < 5; ++col) criteria->SetValue(0, col, Var(VarType::Int64, int64_t{0}));
    criteria->SetValue(0, 0, Var(VarType::Int64, kWalk));
    criteria->SetValue(0, 4, Var(VarType::Int64, kQuest));
    mRole->DataObject->AddRecord2Set("QuestCriteriaRecord", criteria);
    const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance();
    const auto seen = MakeShared<List<ActionBehaviour>>();
    mEvents->AddEventListener(ClientEventDefine::ExcuteTaskEffect,
                              [seen, behaviour](const Any&) { seen->Add(behaviour->GetAction()); });
    behaviour->Reset();
    mFlows->CheckCreateFlowNpc(kWalk);
    ASSERT_FALSE(seen->IsEmpty());
    EXPECT_EQ((*seen)[0], ActionBehaviour::NONE);
    behaviour->Reset();
    seen->Clear();
    EXPECT_TRUE(mFlows->CheckRoleFlow(kWalk));
    EXPECT_THAT(*seen, ElementsAre(ActionBehaviour::NPC_FOLLOW));
    EXPECT_EQ(behaviour->GetAction(), ActionBehaviour::NPC_FOLLOW);
}

TEST_F(QuestEscortsTest, TheRemovalCheckDropsEscortsWhoseQuestIsNotInProgress) {
    Criteria(kWalk + 1, kThere, {kEscort});
    mFlows->CheckCreateFlowNpc(kWalk + 1);
    mFlows->CheckCreateFlowNpc(kWalk);
    const auto criteria = MakeShared<GameRecord>(5);
    for (int col = 0; col < 5; ++col) criteria->SetColType(col, VarType::Int64);
    for (const int64_t id : {kWalk, kWalk + 1}) {
        const int row = criteria->GetRowCount();
        criteria->InsertRow(row);
        for (int col = 0; col < 5; ++col) criteria->SetValue(row, col, Var(VarType::Int64, int64_t{0}));
        criteria->SetValue(row, 0, Var(VarType::Int64, id));
        criteria->SetValue(row, 4, Var(VarType::Int64, kQuest));
    }
    const auto quests = MakeShared<GameRecord>(2);
    quests->SetColType(0, VarType::Int64);
    quests->SetColType(1, VarType::Byte);
    mRole->DataObject->AddRecord2Set("QuestCriteriaRecord", criteria);
    mRole->DataObject->AddRecord2Set("QuestRecord", quests);
    // No quest row: the live escorts stay, the cached one goes.
    mFlows->CheckQuestFailOrRemove();
    EXPECT_EQ(Live().Count(), 2);
    EXPECT_EQ(Cached(kThere), 0);

    quests->InsertRow(0);
    quests->SetValue(0, 0, Var(VarType::Int64, kQuest));
    quests->SetValue(0, 1, Var(VarType::Byte, uint8_t{1}));
    mFlows->CheckQuestFailOrRemove();
    EXPECT_EQ(Live().Count(), 2) << "in progress";
    quests->SetValue(0, 1, Var(VarType::Byte, uint8_t{2}));
    mFlows->CheckQuestFailOrRemove();
    EXPECT_TRUE(Live().IsEmpty());
}

// A quest step's walk goes on through a break that the client names, an air wall that its route brushes, to its end:
// with no escort followed, the run of its quest goes on, and the tracker keeps the frame of the quest being run. The
// player's own break ends it.
TEST_F(QuestEscortsTest, ABreakThatTheClientNamesEndsNoQuestRunButTheEscortsFollow) {
    int runsOver = 0;
    mEvents->AddEventListener(ClientEventDefine::CloseExcuteTaskEffect, [&runsOver](const Any&) { ++runsOver; });
    ASSERT_FALSE(mRole->mIsFlowQuestNpc);
    mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath,
                           std::string("the air wall AirWall that the player's probe touches at (8.76, 4.41)"));
    EXPECT_EQ(runsOver, 0) << "the air wall's break put out the frame of a walk that goes on";
    mEvents->DispatchEvent(ClientEventDefine::BreakAutoPath);
    EXPECT_EQ(runsOver, 1) << "the player's own break left the run on";
}

}  // namespace
}  // namespace kage
