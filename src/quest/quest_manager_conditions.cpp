/*
 * Sorts the criteria in progress into a map from criterion type to places and gather targets, and
 * answers from it whether the player has reached a point and what there is to gather nearby.
 * GetQuestAllConditionInfo has to run first, since the reach and gather checks see only what it
 * stored. The ids already reported are kept outside the map, so a rebuild does not report a point
 * again while its step remains. Path conditions are evaluated here too, as formulas filled in with
 * guild building levels.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "config/world/quest_data.h"
#include "game_tools/game_tools.h"
#include "game_tools/n_bolan.h"
#include "net/model/role_prop_query_mgr.h"
#include "quest/quest_condition.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "social/guild_data_provider.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kGuildBuildKey = "#GuildBuildLevel";

Ref<IUnitObject> Role() { return Ref<IUnitObject>(LocalPlayer()); }

int CurrentScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneId : 0;
}

// The point on the ground under `pos`, as the reach checks keep it.
void ToGround(Vector3& pos) {
    // The point is changed in place, and without a nav mesh manager it keeps its own height.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) pos.y = nav->GetClosestHeightByFoot(pos);
}

}  // namespace

void QuestManager::CalculateCondition(const std::string& formula, bool& flag, int& target) {
    // EvaluateCondition gets the arithmetic as a function: an expression is put into shape by
    // FormatFormula and then computed by NBolan.
    flag = EvaluateCondition(
        formula, [](std::string_view expression) { return NBolan::Calucate(GameTools::FormatFormula(expression)); },
        target);
}

Shared<Map<std::string, int>> QuestManager::GetGuildConditionParam() {
    auto params = MakeShared<Map<std::string, int>>();
    for (const Shared<GuildBuildDataInfo>& build : GuildDataProvider::GetGuildBuildDataList()) {
        // A building of type 3 at level 5 becomes the key "#GuildBuildLevel3" with the value 5,
        // ready to be replaced in a formula.
        if (build) params->Set(fmt::format("{}{}", kGuildBuildKey, build->type), build->level);
    }
    return params;
}

// The condition is a list of "formula,tip" entries parted by colons, and all of them must hold.
// With "A,t1:B,t2" and only B false, the tip for t2 is shown and the answer is false. An empty
// condition passes even without a role, while any other needs one.
bool QuestManager::MatchFindPathConditions(const Shared<QuestCriteriaItem>& criteria) {
    if (!criteria) return false;
    if (criteria->FindPathCondition.empty()) return true;
    const Ref<IUnitObject> role = Role();
    if (!role || !role->DataObject) return false;
    for (const std::string& entry : Split(criteria->FindPathCondition, ':')) {
        const List<std::string> parts = Split(entry, ',');
        // The tables rely on an entry of another shape letting the whole check pass.
        if (parts.Count() != 2) return true;
        // The parameters are read anew for every entry.
        const std::string formula = ReplaceParameters(parts[0], *GetGuildConditionParam());
        bool flag = false;
        int target = 0;
        CalculateCondition(formula, flag, target);
        if (!flag) {
            ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip,
                                                          TextData::GetSystemByLua(parts[1]));
            return false;
        }
    }
    return true;
}

void QuestManager::GetQuestAllConditionInfo(const List<Shared<QuestDataItem>>&,
                                            const List<Shared<SubQuestDataItem>>& subs) {
    // An empty list returns before the map is cleared, so the old entries stay. A caller that
    // wants them gone has to clear the map itself, as QuestCriteriaDeleteEvent does.
    if (subs.IsEmpty()) return;
    mQuestConditionList.Clear();
    // The map is already empty at this point, so without a role all the reported ids are dropped
    // too.
    if (!Role()) return ForgetReportsGone();
    for (const Shared<SubQuestDataItem>& sub : subs) {
        if (!sub || sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
        const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
        const Shared<QuestItem> quest = QuestData::GetQuestItem(sub->subTaskSuperID);
        if (!criteria || !quest) continue;
        auto info = MakeShared<QuestPosInfo>();
        info->sub_type = criteria->CriteriaType;
        info->needGroup = quest->NeedGroup;
        info->sub_id = criteria->ID;
        switch (criteria->CriteriaType) {
            case QUEST_CRITERIA_TYPE_POS:
            case QUEST_CRITERIA_TYPE_PROGRESS:
                info->pos = criteria->Position;
                info->scene_id = criteria->SceneID;
                info->radius = criteria->Radius;
                break;
            case QUEST_CRITERIA_TYPE_GATHER:
                info->npc = criteria->TargetNpc;
                break;
            default:
                // This goes on to the next record of the loop, so types without a place or a
                // gather target do not enter the map.
                continue;
        }
        Shared<List<Shared<QuestPosInfo>>> list = mQuestConditionList.Get(info->sub_type);
        if (!list) {
            list = MakeShared<List<Shared<QuestPosInfo>>>();
            mQuestConditionList.Set(info->sub_type, list);
        }
        list->Add(info);
    }
    ForgetReportsGone();
}

void QuestManager::ForgetReportsGone() {
    if (mReachReported.IsEmpty()) return;
    const Shared<List<Shared<QuestPosInfo>>> points = mQuestConditionList.Get(QUEST_CRITERIA_TYPE_POS);
    // With 7 and 9 reported and only point 9 left in the map, 7 is forgotten and could be reported
    // again if its step came back.
    mReachReported.RemoveIf([&points](int64_t id) {
        return !points ||
               points->FindIndex([id](const Shared<QuestPosInfo>& point) { return point->sub_id == id; }) < 0;
    });
}

// Callers get an empty list instead of null for a type without entries. That list is not put in
// the map, so adding to it changes nothing there.
Shared<List<Shared<QuestPosInfo>>> QuestManager::GetTypeCondition(int type) {
    const Shared<List<Shared<QuestPosInfo>>> list = mQuestConditionList.Get(type);
    return list ? list : MakeShared<List<Shared<QuestPosInfo>>>();
}

void QuestManager::UpdateReachPosTask() {
    if (mQuestConditionList.IsEmpty()) return;
    const Ref<IUnitObject> role = Role();
    if (!role) return;
    const Shared<List<Shared<QuestPosInfo>>> points = mQuestConditionList.Get(QUEST_CRITERIA_TYPE_POS);
    if (!points) return;
    const int scene = CurrentScene();
    // The loop runs over a copy of the list, so a change to the map's own list during a report
    // does not disturb it. The points themselves are shared, so the ground height set below stays
    // with them.
    mReachWalk = *points;
    for (const Shared<QuestPosInfo>& point : mReachWalk) {
        ToGround(point->pos);
        const float distance = Vector3::Distance(point->pos, role->Position());
        // Without the needed group a point is neither reported nor forgotten, so an earlier report
        // still counts.
        if (point->needGroup && RolePropQueryMgr::GroupID() < 1) continue;
        const float reach = point->radius > 0 ? point->radius : kDefaultReach;
        // The edge belongs to the area: with radius 5, a distance of 5 has arrived and 5.1 has
        // not. Being outside forgets the report, so coming back sends it again.
        if (!GameTools::IsSameScene(point->scene_id, scene) || distance > reach) {
            mReachReported.Remove(point->sub_id);
            continue;
        }
        // Once per arrival: the server finishes the step on the first report and refuses the rest.
        if (mReachReported.AddUnique(point->sub_id)) QuestDataProvider::SendUpdateQuest(point->sub_id);
    }
    mReachWalk.Clear();
}

// The two results tell the cases apart: a unit with its row is a gather target, a row alone is a
// progress area, and two nulls mean nothing within reach.
void QuestManager::GetGatherUnit(Ref<IUnitObject>& unit, Shared<QuestCriteriaItem>& criteria) {
    unit = nullptr;
    criteria = nullptr;
    const Shared<List<Shared<QuestPosInfo>>> areas = mQuestConditionList.Get(QUEST_CRITERIA_TYPE_PROGRESS);
    const Shared<List<Shared<QuestPosInfo>>> gathers = mQuestConditionList.Get(QUEST_CRITERIA_TYPE_GATHER);
    if ((!areas || areas->IsEmpty()) && (!gathers || gathers->IsEmpty())) return;
    const Ref<IUnitObject> role = Role();
    if (!role) return;
    float best = -1;
    // The value -1 stands for nothing found yet, so the first candidate wins. After that only a
    // smaller distance does: a gather target at 3 is kept against an area at 3 but gives way to
    // one at 2.
    const auto nearer = [&best](float distance) { return best < 0 || distance < best; };
    if (gathers) {
        for (const Shared<QuestPosInfo>& gather : List<Shared<QuestPosInfo>>(*gathers)) {
            const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(gather->sub_id);
            if (!row) continue;
            const Ref<IUnitObject> found = UnitObjectManager::Instance()->FindNearestUnitObjectByConfigId(gather->npc);
            if (!found || !found->SelfVisible) continue;
            const float distance = Vector3::Distance(found->Position(), role->Position());
            if (!nearer(distance)) continue;
            unit = found;
            criteria = row;
            best = distance;
        }
    }
    if (areas) {
        const int scene = CurrentScene();
        for (const Shared<QuestPosInfo>& area : List<Shared<QuestPosInfo>>(*areas)) {
            if (!GameTools::IsSameScene(area->scene_id, scene)) continue;
            ToGround(area->pos);
            const float distance = Vector3::Distance(area->pos, role->Position());
            // An area counts only strictly inside its radius and has no default reach, so a radius
            // of 0 matches nowhere.
            if (!nearer(distance) || distance >= area->radius) continue;
            unit = nullptr;
            criteria = QuestCriteriaData::GetQuestCriteriaItem(area->sub_id);
            best = distance;
        }
    }
    // The limit is applied to the nearest candidate, areas included: one whose centre lies beyond
    // kGatherReach is dropped even if the player stands inside its radius.
    if (best > kGatherReach) {
        unit = nullptr;
        criteria = nullptr;
    }
}

}  // namespace kage
