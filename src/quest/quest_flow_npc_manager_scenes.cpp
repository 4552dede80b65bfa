#include "common/game_define.h"
#include "config/core/game_data.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "quest/quest_flow_npc_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr std::string_view kFlowRecord = "QuestFlowNpcRecord";
constexpr std::string_view kQuestRecord = "QuestRecord";
constexpr std::string_view kCriteriaRecord = "QuestCriteriaRecord";
constexpr int kCriteriaIdCol = 0;
constexpr int kCriteriaQuestCol = 4;
constexpr int kQuestIdCol = 0;
constexpr int kQuestStateCol = 1;
constexpr uint8_t kQuestDoing = 1;

int CurrentScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneId : 0;
}

bool Usable(const Ref<IUnitObject>& unit) { return unit && !unit->IsDestroyed; }

// The modes in which the player may keep following an escort across a scene change.
bool KeepsFollow(int mode) {
    return mode == static_cast<int>(SceneMode::NormalScene) || mode == static_cast<int>(SceneMode::SouthBaseArea) ||
           mode == static_cast<int>(SceneMode::NorthBaseArea);
}

// The quest row of a criterion's parent quest: -1 when the criterion has no row, -2 when its quest has none.
int QuestRowOf(const GameSceneObj& player, int64_t criteriaID) {
    const int criteriaRow = player.FindRecordRow(kCriteriaRecord, kCriteriaIdCol, Var(VarType::Int64, criteriaID));
    if (criteriaRow < 0) return -1;
    const int64_t quest = player.QueryRecordInt64(kCriteriaRecord, criteriaRow, kCriteriaQuestCol);
    const int questRow = player.FindRecordRow(kQuestRecord, kQuestIdCol, Var(VarType::Int64, quest));
    return questRow < 0 ? -2 : questRow;
}

}  // namespace

void QuestFlowNpcManager::SwitchScene(const Any& sceneMode) {
    const int mode = sceneMode.IsInteger() ? sceneMode.As<int>() : 0;
    if (!KeepsFollow(mode)) EndFollow("the player enters a scene of another kind");
    CheckSceneFlowNpcAdd(CurrentScene());
    if (!LocalPlayer()) return;
    if (mFlowData.isFlow) CheckRoleFlow(mFlowData.criteriaID);
    mFlowData.isFlow = false;
}

void QuestFlowNpcManager::OnReconnect(const Any&) {
    CheckSceneFlowNpcAdd(CurrentScene());
    if (LocalPlayer() && mFlowData.isFlow) CheckRoleFlow(mFlowData.criteriaID);
}

void QuestFlowNpcManager::CheckSceneFlowNpcAdd(int sceneId) {
    const Shared<GameDefine::SceneInfo> scene = GameData::GetSceneInfo(sceneId);
    if (!scene) return;
    const int mainId = scene->mMainID;
    const Shared<List<Shared<QuestFlowCachePos>>> list = mQuestFlowOtherSceneDic.Get(mainId);
    if (!list) return;
    for (int i = list->Count() - 1; i >= 0; --i) {
        if (i >= list->Count()) continue;
        const Shared<QuestFlowCachePos> entry = (*list)[i];
        Vector3 point = entry->Pos;
        point.y = GameTools::GetHeight(point);
        const Ref<IUnitObject> unit = SpawnFlowNpc(entry->NpcID, 0, point);
        if (!unit) return;
        unit->FlowIsReach = entry->IsReach;
        AddFlowNpcUnit(sceneId, unit, {}, entry->TargetPos, entry->CriteriaID);
        RemoveFlowNpcCache(mainId, entry);
    }
}

