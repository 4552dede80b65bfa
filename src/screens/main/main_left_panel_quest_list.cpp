/*
 * Builds the left panel's quest list and keeps it in step with the game's records. The on_record
 * callbacks mostly pass through updateRecordChanged to RefreshShortCutTaskList, which either
 * rebuilds the list with UpdateTaskList or replaces one row. GetMainLeftQuestCell makes the rows
 * and also registers NPC markers and raises path events, so making a row acts beyond the list. One
 * frame and one round effect are shared by the cells and have to be moved off a cell before it is
 * removed. While the quest tab is closed, a refresh is only noted in mTaskNeedRefresh.
 */
#include "base/log.h"
#include "config/core/text_data.h"
#include "config/world/loop_quest_data.h"
#include "config/world/quest_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/dist_sort.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "quest/quest_comparer.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "quest/quest_types.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "social/team_data_provider.h"
#include "ui/view/async_operator.h"
#include "ui/widgets/custom_list.h"
#include "ui/widgets/tab_button_group_controller.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/task_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;

// Results of AdmittedQuestType that are no quest type: the first lets every type through, the
// second none.
constexpr int kAllTypes = -1;
constexpr int kNoType = 0;
constexpr int kAdventureTab = 2;
// The line in the quest list's place while it lists nothing.
constexpr std::string_view kNoQuestText = "UI_MainLeft_04";
// Marker states of TaskNpcManager.
constexpr int kMarkAccept = 0;
constexpr int kMarkSubmit = 1;
// Used for the target of a running talk step and also for the submit NPC of a quest ready to be
// submitted. While the quest is still in progress, its submit NPC gets kMarkSubmit.
constexpr int kMarkTalk = 2;
// Columns of "QuestRecord", "QuestCriteriaRecord", "AdventureBookProxyRec" and "LoopQuestRecord".
constexpr int kQuestStateColumn = 1;
constexpr int kQuestFlagColumn = 2;
constexpr int kQuestStepColumn = 3;
constexpr int kQuestTalkColumn = 4;
constexpr int kCriteriaProgressColumn = 2;
constexpr int kProxyQuestColumn = 0;
constexpr int kProxyTimeColumn = 6;
constexpr int kLoopStepColumn = 3;

// The records whose changes may alter which NPCs can be gathered, so updateRecordChanged has the
// units checked again for them.
bool IsQuestRecord(const std::string& name) {
    return name == "QuestRecord" || name == "QuestCriteriaRecord" || name == "QuestAcceptRecord" ||
           name == "AdventureBookProxyRec";
}

// Accepts null and answers false for it, so callers may pass a lookup result directly.
bool IsProgressCriterion(const Shared<QuestCriteriaItem>& criterion) {
    return criterion && (criterion->CriteriaType == QUEST_CRITERIA_TYPE_GATHER ||
                         criterion->CriteriaType == QUEST_CRITERIA_TYPE_PROGRESS ||
                         criterion->CriteriaType == QUEST_CRITERIA_TYPE_POS);
}

Ref<TaskNpcManager> Markers() { return TaskNpcManager::Instance(); }

}  // namespace

// Tells UpdateTaskList which quests a scene may list: all, those of a single type, or none. A
// scene mode that is not named here lists none, so a new mode must be added to show quests.
int AdmittedQuestType(int sceneMode) {
    switch (static_cast<SceneMode>(sceneMode)) {
        case SceneMode::NormalScene:
        case SceneMode::GuildScene:
        case SceneMode::SouthBaseArea:
        case SceneMode::NorthBaseArea:
        case SceneMode::JailScene:
        case SceneMode::Quelto:
            return kAllTypes;
        case SceneMode::ChapterScene:
        case SceneMode::CloneScene:
        case SceneMode::MultiScene:
        case SceneMode::TowerScene:
        case SceneMode::AdventureGroupScene:
        case SceneMode::PartnerBattleScene:
            return QUEST_CLONETYPE;
        case SceneMode::LoveScene:
            return QUEST_LOVE;
        default:
            return kNoType;
    }
}

