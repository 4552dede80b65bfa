/*
 * Acts on the end of a quest walk. The arrival data is unpacked into the quest record and a table
 * row, which is either a quest or a criterion. The state of the record is tested first, and only a
 * step still to be done reaches the switch, where the criterion type leads to a panel, a fight, a
 * talk, a cutscene or a message to the server. ExcutTask also calls the handler directly when
 * there is nothing to walk to.
 */
#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

void OpenPanel(std::string_view name) {
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(name, true);
}

// Without a GUI manager the answer is false, the same as for a panel that is not there.
bool PanelLoaded(std::string_view name) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    return gui && gui->HasView(name);
}

// The quest id is stored under the panel's name first, because CreateView is given no data of its
// own.
void OpenSubmitPanel(int64_t questId) {
    IView::SetUIData("SubmitItemPanel", questId);
    OpenPanel("SubmitItemPanel");
}

bool IsCollect(int type) {
    return type == QUEST_CRITERIA_TYPE_COLLECT_ITEM || type == QUEST_CRITERIA_TYPE_COLLECT_TYPE_ITEM;
}

// Scene modes where a kill target starts auto-battle even with no enemy in sight.
bool FightsWithoutEnemy(SceneMode mode) {
    return mode == SceneMode::NormalScene || mode == SceneMode::ChapterScene || mode == SceneMode::SouthBaseArea ||
           mode == SceneMode::NorthBaseArea;
}

// Null comes back both for a value of another type and for a stored null pointer, so one field can
// be tried as several row types in turn.
template <class Row>
Shared<Row> As(const Any& value) {
    const auto row = value.TryAs<Shared<Row>>();
    return row ? *row : nullptr;
}

}  // namespace

