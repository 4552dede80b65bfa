// A player with many quests in progress and escorts on their way, for the measures of the quest driver's and the
// quest-flow manager's frames. Each quest has a reach-position step far from the player, whose point the driver
// measures every twentieth frame; each escort walks towards a point far ahead (its steps are the mover's business),
// the player beside the one it follows, and the flow manager checks them every tenth frame.
#pragma once

#include "common/game_define.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "net/model/game_record.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "support/game/model_shelf.h"
#include "support/game/recording_sender.h"
#include "unit/move/find_path_manager.h"
#include "unit/move/move_component.h"
#include "unit/registry/model_fixture.h"
#include "unit/registry/task_npc_manager.h"

namespace kage {

// Sets up one scene with a player, his quest records and walking escorts, then lets a test advance
// it frame by frame. The constructor fills the static tables and the player's records first, then
// has the driver build its condition lists from them and the flow manager create the escorts.
// Frame() must come before Managers() in each frame, so that the managers see the new time and
// unit state. The tables are static, and the destructor empties them for the next test.
inline constexpr int kQuestWorldScene = 7;
inline constexpr int64_t kQuestWorldFirstQuest = 1000;
inline constexpr int64_t kQuestWorldFirstPlace = 100000;
// Places and walks share the criteria table, so their id blocks must not meet: there is room for
// 100000 quests before a place would take a walk's id.
inline constexpr int64_t kQuestWorldFirstWalk = 200000;
inline constexpr int64_t kQuestWorldFirstEscort = 50000;

class QuestWorld : public ModelTest<ModelShelf> {
public:
    QuestWorld(int quests, int escorts) : mItems(quests + escorts) {
        ArriveOwn();
        mRole = mUnits->mRoleObject;
        // The player starts at the origin, about 500 away from every place, so no step is reached
        // until a test moves him.
        mRole->SetPosition({});
        mRole->IsRole = true;
        auto info = MakeShared<GameDefine::SceneInfo>();
        info->mId = kQuestWorldScene;
        info->mMainID = kQuestWorldScene;
        info->SceneType = 1;
        GameData::mSceneInfoDic.Set(kQuestWorldScene, info);
        // The steps below carry the same scene id, which makes them steps of the scene the player
        // is in.
        mScenes->SceneId = kQuestWorldScene;
        GameData::mGameDataDic.Set("FlowNeedPlayerDistance", "50");
        GameData::mGameDataDic.Set("AutoQuestGuideMaxLevel", "100");
        GameData::mGameDataDic.Set("AutoQuestGuideTime", "1000");
        if (!mRole->MoveComponent) {
            const Ref<MoveComponent> mover = mRole->Object()->AddComponent<MoveComponent>();
            // The owner is set before Initialize() so that it is available there.
            mover->UnitObject = mRole;
            mover->Initialize();
            mRole->MoveComponent = mover;
        }
        GameSceneObj& own = *mClient->GetCurrentScene()->GetSceneObj(kOwn);
        // The column types here and in the next record must match, in order and number, the cells
        // that Row() writes below.
        GameRecord& held = Record(own, "QuestRecord",
                                  {VarType::Int64, VarType::Byte, VarType::Byte, VarType::Int64, VarType::Int64,
                                   VarType::Int64, VarType::Int, VarType::Float, VarType::Float, VarType::Float});
        GameRecord& steps = Record(own, "QuestCriteriaRecord",
                                   {VarType::Int64, VarType::Byte, VarType::Word, VarType::Word, VarType::Int64,
                                    VarType::Int, VarType::String});
        for (int n = 0; n < quests; ++n) {
            // The two records refer to each other: quest row n holds its place id in column 3, and
            // step row n holds its quest id in column 4. For n = 2 that is quest 1002 and place
            // 100002 at (500, 0, 2).
            const int64_t quest = kQuestWorldFirstQuest + n, place = kQuestWorldFirstPlace + n;
            auto row = MakeShared<QuestItem>();
            row->ID = quest;
            row->Type = QUEST_MAIN;
            QuestData::mQuestDic.Set(quest, row);
            auto step = MakeShared<QuestCriteriaItem>();
            step->ID = place;
            step->CriteriaType = QUEST_CRITERIA_TYPE_POS;
            step->SceneID = kQuestWorldScene;
            step->Position = Vector3(500, 0, static_cast<float>(n));
            // Places lie 1 apart along z with a radius of 2, so with several quests their areas
            // overlap and one position can be within more than one.
            step->Radius = 2;
            QuestCriteriaData::mQuestCriteriaDic.Set(place, step);
            Row(held, n,
                {Var(VarType::Int64, quest), Var(VarType::Byte, uint8_t{1}), Var(VarType::Byte, uint8_t{0}),
                 Var(VarType::Int64, place), Var(VarType::Int64, int64_t{0}), Var(VarType::Int64, int64_t{0}),
                 Var(VarType::Int, 0), Var(VarType::Float, 0.0f), Var(VarType::Float, 0.0f),
                 Var(VarType::Float, 0.0f)});
            Row(steps, n,
                {Var(VarType::Int64, place), Var(VarType::Byte, uint8_t{1}), Var(VarType::Word, int16_t{0}),
                 Var(VarType::Word, int16_t{1}), Var(VarType::Int64, quest), Var(VarType::Int, 0),
                 Var(VarType::String, std::string())});
        }
        RowList<QuestDataItem> list;
        RowList<SubQuestDataItem> subs;
        // Reads the quests and steps back from the player's records, so it has to follow the loop
        // that fills them. The driver then builds from both lists the conditions that Points()
        // counts.
        QuestData::GetServerData(list, subs);
        mDriver->GetQuestAllConditionInfo(list, subs);
        for (int n = 0; n < escorts; ++n) {
            const int64_t walk = kQuestWorldFirstWalk + n, npc = kQuestWorldFirstEscort + n;
            auto row = MakeShared<NpcItem>();
            row->ID = npc;
            row->ScaleMode = 100;
            NpcData::mNpcDic.Set(npc, row);
            auto step = MakeShared<QuestCriteriaItem>();
            step->ID = walk;
            step->SceneID = kQuestWorldScene;
            // Escorts start in rows of five, 2 apart. Number 7 gets x = 7 % 5 * 2 = 4 and z = 7 /
            // 5 * 2 = 2.
            const std::string x = std::to_string(n % 5 * 2), z = std::to_string(n / 5 * 2);
            step->FlowNpcStr = std::to_string(npc);
            // The format is scene, colon, then x,y,z. Escort 7 is born at "7:4,0,2" and walks to
            // "7:4,0,900", straight ahead along z.
            step->FlowNpcBornPosStr = std::to_string(kQuestWorldScene) + ":" + x + ",0," + z;
            step->FlowNpcTargetPosStr = std::to_string(kQuestWorldScene) + ":" + x + ",0,900";
            step->FlowDestoryNpcStr = std::to_string(npc);
            QuestCriteriaData::mQuestCriteriaDic.Set(walk, step);
            // Only the id is passed, so the criterion and NPC rows must already be in their
            // tables.
            mFlows->CheckCreateFlowNpc(walk);
        }
        // Each escort is on its way, and the player walks beside the one it follows; their steps along the route are
        // the movers' business.
        for (const Shared<QuestFlowCacheNpc>& entry : QuestFlowNpcManager::mQuestFlowNpcList)
            if (entry->FlowNpcObject) entry->FlowNpcObject->SetIsFindingPath(true);
        // Without escorts there is nobody to follow and the player stays at the origin.
        if (mRole->mFlowQuestNpc) {
            const Vector3 escort = mRole->mFlowQuestNpc->Position();
            // The route runs along +z, so a point 900 further on gives its direction, and the last
            // argument lies 1 to the side of the escort.
            mRole->SetPosition(EscortSideSpot(escort, escort + Vector3(0, 0, 900), escort + Vector3(1, 0, 0)));
        }
        // Drops whatever was sent during setup, so a test's first check sees only its own
        // messages.
        mSent->TakeCustoms();
    }
    ~QuestWorld() override {
        QuestFlowNpcManager::mQuestFlowNpcList.Clear();
        QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        QuestData::mQuestDic.Clear();
        NpcData::mNpcDic.Clear();
        GameData::mSceneInfoDic.Clear();
        GameData::mGameDataDic.Clear();
    }
    // The two managers' share of a frame.
    void Managers() {
        // Kept apart from Frame() so that a test can measure the two managers alone, as the
        // allocation count does.
        mDriver->OnUpdate();
        mFlows->OnUpdate();
    }
    // The frame's work before the managers': the clock and the units.
    void Frame() {
        // The clock moves before the units update, so they work with this frame's time.
        Step();
        mUnits->OnUpdate();
    }
    int Escorts() const { return QuestFlowNpcManager::mQuestFlowNpcList.Count(); }
    size_t Points() const {
        // There may be no list for this type at all, for instance once the last such step is gone.
        // That counts as zero.
        const auto points = mDriver->mQuestConditionList.Get(QUEST_CRITERIA_TYPE_POS);
        return points ? static_cast<size_t>(points->Count()) : 0;
    }

protected:
    // Cells go in column order.
    static void Row(GameRecord& record, int row, std::initializer_list<Var> cells) {
        // The row must exist before its cells can be set. Callers add rows from 0 upwards without
        // gaps.
        record.InsertRow(row);
        int column = 0;
        for (const Var& cell : cells) record.SetValue(row, column++, cell);
    }
    static GameRecord& Record(GameSceneObj& own, std::string_view name, std::initializer_list<int> columns) {
        auto record = MakeShared<GameRecord>(static_cast<int>(columns.size()));
        int column = 0;
        for (const int type : columns) record->SetColType(column++, type);
        own.AddRecord2Set(name, record);
        // The record is fetched again by name, so the reference returned is to the one the scene
        // object holds and outlives the local pointer.
        return *own.GetGameRecordByName(name);
    }

    const int mItems;
    Ref<RoleObject> mRole;
    // Members are initialised in this order, so the recording sender is in place before any of the
    // managers below is added.
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    Ref<FindPathManager> mPaths = mLaunch->AddComponent<FindPathManager>();
    Ref<TaskNpcManager> mMarkers = mLaunch->AddComponent<TaskNpcManager>();
    Ref<QuestManager> mDriver = mLaunch->AddComponent<QuestManager>();
    Ref<QuestFlowNpcManager> mFlows = mLaunch->AddComponent<QuestFlowNpcManager>();
};

}  // namespace kage