// Rebuilds the whole list, or with all set to false replaces the one row of questId. The tab
// argument is ignored; mTaskTabIndex decides what is listed.
void MainLeftPanel::RefreshShortCutTaskList(int /*tab*/, bool all, int64_t questId) {
    if (tabIndex != 1) {
        // With another tab open the request is remembered as a flag, without its questId.
        mTaskNeedRefresh = true;
        return;
    }
    if (all) {
        // Old rows go first, since UpdateTaskList only adds rows; the cells exist only after
        // GenerateListView.
        if (mCList) mCList->CleanData();
        UpdateTaskList(mTaskTabIndex);
        if (mCList) {
            mCList->GenerateListView();
            for (const Ref<CustomCellRenderer>& cell : mCList->UsedRenderer().Snapshot()) {
                if (!cell) continue;
                // A cell may carry several copies, hence the loop. Each is detached before it is
                // destroyed, so that the next Find cannot return the same one if destruction is
                // put off.
                while (const Ref<SceneTransform> effect = cell->Transform()->Find("updateEffect")) {
                    effect->SetParent(nullptr);
                    SceneObject::Destroy(effect->Object());
                }
            }
        }
        // Counts the cells in use, so it has to come after GenerateListView.
        ShowNoQuestLine();
        if (GameTools::IsBigWorldScene()) {
            if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->ShowAndHideNpcByQuest();
        }
        Raise(D::QuestMainLeftRefresh);
    } else if (mCList) {
        // A quest that is not in the server data, or for which no row is made, leaves the shown
        // row as it is.
        if (const Shared<QuestDataItem> quest = QuestData::GetOneServerData(questId)) {
            if (const Shared<CustomListData> row = GetMainLeftQuestCell(quest)) mCList->SetCellDataByID(questId, row);
        }
    }
    mTaskNeedRefresh = false;
    // Both effects are placed again after either kind of refresh, because the cell they belong to
    // may be a different object now.
    PlaceExecutingFrame();
    // The round effect follows the last quest run and the frame the current one, so the round
    // effect can remain on a cell after the frame has been closed.
    PlaceRoundEffect(mCList ? [&]() -> Ref<SceneObject> {
        const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(QuestManager::lastExcuteTaskID);
        return cell ? cell->Object() : nullptr;
    }()
                            : nullptr);
}

// Hangs the frame on the running quest's cell and fits it to the cell's size. Without a cell, or
// without a rect on it, the frame is hidden.
void MainLeftPanel::PlaceExecutingFrame() {
    if (!mExcuteTaskEffect) return;
    const Ref<SceneObject> frame = mExcuteTaskEffect->Object();
    Ref<SceneObject> target;
    const bool inClone = mSceneType == static_cast<int>(SceneMode::ChapterScene) ||
                         mSceneType == static_cast<int>(SceneMode::CloneScene);
    if (!inClone) {
        if (mCList && QuestManager::currentExcuteTaskID > 0) {
            if (const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(QuestManager::currentExcuteTaskID))
                target = cell->Object();
        }
    } else if (GameTools::SelfSafeActive(frame)) {
        // In chapter and clone scenes the target comes from where a visible frame already hangs,
        // two levels up, and not from the current quest id. A hidden frame stays hidden.
        const Ref<SceneTransform> parent = frame->Transform()->Parent();
        const Ref<SceneTransform> grand = parent ? parent->Parent() : nullptr;
        if (grand) target = grand->Object();
    }
    if (!target) return GameTools::SafeActive(frame, false);
    const Ref<RectTransform> targetRect = target->GetComponent<RectTransform>();
    if (!targetRect) return GameTools::SafeActive(frame, false);
    GameTools::SafeActive(frame, true);
    frame->Transform()->SetParent(target->Transform(), false);
    if (const Ref<RectTransform> rect = frame->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta(targetRect->SizeDelta());
    }
}