// The conf field holds a quest row until ExcutTask picks a step and puts the criterion row in its
// place, so at most one of quest and criteria is set here.
void QuestManager::OnQuestFindPathOver(Shared<FindPathInfo> findPathData) {
    if (!findPathData) return;
    const Shared<QuestDataItem> data = As<QuestDataItem>(findPathData->data);
    const Shared<QuestItem> quest = As<QuestItem>(findPathData->conf);
    const Shared<QuestCriteriaItem> criteria = As<QuestCriteriaItem>(findPathData->conf);
    if (!data || (!quest && !criteria)) return;
    const Ref<ClientEventManager> events = ClientEventManager::Instance();

    // A finished quest whose first criterion collects items is handed in through the item panel,
    // so this test has to come before the talk panel below, which takes the same state.
    if (data->taskState == QuestDataItem::kCanSubmit && !data->SubQuestList.IsEmpty() && data->SubQuestList[0]) {
        const Shared<QuestCriteriaItem> first =
            QuestCriteriaData::GetQuestCriteriaItem(data->SubQuestList[0]->subTaskId);
        if (first && IsCollect(first->CriteriaType)) {
            OpenSubmitPanel(data->taskId);
            return;
        }
    }
    if (data->taskState == QuestDataItem::kCanAccept || data->taskState == QuestDataItem::kCanSubmit) {
        Log::Info("quest {} arrives at {} in state {}: talk panel {}", data->taskId, findPathData->npcId,
                  data->taskState, PanelLoaded("TalkDialogPanel") ? "already loaded" : "opens");
        if (!PanelLoaded("TalkDialogPanel"))
            ShowTalkDialog(MakeShared<TalkDialogPanelData>(0, 0, findPathData->npcId, quest, data));
        events->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
        return;
    }
    // ExcutTask sets this flag when a group quest is run by a player without a group. The walk
    // then led to the group point, so the step itself must not start.
    if (findPathData->isDoGroup) {
        QuestDataProvider::SendSwitchGroup(data->taskId);
        return;
    }
    if (!criteria) return;
    if (!criteria->panel().empty()) QuestOpenPanel(criteria);
    const int type = criteria->CriteriaType;
    switch (type) {
        case QUEST_CRITERIA_TYPE_KILL_NPC: {
            // This leaves the switch and not the method, but the test after it shuts out kill
            // steps, so nothing more is done for such a row.
            if (criteria->NotAutoFight) break;
            const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
            // A missing manager gives a null role as well, so the one check below covers both
            // pointers.
            const Ref<IUnitObject> role = units ? Ref<IUnitObject>(units->mRoleObject) : Ref<IUnitObject>();
            if (!role) return;
            if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
            const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
            const SceneMode mode = scenes ? scenes->SceneModel() : SceneMode::None;
            const float radius = AutoFightComponent::GetSearchRadiusByEnum(static_cast<int>(mode));
            // An empty circle ends the matter in TowerScene, for example, while in ChapterScene
            // auto-battle still starts. The walk has been stopped in either case.
            const bool enemy = !units->GetEnemysInCircle(role, role->Position(), {}, radius, 0, true).IsEmpty();
            if (!enemy && !FightsWithoutEnemy(mode)) return;
            // The switch clears the flag, so it is set after.
            units->SetAutoFight(true);
            isQuestOpenAutoFight = true;
            QuestDataProvider::SendAutoFight(1);
            break;
        }
        case QUEST_CRITERIA_TYPE_TALK: {
            Ref<IUnitObject> unit;
            // The dialog needs the NPC's unit to be found. Whether it opens or not, the return
            // skips the closing event after the switch.
            if (QuestDataProvider::GetUnit(findPathData->npcId, unit) && !PanelLoaded("TalkDialogPanel"))
                ShowTalkDialog(MakeShared<TalkDialogPanelData>(0, 0, findPathData->npcId, criteria, data));
            return;
        }
        case QUEST_CRITERIA_TYPE_COLLECT_ITEM:
        case QUEST_CRITERIA_TYPE_COLLECT_TYPE_ITEM:
            if (data->isEnough) {
                OpenSubmitPanel(data->taskId);
            } else {
                QuestOpenPanel(criteria);
            }
            break;
        case QUEST_CRITERIA_TYPE_GET_ITEM:
        case QUEST_CRITERIA_TYPE_GET_TYPE_ITEM:
            QuestOpenPanel(criteria);
            break;
        case QUEST_CRITERIA_TYPE_PASS_CHAPTER_SCENE:
            events->DispatchEvent(ClientEventDefine::OnOpenTeamPromptPanel,
                                  QuestCriteriaData::GetCriteriaPassChapter(criteria->ID));
            break;
        case QUEST_CRITERIA_TYPE_PLAY_CG:
            PlayQuestCG(criteria->cgID, criteria->ID);
            break;
        case QUEST_CRITERIA_TYPE_ANSWER:
            QuestDataProvider::SendGetAnswerMsg(criteria->ID);
            break;
        default:
            // Talking on arrival comes before the types below: a QTE row with TalkWhenReach 1 and
            // a target NPC opens the dialog and does not send the start of the QTE.
            if (criteria->TalkWhenReach == 1 && criteria->TargetNpc != 0) {
                ShowTalkDialog(MakeShared<TalkDialogPanelData>(0, 0, criteria->TargetNpc, nullptr, nullptr));
            } else if (type == QUEST_CRITERIA_TYPE_QTE) {
                QuestDataProvider::SendStartQte(criteria->QteID);
            } else if (type == QUEST_CRITERIA_TYPE_FLOW) {
                // This is the arrival that ExcutTask arranges with EscortMeetingPoint when
                // CheckRoleFlow does not already hold for the step.
                if (const Ref<QuestFlowNpcManager> flows = QuestFlowNpcManager::Instance())
                    flows->CheckCreateFlowNpc(criteria->ID);
            } else if (type == QUEST_CRITERIA_TYPE_WHITE_EYE) {
                // The panel looks the quest up; the criterion row carries no quest id.
                IView::SetUIData("WhiteEyePanel", data->taskId);
                OpenPanel("WhiteEyePanel");
            } else if (type == QUEST_CRITERIA_TYPE_CHANGE_SEX) {
                IView::SetUIData(criteria->panel(), 1);
                OpenPanel(criteria->panel());
            }
            break;
    }
    // A kill or flow step goes on after the arrival, so its running effect stays.
    if (type != QUEST_CRITERIA_TYPE_KILL_NPC && type != QUEST_CRITERIA_TYPE_FLOW)
        events->DispatchEvent(ClientEventDefine::CloseExcuteTaskEffect);
}

}  // namespace kage
