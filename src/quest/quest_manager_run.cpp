/*
 * Runs a quest for the player. ExcutTask first checks that the player is free to go, offers to
 * leave a scene that the quest does not belong to, and then builds one path request that the
 * criteria in progress refine. The finished request is walked in the current scene, stored ahead
 * of a transfer to another scene, or passed straight to OnQuestFindPathOver when it names no
 * scene. The local Next value is how a criterion tells the loop to walk, to stop the run or to try
 * the next one.
 */
#include <optional>

#include "base/log.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/transport/game_command.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_func_checker.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// A quest walk, and the follow of a quest-flow NPC.
constexpr int kQuestWalk = 1;
constexpr int kFlowFollow = 3;
// This is a task state, while the 3 above is a walk type: one is compared with taskState and the
// other goes into the type of the request.
constexpr int kStateFailed = 3;
constexpr int kStateLeading = 5;
// Within this of a kill point with auto-battle on, a run changes nothing.
constexpr float kAtKillPoint = 1.0f;
// The box that offers to leave the instance.
constexpr int kConfirmBox = 2;

// What a walk through the criteria decides.
enum class Next { Walk, End, Continue };

struct LeaveRequest {
    SceneMode mode;
    int message;
    int argument;
};

// Each mode stands here once, so the order of the rows does not matter to the search in
// on_ok_btn_func.
constexpr LeaveRequest kLeaveRequests[] = {
    {SceneMode::ChapterScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_CHAPTER, 6},
    {SceneMode::MultiScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_MULTISCENE, 2},
    {SceneMode::LoveScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_MULTISCENE, 2},
    {SceneMode::MarryScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_MULTISCENE, 2},
    {SceneMode::TreasureScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_MULTISCENE, 2},
    {SceneMode::PartnerBattleScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_MULTISCENE, 2},
    {SceneMode::TowerScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_TOWERSCENE, 2},
    {SceneMode::AdventureGroupScene, CustomHeader::MSG_CLIENT_CUSTOMMSG_TEAM, 3},
    {SceneMode::SmallBattReal, CustomHeader::CLIENT_CUSTOMMSG_SMALL_FIGHT, 1},
};

void Raise(uint16_t event, const Any& argument = {}) { ClientEventManager::Instance()->DispatchEvent(event, argument); }

void Tip(const std::string& text) { Raise(ClientEventDefine::TipsPanel_ShowTip, text); }

SceneMode Mode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

// Without a scene manager the answer is 0, which ExcutTask also uses for a request that names no
// scene.
int CurrentScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneId : 0;
}

bool IsOneOf(SceneMode mode, std::initializer_list<SceneMode> modes) {
    for (const SceneMode one : modes) {
        if (mode == one) return true;
    }
    return false;
}

void OpenPanel(std::string_view name) {
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(name, true);
}

bool PanelLoaded(std::string_view name) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    return gui && gui->HasView(name);
}

void StopWalk() {
    if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
}

// Where the escorts of a flow criterion are met while none of them is on this client (before her step's row has made
// her, or once she is gone): her born point in the current scene, else the first one. The arrival there makes her. A
// row that names its own target point is walked to that point instead, and one without escorts has no such place.
std::optional<QuestFlowScenePos> EscortMeetingPoint(const QuestCriteriaItem& criteria) {
    if (!criteria.TargetNpcPosStr.empty()) return std::nullopt;
    const List<QuestFlowScenePos> born = criteria.FlowNpcBornPos();
    // With born points in scenes 10 and 20, a player in 20 gets the second, and a player in 30
    // gets the first and has to change scene.
    for (const QuestFlowScenePos& point : born) {
        if (GameTools::IsSameScene(point.SceneID, CurrentScene())) return point;
    }
    if (born.IsEmpty()) return std::nullopt;
    return born[0];
}

}  // namespace