// Moves the round effect to a cell. Null parks it, hidden, under mSCRightIma, which is how callers
// take it off a cell about to be removed.
void MainLeftPanel::PlaceRoundEffect(Ref<SceneObject> cell) {
    const Ref<SceneObject> effect = mTaskClickRoundEffect;
    if (!effect) return;
    if (!cell) {
        if (mSCRightIma) effect->Transform()->SetParent(mSCRightIma->Transform(), false);
        effect->SetActive(false);
        return;
    }
    effect->Transform()->SetParent(cell->Transform(), false);
    effect->SetActive(true);
    const Ref<RectTransform> rect = effect->GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({0, 0});
    const Ref<RectTransform> cellRect = cell->GetComponent<RectTransform>();
    const float height = rect->SizeDelta().y;
    // Fits the effect to the cell by scale, not by size: an effect 60 high on a cell of 90 gets
    // 1.5. A height of 0 is left out, as it would divide by zero.
    if (cellRect && height != 0) rect->SetLocalScale({1, cellRect->SizeDelta().y / height, 1});
}

void MainLeftPanel::ShowNoQuestLine() {
    // A box with nothing in it would read as one still loading: it says that there is no quest.
    if (!mTaskEmptyIma) return;
    // Judged by the cells in use, not by the quest data, so callers must change the list before
    // they call this.
    const bool none = !mCList || mCList->UsedRenderer().IsEmpty();
    if (none && mTaskEmptyTex) mTaskEmptyTex->SetText(TextData::GetText(kNoQuestText));
    if (mTaskEmptyIma->Object()->ActiveSelf() != none) mTaskEmptyIma->Object()->SetActive(none);
}

// Called before a row is removed. It parks the effect only if it sits on that quest's cell, so
// removing another quest does not disturb it.
void MainLeftPanel::ParkRoundEffectIfOn(int64_t questId) {
    const Ref<SceneObject> effect = mTaskClickRoundEffect;
    if (!effect || !mCList) return;
    const Ref<SceneTransform> parent = effect->Transform()->Parent();
    if (!parent) return;
    // Cells of main quests are all named "main", so the cell's row tells which quest it shows.
    const Ref<CustomCellRenderer> cell = parent->Object()->GetComponent<CustomCellRenderer>();
    if (cell && cell->Data() && cell->Data()->ID == questId) PlaceRoundEffect(nullptr);
}