void QuestFlowNpcManager::CheckSceneFlowNpcClear(int) {
    mRecovered = false;
    // Every unit goes with the scene change, a reconnect into the same scene included, so every escort is cached
    // under the scene it stands in and comes back when that scene is set up.
    for (int i = mQuestFlowNpcList.Count() - 1; i >= 0; --i) {
        if (i >= mQuestFlowNpcList.Count()) continue;
        const Shared<QuestFlowCacheNpc> entry = mQuestFlowNpcList[i];
        const Ref<IUnitObject> unit = entry->FlowNpcObject;
        if (!Usable(unit)) continue;
        // One whose step is over goes now, her end reported: cached, she would come back as a reached escort with
        // nothing left to end her, and stand at her door for the rest of the quest.
        if (entry->AwaitsRecord) {
            TimerDestroyNpc({entry});
            continue;
        }
        const int64_t npc = unit->ConfigId();
        const Vector3 position = unit->Position();
        const bool reached = unit->FlowIsReach;
        if (!RemoveFlowNpcUnit(entry)) continue;
        AddFlowNpcCache(entry->SceneID, npc, position, entry->TargetPos, entry->CriteriaID, reached);
    }
}

void QuestFlowNpcManager::RecoverNpcDataFromServer() {
    if (mRecovered) return;
    mRecovered = true;
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject || !role->DataObject->FindRecord(kFlowRecord)) return;
    const GameSceneObj& data = *role->DataObject;
    const int rows = data.GetRecordRows(kFlowRecord);
    for (int row = 0; row < rows; ++row) {
        const int64_t criteria = data.QueryRecordInt64(kFlowRecord, row, QUEST_FLOWNPC_COL_CRITERIA);
        const int64_t npc = data.QueryRecordInt64(kFlowRecord, row, QUEST_FLOWNPC_COL_NPCID);
        // A row whose escort is already here would spawn it twice.
        if (HasEscort(criteria, npc)) continue;
        const Vector3 stop(data.QueryRecordFloat(kFlowRecord, row, QUEST_FLOWNPC_COL_X),
                           data.QueryRecordFloat(kFlowRecord, row, QUEST_FLOWNPC_COL_Y),
                           data.QueryRecordFloat(kFlowRecord, row, QUEST_FLOWNPC_COL_Z));
        AddFlowNpcCache(data.QueryRecordInt(kFlowRecord, row, QUEST_FLOWNPC_COL_SCENEID), npc, stop, stop, criteria,
                        true);
    }
}

void QuestFlowNpcManager::CheckQuestFailOrRemove() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject) return;
    const GameSceneObj& data = *role->DataObject;
    if (!data.FindRecord(kCriteriaRecord) || !data.FindRecord(kQuestRecord)) return;
    const auto inProgress = [&](int questRow) {
        return data.QueryRecordByte(kQuestRecord, questRow, kQuestStateCol) == kQuestDoing;
    };
    // The follow of an escort that goes here goes with her: it would walk the player on to where she stood.
    bool followedGoes = false;
    for (int i = mQuestFlowNpcList.Count() - 1; i >= 0; --i) {
        if (i >= mQuestFlowNpcList.Count()) continue;
        const Shared<QuestFlowCacheNpc> entry = mQuestFlowNpcList[i];
        // One whose step is over goes as it would have gone, its end reported.
        if (entry->AwaitsRecord) {
            if (!EscortStepInProgress(entry->CriteriaID)) DestroyAtOnce(entry);
            continue;
        }
        const int questRow = QuestRowOf(data, entry->CriteriaID);
        // A live escort whose quest row is missing stays: the quest may be on its way in.
        if (questRow == -1 || (questRow >= 0 && !inProgress(questRow))) {
            followedGoes = followedGoes || entry->CriteriaID == mFlowData.criteriaID;
            RemoveFlowNpcUnit(entry);
        }
    }
    for (const Shared<List<Shared<QuestFlowCachePos>>>& list : mQuestFlowOtherSceneDic.Values()) {
        for (int i = list->Count() - 1; i >= 0; --i) {
            const int64_t criteria = (*list)[i]->CriteriaID;
            const int questRow = QuestRowOf(data, criteria);
            if (questRow >= 0 && inProgress(questRow)) continue;
            followedGoes = followedGoes || criteria == mFlowData.criteriaID;
            list->RemoveAt(i);
        }
    }
    if (followedGoes && role->mIsFlowQuestNpc) EndFollow("its quest is no longer under way");
}

}  // namespace kage
