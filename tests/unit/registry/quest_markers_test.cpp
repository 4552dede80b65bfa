// One marker per NPC: the heaviest wins, ties go to the later one, removals take whatever is there, and the map hears
// of changes only through the batched refresh.
#include "config/world/quest_data.h"
#include "unit/registry/registry_fixture.h"
#include "unit/registry/task_npc_manager.h"

namespace kage {
namespace {

class QuestMarkerTest : public RegistryTest {
protected:
    QuestMarkerTest() {
        Flag(1, 0, "accept", 5);
        Flag(2, 0, "branch", 3);
        Flag(3, 0, "other", 5);
        Flag(0, 1, "doing", 4);
    }
    ~QuestMarkerTest() override {
        QuestData::mQuestShowFlagList.Clear();
        QuestData::mDefaultShowFlagList.Clear();
        TaskNpcManager::mTaskNpcDic.Clear();
    }
    static void Flag(int type, int state, std::string icon, int weight) {
        auto row = MakeShared<QuestShowFlagInfo>();
        row->QuestType = type;
        row->QuestState = state;
        row->FlagIcon = std::move(icon);
        row->Weight = weight;
        (type == 0 ? QuestData::mDefaultShowFlagList : QuestData::mQuestShowFlagList).Add(row);
    }
    Ref<TaskNpcManager> mMarkers = mLaunch->AddComponent<TaskNpcManager>();
};

TEST_F(QuestMarkerTest, TheHeaviestMarkerWinsAndTiesGoToTheLaterOne) {
    for (const bool heavyFirst : {true, false}) {
        TaskNpcManager::mTaskNpcDic.Clear();
        mMarkers->AddNpc(7, heavyFirst ? 1 : 2, 0, 1, {});
        mMarkers->AddNpc(7, heavyFirst ? 2 : 1, 0, 1, {});
        EXPECT_EQ(TaskNpcManager::GetTaskFlag(7), "accept") << heavyFirst;
    }
    mMarkers->AddNpc(7, 3, 0, 1, {});
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(7), "other");
    // A type without its own row takes the default row of its state.
    mMarkers->AddNpc(8, 9, 1, 2, {1, 2, 3});
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(8), "doing");
    EXPECT_EQ(TaskNpcManager::mTaskNpcDic.Get(8)->pos, Vector3(1, 2, 3));
    // A removal takes the marker away whatever added it; the lighter one does not come back.
    mMarkers->RemoveNpc(7);
    EXPECT_EQ(TaskNpcManager::GetTaskFlag(7), "");
    EXPECT_EQ(TaskNpcManager::GetSceneMapNpcIcon(2).Count(), 1);
    EXPECT_TRUE(TaskNpcManager::GetSceneMapNpcIcon(1).IsEmpty());
}

TEST_F(QuestMarkerTest, OnlyRealChangesMarkTheManagerDirty) {
    mMarkers->AddNpc(0, 1, 0, 1, {});
    mMarkers->AddNpc(9, 1, 7, 1, {});
    mMarkers->RemoveNpc(9);
    EXPECT_FALSE(mMarkers->NeedToUpdate());
    EXPECT_TRUE(TaskNpcManager::mTaskNpcDic.IsEmpty());
    // A marker that loses to a heavier one still asks for a refresh.
    mMarkers->AddNpc(7, 1, 0, 1, {});
    mMarkers->SetNeedToUpdate(false);
    mMarkers->AddNpc(7, 2, 0, 1, {});
    EXPECT_TRUE(mMarkers->NeedToUpdate());
}

TEST_F(QuestMarkerTest, TheRefreshWaitsForAReadySceneAndATenthFrame) {
    const Shared<List<Any>> refreshed = RecordEvents(ClientEventDefine::UpdateMapTaskNpcIcon);
    mMarkers->AddNpc(7, 1, 0, 1, {});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        mMarkers->OnUpdate();
    }
    EXPECT_TRUE(refreshed->IsEmpty());
    EXPECT_TRUE(mMarkers->NeedToUpdate());
}

}  // namespace
}  // namespace kage