// Fills the list for one tab, in the order gather, filter, sort, add. It also renews the NPC
// markers, the chapters that may be entered and the red point, which depend on quests the list may
// not show.
void MainLeftPanel::UpdateTaskList(int tab) {
    if (!GetRole()) return;
    // Emptied here because GetMainLeftQuestCell registers the markers again for each row; without
    // this, markers of finished quests would remain.
    if (const Ref<TaskNpcManager> markers = Markers()) markers->Clear();

    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> criteria;
    QuestData::GetServerData(quests, criteria);
    for (const Shared<QuestDataItem>& acceptable : QuestData::GetCanAcceptTaskList()) quests.Add(acceptable);

    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        // The set is rebuilt from the running steps of all quests, before the filter below, so a
        // quest hidden in this scene still opens its chapter.
        units->ClearCanEnterChapter();
        for (const Shared<SubQuestDataItem>& criterion : criteria) {
            if (criterion->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
            if (const std::optional<List<int64_t>> chapters =
                    QuestCriteriaData::GetNeedPassChapterScene(criterion->subTaskId)) {
                for (const int64_t chapter : *chapters) units->AddCanEnterChapter(chapter);
            }
        }
    }
    Raise(D::TaskChanged);

    const int admitted = AdmittedQuestType(mSceneType);
    const Ref<QuestManager> driver = QuestManager::Instance();
    List<Shared<QuestDataItem>> kept;
    for (const Shared<QuestDataItem>& quest : quests) {
        const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
        if (!row) continue;
        // True when both sides agree: an adventure book quest on the adventure tab, or another
        // quest on another tab.
        const bool typeFits = (row->Type == QUEST_ADVENTURE_BOOK) == (tab == kAdventureTab);
        if (typeFits && row->Type == QUEST_HIRED_KILLER && driver) quest->hiredKillerInfo = driver->mHiredKillerInfo();
        // An apprentice quest with flag 1 gets past this and has its flag checked, but
        // GetMainLeftQuestCell makes no row for its type.
        if (row->Type == QUEST_APPRENTICE && quest->taskFlag != 1) continue;
        // A quest not yet accepted is listed only if its configuration asks for it.
        if (quest->taskState == QuestDataItem::kCanAccept && row->CanAcceptShowInLeft != 1) continue;
        if (!typeFits) continue;
        // In a clone scene, for example, only quests of QUEST_CLONETYPE remain; in a normal scene
        // this test drops nothing.
        if (admitted == kNoType || (admitted != kAllTypes && row->Type != admitted)) continue;
        if (driver) driver->CheckQuestFlag(quest, false);
        kept.Add(quest);
    }

    // Takes the unfiltered quests on purpose, since the point stands for acceptable quests that
    // the list leaves out.
    if (mTaskRedPoint) mTaskRedPoint->Object()->SetActive(CheckCanAccept(quests));
    // Sorting has to precede the loop below, which adds the rows in this order.
    InsertionSort(kept, [](const Shared<QuestDataItem>& a, const Shared<QuestDataItem>& b) {
        return QuestComparer::Compare(a, b);
    });

    // Outside the big world an empty adventure tab gives way to tab 1, and this pass adds no rows.
    if (!GameTools::IsBigWorldScene() && tab == kAdventureTab && kept.Count() == 0) {
        if (mTaskTabController) mTaskTabController->SetTabIndex(1);
        return;
    }
    // Set by on_record_add_row for a quest that wants to be on top. It is cleared only once the
    // sort has run, and the early return above leaves it set.
    QuestManager::currentAddQuestID = 0;
    for (const Shared<QuestDataItem>& quest : kept) {
        // Must be set before the row is made, because GetMainLeftQuestCell copies it into the row.
        quest->time = GetQuestTimeFromProxy(quest->taskId);
        if (!QuestData::GetQuestItem(quest->taskId)) continue;
        if (const Shared<CustomListData> row = GetMainLeftQuestCell(quest); row && mCList) mCList->AddListData(row);
    }
    if (const Ref<TaskNpcManager> markers = Markers()) markers->SetNeedToUpdate(true);
}