// The order of the checks matters. A return before the first closing event leaves the present run
// and its effect alone. After it the server has been told of the new run, so a check that should
// refuse a run without a trace belongs above it.
void QuestManager::ExcutTask(Shared<QuestDataItem> data) {
    if (!data) return;
    const Shared<QuestItem> quest = QuestData::GetQuestItem(data->taskId);
    if (!quest) {
        Log::Warning("ExcutTask: quest {} is not in the table", data->taskId);
        return;
    }
    // This needs neither a walk nor an NPC, so it comes before the role checks and works while the
    // player carries something or sits.
    if (quest->LibertySubmit && data->taskState == QuestDataItem::kCanSubmit) {
        QuestDataProvider::SendLibertySubmit(data->taskId);
        return;
    }
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> role = units ? Ref<IUnitObject>(units->mRoleObject) : Ref<IUnitObject>();
    if (!role || !role->DataObject || role->isCarryState() || role->mSitDownState) return;
    if (PanelLoaded("StoryPlotPanel") || PanelLoaded("VideoPlayerPanel")) return;
    if (RolePropQueryMgr::BrisolaTrialGroupID() >= 1) {
        Tip(TextData::GetText("UI_Trial_07"));
        return;
    }
    // The old effect is closed before the new one is raised. The closing event names no quest, so
    // in the other order it would reach the effect just raised for this one.
    Raise(ClientEventDefine::CloseExcuteTaskEffect);
    QuestDataProvider::SendAutoQuest(data->taskId);
    // A failed quest gets no effect, since further down it is only removed and not walked.
    if (data->taskState != kStateFailed) Raise(ClientEventDefine::ExcuteTaskEffect, data->taskId);
    if (const Ref<GUIManager> gui = GUIManager::Instance()) {
        for (const std::string_view shop : {"ShopPanel", "ShopNewPanel", "StorePanel"}) gui->DestroyView(shop);
    }
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_BUFF, 0);

    const SceneMode mode = Mode();
    // The box only offers to leave. The callers return after opening it, and its handler sends the
    // leave message without starting the quest again.
    const auto confirmLeave = [this](std::string_view key) {
        IView::SetUIData("MessageBoxPanel", Any::Of(ClientConstDefine::MessageBoxPanelData(
                                                kConfirmBox, TextData::GetText(key), "", {},
                                                {this, &QuestManager::on_ok_btn_func}, nullptr)));
        OpenPanel("MessageBoxPanel");
    };
    // Either sign is enough, the scene or the role's property, and then only quests of type
    // QUEST_LOVE go on.
    if ((mode == SceneMode::LoveScene || role->DataObject->QueryPropInt("ForeverLoveDoing") == 1) &&
        quest->Type != QUEST_LOVE) {
        confirmLeave("UI_QYTask_17");
        return;
    }
    if (IsOneOf(mode, {SceneMode::ChapterScene, SceneMode::CloneScene}) && quest->Type != QUEST_CLONETYPE) {
        confirmLeave("Fuben_27");
        return;
    }
    // An acceptable quest, and one without criteria, has no first criterion to test.
    if (!data->SubQuestList.IsEmpty() && data->SubQuestList[0]) {
        const Shared<QuestCriteriaItem> first =
            QuestCriteriaData::GetQuestCriteriaItem(data->SubQuestList[0]->subTaskId);
        // Only the first criterion is tested, whatever its state. The run ends here in any case,
        // and the tip depends on type and scene: in TowerScene a QUEST_CLONETYPE quest shows it
        // and another type ends without a word, while in AdventureGroupScene both show it.
        if (first && first->NotFindPath) {
            const bool instance = IsOneOf(mode, {SceneMode::ChapterScene, SceneMode::CloneScene, SceneMode::MultiScene,
                                                 SceneMode::TowerScene, SceneMode::AdventureGroupScene});
            if ((quest->Type == QUEST_CLONETYPE && instance) ||
                (quest->Type != QUEST_CLONETYPE && mode == SceneMode::AdventureGroupScene))
                Tip(TextData::GetSystemText("sys_autofight_01"));
            Raise(ClientEventDefine::CloseExcuteTaskEffect);
            return;
        }
    }

    bool knownPoint = false;
    int64_t npcId = 0;
    std::optional<Vector3> pos;
    bool found = false;
    QuestDataProvider::GetNpcUnitPos(data, knownPoint, npcId, pos, found);
    // A value other than 0 means that the lookup found its target, and the loop below then does
    // not replace the scene with the one in the criterion row.
    const int liveScene = found ? CurrentScene() : 0;
    auto request = MakeShared<FindPathInfo>(kQuestWalk, npcId, pos, liveScene, data, quest, false, "", ObjID(), true);

    if (data->taskState == kStateFailed) {
        QuestDataProvider::SendRemoveTask(data->taskId);
        return;
    }
    // The NPC set here is also the one that the arrival hands to the talk panel, so it has to
    // match the state: the submit NPC for a finished quest, the accept NPC for a new one.
    if (data->taskState == QuestDataItem::kCanSubmit) {
        request->npcId = quest->SubmitNpc;
        request->sceneId = quest->SubmitAreaID;
    } else if (data->taskState == QuestDataItem::kCanAccept) {
        request->npcId = quest->AcceptNpc;
        request->sceneId = quest->AcceptAreaID;
    }
    const bool inProgress = data->taskState == QuestDataItem::kDoing || data->taskState == kStateLeading;
    if (inProgress && quest->NeedGroup && RolePropQueryMgr::GroupID() < 1) {
        request->pos = quest->GroupPos;
        // The group point comes from the table and not from the lookup, so it is marked as known
        // by hand. Otherwise the walk would be given up at the knownPoint test near the end.
        knownPoint = true;
        request->sceneId = quest->SceneID;
        request->isDoGroup = true;
    }

    // The loop goes over a copy, so a handler that changes the quest's own list on the way does
    // not disturb it. The first criterion that does not ask to continue decides the run.
    for (const Shared<SubQuestDataItem>& sub : List<Shared<SubQuestDataItem>>(data->SubQuestList)) {
        if (!sub || sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
        const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
        if (!criteria) continue;
        // A condition that fails ends the whole run, not just this criterion.
        // MatchFindPathConditions has already shown the tip if a formula was false.
        if (!MatchFindPathConditions(criteria)) return;
        if (criteria->CriteriaType == QUEST_CRITERIA_TYPE_CUSTOM && criteria->CustomType == "Treasure") {
            Raise(ClientEventDefine::LuaEventExcuteQuest, data);
            return;
        }
        // The place comes from the quest record instead of the table. The break leaves the loop
        // before conf is replaced, so the request still carries the quest row.
        if (criteria->UseCustomPos == 1) {
            request->pos = Vector3(data->x, data->y, data->z);
            request->sceneId = data->sceneId;
            break;
        }
        if (liveScene == 0) request->sceneId = criteria->SceneID;
        // From here on the arrival sees a criterion row, and its type decides what happens there.
        request->conf = criteria;
        // The panel opens without a walk when the quest forbids walking or the lookup gave neither
        // a unit nor a position. The test reads the lookup's pos, since request->pos may already
        // hold the group point.
        if (!criteria->panel().empty() && (quest->NotFindPath || (liveScene == 0 && !pos))) {
            OnQuestFindPathOver(request);
            return;
        }
        Next next = Next::Walk;
        switch (criteria->CriteriaType) {
            case QUEST_CRITERIA_TYPE_KILL_NPC:
                // The scenes are compared before the distance, because points in two scenes have
                // no meaningful distance. At 0.8 with auto-battle on the run ends here, while at
                // 1.2, or with it off, the walk goes ahead.
                if (request->pos && GameTools::IsSameScene(request->sceneId, CurrentScene()) &&
                    Vector3::Distance(*request->pos, role->Position()) <= kAtKillPoint && units->GetAutoFight())
                    next = Next::End;
                break;
            case QUEST_CRITERIA_TYPE_TALK:
                request->npcId = criteria->TargetNpc;
                break;
            case QUEST_CRITERIA_TYPE_PASS_CHAPTER_SCENE: {
                const int64_t chapter = QuestCriteriaData::GetCriteriaPassChapter(criteria->ID);
                const Ref<SceneFuncChecker> checker = SceneFuncChecker::Instance();
                if (checker && checker->CheckNearCopyID(chapter)) {
                    for (const std::string_view panel : {"CopyPanel", "CopyLevelInfoPanel"}) {
                        IView::SetUIData(panel, chapter);
                        OpenPanel(panel);
                    }
                } else if (checker) {
                    checker->Notify("CopyEntryChecker", std::to_string(chapter));
                }
                // The step is served by panels or a notice, so the next criterion in progress gets
                // its turn. If none follows, the request goes on below with this row in it.
                next = Next::Continue;
                break;
            }
            case QUEST_CRITERIA_TYPE_LEVEL_UP:
                if (!quest->NotFindPath) OpenPanel("NewNinjaDelegaPanel");
                // No walk follows, so no arrival would close the effect that was raised above.
                Raise(ClientEventDefine::CloseExcuteTaskEffect);
                next = Next::End;
                break;
            case QUEST_CRITERIA_TYPE_POS:
                request->pos = criteria->Position;
                break;
            case QUEST_CRITERIA_TYPE_FLOW: {
                const Ref<QuestFlowNpcManager> flows = QuestFlowNpcManager::Instance();
                // There are three outcomes: the run ends if the check holds for this step, a
                // meeting point is walked to if there is one, and otherwise the next criterion is
                // tried.
                if (flows && flows->CheckRoleFlow(criteria->ID)) {
                    request->type = kFlowFollow;
                    next = Next::End;
                } else if (const std::optional<QuestFlowScenePos> meet = EscortMeetingPoint(*criteria)) {
                    // The step's target point is unset, and would read as the scene's origin: the walk would take
                    // the player away from where she is to be met.
                    request->pos = meet->pos;
                    request->sceneId = meet->SceneID;
                    knownPoint = true;
                } else {
                    next = Next::Continue;
                }
                break;
            }
            case QUEST_CRITERIA_TYPE_KILL_LORD:
                // In the lord's own scene there is nowhere to walk. The 0 leads to the last lines
                // of the method, unless a later criterion sets a scene again.
                if (request->sceneId == CurrentScene()) {
                    request->sceneId = 0;
                    next = Next::Continue;
                }
                break;
            default:
                break;
        }
        if (next == Next::End) return;
        if (next == Next::Walk) break;
    }

    // Only steps in progress are held back. A quest with this flag is still walked to its accept
    // or submit NPC.
    if (quest->NotFindPath && inProgress) {
        StopWalk();
        return;
    }
    const Ref<FindPathManager> paths = FindPathManager::Instance();
    if (request->sceneId != 0) {
        if (role->IsTransfer()) role->SetIsTransfer(false);
        if (!knownPoint || !paths) return;
        if (GameTools::IsSameScene(request->sceneId, CurrentScene())) {
            paths->FindPathByLua(request);
        } else {
            // The request is stored before the transfer is shown, so it is already in place when
            // the player changes scene.
            paths->SetLuaFindPathData(request);
            ShowTransfer(request->sceneId);
        }
        return;
    }
    // The request names no scene, so the arrival is handled on the spot as if the walk had ended,
    // and a walk still under way is stopped after it.
    Tip(TextData::GetSystemByLua("sys_quest_0025"));
    OnQuestFindPathOver(request);
    StopWalk();
}

// The mode is read when the button is pressed, not when the box opened. In TowerScene, for
// example, this sends the tower message with the argument 2, and a mode without a row sends
// nothing.
void QuestManager::on_ok_btn_func(const Any&) {
    const SceneMode mode = Mode();
    for (const LeaveRequest& leave : kLeaveRequests) {
        if (leave.mode == mode) {
            GameCommand::SendCustom(leave.message, leave.argument);
            return;
        }
    }
}

}  // namespace kage