// Makes the list row of a quest and, by its state, registers its NPC markers and raises its path
// events. It returns null for a null quest and for apprentice quests, so callers must test the
// result.
Shared<CustomListData> MainLeftPanel::GetMainLeftQuestCell(Shared<QuestDataItem> quest) {
    if (!quest) return nullptr;
    const Shared<QuestItem> conf = QuestData::GetQuestItem(quest->taskId);
    auto row = MakeShared<CustomListData>();
    row->Data = Any(quest);
    row->Conf = Any(conf);
    row->Time = quest->time;
    row->Type = CustomListData::kStacked;
    row->ID = quest->taskId;
    row->State = quest->taskState;
    // Without configuration the row shows the bare quest id and gets no marker, as type and NPCs
    // are unknown.
    if (!conf) {
        row->Name = std::to_string(quest->taskId);
        return row;
    }
    if (conf->Type == QUEST_APPRENTICE) return nullptr;
    std::string prefix = QuestData::GetQuestPrefix(quest->taskId);
    if (prefix.empty()) {
        // A type without an entry (the activity quests among them) gets the plain entry.
        const int type = conf->Type;
        if (!QuestSampleType.HasIndex(type))
            Log::Warning("Quest {} has type {}, which has no prefix", quest->taskId, type);
        prefix = QuestSampleType.HasIndex(type) ? QuestSampleType[type] : QuestSampleType.Get(0);
    }
    const bool mainLine = conf->Type == QUEST_MAIN || conf->Type == QUEST_BRANCH;
    // The color covers only the bracketed prefix. Main and branch quests share one color and the
    // other types get the second.
    row->Name = std::string(mainLine ? "<color=#ffdf92>[" : "<color=#aad6ea>[") + TextData::GetText(prefix) + "]" +
                "</color>" + TextData::GetQuestText(conf->Title);

    const Ref<TaskNpcManager> markers = Markers();
    // A quest in progress inside a clone gets the same markers as one in progress elsewhere; the
    // row's State keeps the original value.
    const int state = quest->taskState == QUEST_STATUS_CLONE_DOING ? QuestDataItem::kDoing : quest->taskState;
    switch (state) {
        case QuestDataItem::kCanAccept:
            if (markers)
                markers->AddNpc(conf->AcceptNpc, conf->Type, kMarkAccept, conf->AcceptAreaID, conf->AcceptNpcPos);
            Raise(D::MainLeftFindPathQuestInfo, Any(quest));
            break;
        case QuestDataItem::kDoing:
            if (markers)
                markers->AddNpc(conf->SubmitNpc, conf->Type, kMarkSubmit, conf->SubmitAreaID, conf->SubmitNpcPos);
            for (const Shared<SubQuestDataItem>& criterion : quest->SubQuestList) {
                // Only talk steps still in progress get a marker and a path event, so a quest with
                // three steps of which one is finished and one is no talk step marks a single
                // target.
                if (criterion->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
                const Shared<QuestCriteriaItem> item = QuestCriteriaData::GetQuestCriteriaItem(criterion->subTaskId);
                if (!item || item->CriteriaType != QUEST_CRITERIA_TYPE_TALK) continue;
                if (markers) markers->AddNpc(item->TargetNpc, conf->Type, kMarkTalk, item->SceneID, item->TargetNpcPos);
                Raise(D::MainLeftFindPathQuestCriteriaInfo, Any(criterion));
            }
            break;
        case QuestDataItem::kCanSubmit:
            if (markers)
                markers->AddNpc(conf->SubmitNpc, conf->Type, kMarkTalk, conf->SubmitAreaID, conf->SubmitNpcPos);
            Raise(D::MainLeftFindPathQuestInfo, Any(quest));
            break;
        default:
            break;
    }
    return row;
}

// Returns 0 when the record or the quest's row in it is absent, so 0 stands for no time.
int64_t MainLeftPanel::GetQuestTimeFromProxy(int64_t questId) const {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || !data->FindRecord("AdventureBookProxyRec")) return 0;
    const int row = data->FindRecordRow("AdventureBookProxyRec", kProxyQuestColumn, Var(VarType::Int64, questId));
    return row < 0 ? 0 : data->QueryRecordInt64("AdventureBookProxyRec", row, kProxyTimeColumn);
}

// Looks for acceptable quests that the list does not show, unless they are exempt from the red
// point; one is enough.
bool MainLeftPanel::CheckCanAccept(const List<Shared<QuestDataItem>>& quests) const {
    for (const Shared<QuestDataItem>& quest : quests) {
        const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
        if (row && quest->taskState == QuestDataItem::kCanAccept && row->CanAcceptShowInLeft != 1 &&
            !QuestData::IsIgnoreRedPoint(quest->taskId))
            return true;
    }
    return false;
}

// Common end of the record callbacks. Records with their own display branch off first, and what is
// left refreshes the quest list.
void MainLeftPanel::updateRecordChanged(const std::string& name, bool all, int64_t questId) {
    if (name == "team_rec") {
        if (!mAsyncOperator) {
            mAsyncOperator = AsyncOperator::Retrieve();
            mAsyncOperator->WaitFrame = 1;
        }
        // Several team changes in a row lead to one update: the first schedules it a frame ahead,
        // and later ones are dropped while it is pending, as it reads the team when it runs.
        if (mAsyncOperator->Running()) return;
        mAsyncOperator->Push(AsyncOperator::DelayCall{this, &MainLeftPanel::RecordChangeWaitFram});
        mAsyncOperator->Play();
        return;
    }
    if (name == "BeRequestRecord") return updateTeamRequest();
    if (name == "KillLordSceneRec" || name == "QuestRandomTORFNpcRec") return;
    if (name == "LoopQuestRecord") return updateLoopQuestStep(questId);
    if (IsQuestRecord(name)) {
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->CheckAllViewNpcCanGather();
    }
    RefreshShortCutTaskList(mTaskTabIndex, all, questId);
}

void MainLeftPanel::RecordChangeWaitFram(const Any& /*unused*/) {
    updateTeamData();
    // Matching is offered while there is room: 4 rows pass true, 5 pass false.
    ShowAutoMatchTeam(TeamRowCount() < 5);
}

// Puts fresh quest data into the existing row and redraws its cell. The list is not rebuilt, so
// order, name and markers stay; a quest without a cell is skipped.
void MainLeftPanel::updateLoopQuestStep(int64_t questId) {
    const Shared<QuestDataItem> quest = QuestData::GetOneServerData(questId);
    if (!quest || !mCList) return;
    const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(questId);
    if (!cell || !cell->Data()) return;
    const Shared<CustomListData> row = cell->Data();
    row->Data = Any(quest);
    cell->SetData(row);
}

// Handles a new row by the record it belongs to. The row index is turned into a quest or step at
// once, while it still points to the new row.
void MainLeftPanel::on_record_add_row(const std::string& name, int row, int /*rows*/) {
    // Only the steps' record is heard while the panel is hidden.
    if (!mEventsAdded && name != "QuestCriteriaRecord") return;
    const Ref<QuestManager> driver = QuestManager::Instance();
    if (name == "QuestRecord" || name == "QuestAcceptRecord") {
        // May come before the refresh that creates the cell, since the effect looks for its cell
        // only when its timer fires.
        showUpdateEffect(name, row);
        const Shared<QuestDataItem> quest =
            name == "QuestRecord" ? QuestData::GetOneTaskByRow(row) : QuestData::GetOneCanAcceptByRow(row);
        if (!quest) return;
        // Has to be set before updateRecordChanged, whose rebuild clears it again.
        if (const Shared<QuestItem> conf = QuestData::GetQuestItem(quest->taskId); conf && conf->AcceptIsTop == 1)
            QuestManager::currentAddQuestID = quest->taskId;
        return updateRecordChanged(name, true, 0);
    }
    if (name == "QuestCriteriaRecord") {
        const Shared<SubQuestDataItem> criterion = QuestData::GetOneCriteriaByRow(row);
        if (!criterion) return;
        if (const Shared<QuestItem> conf = QuestData::GetQuestItem(criterion->subTaskSuperID);
            conf && conf->AcceptIsTop == 1)
            QuestManager::currentAddQuestID = criterion->subTaskSuperID;
        // Hidden, the panel lists nothing until it is shown again, which lists everything; but what a new step makes
        // in the world, its escort and its story, comes with the row.
        if (mEventsAdded) updateRecordChanged(name, true, 0);
        Raise(D::QuestCheckFlowNpcCreate, Any(criterion->subTaskId));
        if (const Shared<QuestCriteriaItem> item = QuestCriteriaData::GetQuestCriteriaItem(criterion->subTaskId)) {
            if (driver) driver->PlayQuestCG(item->AcceptTriggerStory, criterion->subTaskId);
            if (mEventsAdded && IsProgressCriterion(item)) Raise(D::QuestMainLeftRefresh);
        }
        return;
    }
    if (name == "LoopQuestRecord") {
        // The row belongs to a loop group; the group's current quest id is what finds the cell.
        if (const Shared<LoopQuestDataItem> loop = LoopQuestData::GetOneQuestGroupDataByRow(row))
            updateLoopQuestStep(loop->questId);
        return;
    }
    if (name == "QuestRedPointRemoveRecord") {
        // Sets the point at once, even if the quest tab is closed and the refresh that follows is
        // only noted. There is no return here, so that refresh is requested as well.
        if (mTaskRedPoint) mTaskRedPoint->Object()->SetActive(CheckCanAccept(QuestData::GetCanAcceptTaskList()));
    }
    updateRecordChanged(name, true, 0);
}

// Runs when the row is already gone, so nothing may be looked up by its index. Work that needs the
// row is done in on_record_remove_row_before.
void MainLeftPanel::on_record_remove_row(const std::string& name, int /*row*/) {
    if (!mEventsAdded) return;
    if (name == "QuestRecord") {
        // The flow NPCs are compared with the quests that remain, which is why this waits until
        // the row has been removed.
        if (const Ref<QuestFlowNpcManager> flow = QuestFlowNpcManager::Instance()) flow->CheckQuestFailOrRemove();
        return;
    }
    if (name == "QuestCriteriaRecord" || name == "QuestAcceptRecord" || name == "LoopQuestRecord") return;
    updateRecordChanged(name, true, 0);
}

// Runs while the row can still be read, which is what lets it find the quest or step and tidy up
// its cell, effects and bubbles.
void MainLeftPanel::on_record_remove_row_before(const std::string& name, int row) {
    if (!mEventsAdded) return;
    const Ref<QuestManager> driver = QuestManager::Instance();
    if (name == "QuestRecord") {
        const Shared<QuestDataItem> quest = QuestData::GetOneTaskByRow(row);
        if (!quest || !QuestData::GetQuestItem(quest->taskId)) return;
        if (driver) {
            driver->CheckQuestFlag(quest, true);
            driver->QuestDeleteEvent(quest->taskId);
        }
        Raise(D::QuestDeleteEvent, Any(quest->taskId));
        // Only the running quest closes the frame and stops the role's automatic walk; removing
        // another quest leaves both alone.
        if (quest->taskId == QuestManager::currentExcuteTaskID) {
            Raise(D::CloseExcuteTaskEffect);
            if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
        }
        // Before RemoveCellByID, or the shared effect would still hang on the removed cell. The
        // empty line is checked last, when the cell no longer counts.
        ParkRoundEffectIfOn(quest->taskId);
        if (mCList) mCList->RemoveCellByID(quest->taskId, quest->taskState);
        ShowNoQuestLine();
        return;
    }
    if (name == "QuestAcceptRecord") {
        const Shared<QuestDataItem> quest = QuestData::GetOneCanAcceptByRow(row);
        if (!quest) return;
        ParkRoundEffectIfOn(quest->taskId);
        if (mCList) mCList->RemoveCellByID(quest->taskId, QuestDataItem::kCanAccept);
        ShowNoQuestLine();
        return;
    }
    if (name == "QuestCriteriaRecord") {
        const Shared<SubQuestDataItem> criterion = QuestData::GetOneCriteriaByRow(row);
        if (!criterion) return;
        const Shared<QuestCriteriaItem> item = QuestCriteriaData::GetQuestCriteriaItem(criterion->subTaskId);
        if (!item) return;
        if (driver) driver->QuestCriteriaDeleteEvent(criterion->subTaskId);
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        for (const std::string& bubble : item->DoingBubble()) {
            // The part before the colon is the NPC id: "1205:40" gives 1205. Without a colon find
            // returns npos and substr takes the whole string. Ids of 0 or less are skipped.
            const size_t colon = bubble.find(':');
            const int64_t npc = GameTools::LongParse(bubble.substr(0, colon));
            if (units && npc > 0) units->HideNpcBubbel(npc);
        }
        // The quest's cell stays, so the effect is only parked; the next refresh puts it back if
        // this is still the last quest run.
        ParkRoundEffectIfOn(criterion->subTaskSuperID);
    }
}

// Handles a change of one value. The column decides what is done besides refreshing the one row,
// and column numbers have meaning only within their own record.
void MainLeftPanel::on_record_single_grid(const std::string& name, int row, int column) {
    if (!mEventsAdded) return;
    if (name == "QuestRecord") {
        const Shared<QuestDataItem> quest = QuestData::GetOneTaskByRow(row);
        const int64_t questId = quest ? quest->taskId : 0;
        if (column == kQuestStateColumn) {
            // Worked out once for two uses: the walk stops before the flow NPCs are checked, and
            // the frame closes after.
            const bool failedNow =
                quest && questId == QuestManager::currentExcuteTaskID && quest->taskState == QUEST_STATUS_FAILED;
            if (failedNow) {
                if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
            }
            if (const Ref<QuestFlowNpcManager> flow = QuestFlowNpcManager::Instance()) flow->CheckQuestFailOrRemove();
            if (failedNow) Raise(D::CloseExcuteTaskEffect);
        } else if (column == kQuestFlagColumn) {
            return updateRecordChanged(name, false, 0);
        } else if (column == kQuestTalkColumn) {
            // Runs the quest on by itself, but only if the automatic fight was opened by a quest.
            if (QuestManager::isQuestOpenAutoFight && quest) {
                if (const Ref<QuestManager> driver = QuestManager::Instance()) driver->ExcutTask(quest);
            }
        }
        updateRecordChanged(name, false, questId);
        // Only a change of step shows the effect, and the row has been refreshed by then.
        if (column == kQuestStepColumn) showUpdateEffect(name, row);
        return;
    }
    if (name == "QuestCriteriaRecord") {
        const Shared<SubQuestDataItem> criterion = QuestData::GetOneCriteriaByRow(row);
        const int64_t questId = criterion ? criterion->subTaskSuperID : 0;
        if (criterion) {
            if (const Shared<QuestCriteriaItem> item = QuestCriteriaData::GetQuestCriteriaItem(criterion->subTaskId)) {
                if (IsProgressCriterion(item)) Raise(D::QuestMainLeftRefresh);
                const Shared<QuestCollectItem> collect = item->CollectItemList();
                // True when one item is missing: with a total of 5, at progress 4. The finish flag
                // is then taken back, provided the step collects items.
                if (column == kCriteriaProgressColumn && UnitObjectManager::GetisMissionFinish() &&
                    criterion->subTaskProgress + 1 == criterion->subTaskTotalPro && collect &&
                    collect->Items.Count() > 0)
                    UnitObjectManager::SetisMissionFinish(false);
            }
        }
        return updateRecordChanged(name, false, questId);
    }
    if (name == "QuestAcceptRecord") {
        const Shared<QuestDataItem> quest = QuestData::GetOneCanAcceptByRow(row);
        return updateRecordChanged(name, false, quest ? quest->taskId : 0);
    }
    if (name == "LoopQuestRecord") {
        // Other columns of the loop record do not change what the cell shows.
        if (column != kLoopStepColumn) return;
        if (const Shared<LoopQuestDataItem> loop = LoopQuestData::GetOneQuestGroupDataByRow(row))
            updateLoopQuestStep(loop->questId);
        return;
    }
    updateRecordChanged(name, false, 0);
}

// A cleared record names no rows, so the team is read again and the list is rebuilt whole.
void MainLeftPanel::on_record_clear(const std::string& name) {
    if (!mEventsAdded) return;
    updateTeamData();
    updateRecordChanged(name, true, 0);
}

}  // namespace kage
