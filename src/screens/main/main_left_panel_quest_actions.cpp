/*
 * Turns clicks and events of the left panel into quest actions. A chosen row goes through
 * OnSelectItem to QuestManager, while a clicked NPC becomes a path request to FindPathManager or
 * opens a panel. The quest being run is held in static ids of QuestManager, and the frame and
 * round effect that mark its cell are moved from cell to cell instead of being created anew. The
 * update effect runs through two once timers, one that delays and limits it and one that destroys
 * the copy. The chase button and the bounty quest's cell are handled apart from this, from the
 * role's own properties and the synced info.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "camera/camera_manager.h"
#include "camera/camera_rig.h"
#include "common/timer_manager.h"
#include "config/activity/event_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "config/world/quest_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "fx/ui_effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "screens/main/quest_main_left_check.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/custom_list.h"
#include "unit/anim/animator_component.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;

// NPC kinds and handles.
constexpr int kPartnerNpcType = 222;
// A mask, not a bit index: HandleType 4, 5 or 12 matches, 3 or 8 does not.
constexpr int kFollowHandleBit = 4;
constexpr int kPartnerUnlockRow = 8;
constexpr int kPartnerPanelPage = 5;
// Marks a row that carries no quest to run, so OnSelectItem must test it before it reads the row's
// Data.
constexpr int kLoopQuestRowType = -1;
// The update effect: one a second, each living 1.5 s, only on a cell inside the first 250 units of the list.
constexpr float kUpdateEffectGate = 1;
constexpr float kUpdateEffectLife = 1.5f;
// Negative because a cell's anchored y falls from 0 as it lies further down the list.
constexpr float kUpdateEffectWindow = -250;
// The cell height at which the effect keeps its own vertical scale of 1.
constexpr float kUpdateEffectHeight = 75;
constexpr float kChaseButtonReach = 5;

// A click on an NPC with one of these scripts starts no path, though the break of the automatic
// quest has been sent by then.
constexpr std::string_view kNoPathScripts[] = {"WorldWarBattleNpc", "WorldWarMounts", "Mounts", "WorldWarCannon"};

}  // namespace

bool MainLeftPanel::TaskImaShowStatus() const {
    return mSceneType != static_cast<int>(SceneMode::TeamCompetitionReady) &&
           mSceneType != static_cast<int>(SceneMode::TeamCompetition);
}

// Starts the quest behind a row. The steps before the quest is read have lasting effects even when
// the method then returns early, so their order matters.
void MainLeftPanel::OnSelectItem(Shared<CustomListData> row) {
    // Comes ahead of the guards, so a click ends following a teammate even if the role is in
    // mid-attack and the quest itself does not start.
    if (mRguid > 0) {
        needStopFollow = true;
        TeamDataProvider::CancelFollow();
    }
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject || !role->AnimatorComponent || !row) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // A click during an attack, a skill or a jump is dropped, not kept for later.
    if (animator->isAttack() || animator->isSkill() || animator->isJump() || animator->isJumpEnd()) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->SetCameraAct(CameraAction::CameraAction_Task);
    // Cleared before the kind of row is known, so that a loop row or a row without a quest does
    // not leave the former quest marked as running.
    QuestManager::currentExcuteTaskID = 0;
    const Ref<QuestManager> driver = QuestManager::Instance();
    if (row->Type == kLoopQuestRowType) {
        if (driver) driver->AddLoopQuestFlag();
        return;
    }
    // Data of another type reads as null here instead of failing, and the click ends without an
    // event.
    const Shared<QuestDataItem> quest = row->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr);
    if (!quest) return;
    Raise(D::ClickMianLeftPanelItem, Any(quest->taskId));
    if (driver) driver->ExcutTask(quest);
}

// Selects by quest id as if the row had been clicked. It works only for a quest that has a cell in
// the list, and an argument of another type becomes id 0.
void MainLeftPanel::OnTreeViewSelect(const Any& questId) {
    if (!mCList) return;
    const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(questId.TryAs<int64_t>().value_or(0));
    if (cell && cell->Data()) OnSelectItem(cell->Data());
}

// Decides by NpcType first, then by script, then by the handle bit; the first match wins and
// talking is the fallback.
void MainLeftPanel::OnClickNpc(const Any& argument) {
    const Ref<IUnitObject> unit = argument.TryAs<Ref<IUnitObject>>().value_or(nullptr);
    if (!unit || !unit->DataObject) return;
    // Sent before the range, level and script tests, so a click that leads nowhere still breaks
    // the automatic quest.
    QuestDataProvider::SendBreakAutoQuest();
    const std::string script = unit->DataObject->QueryPropString("Script");
    const int npcType = unit->DataObject->QueryPropInt("NpcType");
    const Shared<FunctionNpcItem> function = FuncNpcData::GetFunctionNpcItem(unit->ConfigId());
    // An NPC without a function entry has range 0. With a SpringRange of 3, a distance of 3 still
    // passes below and 3.5 does not.
    const float spring = function ? function->SpringRange : 0;
    const Ref<RoleObject> role = GetRole();
    const float distance = role ? Vector3::Distance(role->Position(), unit->Position()) : 0;

    if (npcType == kPartnerNpcType) {
        if (distance > spring) return;
        const Shared<UnLockItemData> unlock = UnLockData::GetUnLockItemDataByUnLockId(kPartnerUnlockRow);
        const int level = unlock ? unlock->level : 0;
        Log::Info("The partner NPC opens at level {}", level);
        // The needed level itself is enough: with level 20, a role of 19 gets the tip and one of
        // 20 opens the panel. Without an unlock row the level is 0 and does not hold the role
        // back.
        if (role && role->Level < level) return ShowTip(TextData::GetFormatText("UI_Shop_17", {Any(level)}));
        // The page is handed over before the view opens, so that it is already there when the
        // panel starts.
        IView::SetUIData("PartnerPanel", Any(kPartnerPanelPage));
        GameTools::OpenView("PartnerPanel");
        return;
    }
    for (const std::string_view none : kNoPathScripts) {
        if (script == none) return;
    }
    const Ref<FindPathManager> paths = FindPathManager::Instance();
    if (!paths) return;
    // The three requests differ in what they carry: this one names the panel to open on arrival,
    // the follow request passes the unit itself, and the talk request passes the NPC's config id
    // where the others pass 0.
    if (script == "MagicPracticeCollectNpc") {
        paths->FindPathByLua(FindPathType_Reach_Open_Panel, 0, unit->Position(), 0, Any(), Any(),
                             "PracticingMagicPanel", false, unit->Ident, true);
    } else if ((unit->DataObject->QueryPropInt("HandleType") & kFollowHandleBit) != 0) {
        paths->FindPathByLua(FindPathType_Follow_BigWorld, 0, unit->Position(), 0, Any(unit), Any(), "", false,
                             unit->Ident, true);
    } else {
        paths->FindPathByLua(FindPathType_Talk, unit->ConfigId(), unit->Position(), 0, Any(), Any(), "", false,
                             unit->Ident, true);
    }
}

// Maps a step to the quest it belongs to and raises the event only if that quest is not the
// running one, so a repeated step does not restart the effect.
void MainLeftPanel::OnQuestFlowingNpc(const Any& criteriaId) {
    const Shared<SubQuestDataItem> criterion = QuestData::GetOneCriteriaByID(criteriaId.TryAs<int64_t>().value_or(0));
    if (criterion && criterion->subTaskSuperID != QuestManager::currentExcuteTaskID)
        Raise(D::ExcuteTaskEffect, Any(criterion->subTaskSuperID));
}

// Records the quest as running and marks its cell. The ids are written before the tab is tested,
// so they hold even when the quest tab is closed and nothing can be drawn.
void MainLeftPanel::ExcuteTaskEffect(const Any& argument) {
    const int64_t questId = argument.TryAs<int64_t>().value_or(0);
    QuestManager::currentExcuteTaskID = questId;
    QuestManager::lastExcuteTaskID = questId;
    QuestManager::lastExcuteTaskNotSwitch = questId;
    // Written only in these three scene modes; in the others it keeps the id of the last quest run
    // in one of them.
    if (mSceneType == static_cast<int>(SceneMode::NormalScene) ||
        mSceneType == static_cast<int>(SceneMode::SouthBaseArea) ||
        mSceneType == static_cast<int>(SceneMode::NorthBaseArea))
        QuestManager::changeSceneExcuteTaskID = questId;
    if (tabIndex != 1) return;
    // The full refresh may replace the cells, so the cell has to be looked up after it, not
    // before.
    RefreshShortCutTaskList(mTaskTabIndex, true, 0);
    if (!QuestData::GetQuestItem(questId) || !mCList) return;
    const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(questId);
    if (!cell) return;
    const Ref<RectTransform> cellRect = cell->Object()->GetComponent<RectTransform>();
    if (mExcuteTaskEffect) {
        const Ref<SceneObject> frame = mExcuteTaskEffect->Object();
        GameTools::SafeActive(frame, true);
        // The frame goes under the cell's BG child if there is one, otherwise under the cell
        // itself, and in both cases takes the size of the whole cell.
        const Ref<SceneTransform> background = cell->Transform()->Find("BG");
        frame->Transform()->SetParent(background ? background : cell->Transform(), false);
        if (const Ref<RectTransform> rect = frame->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({0, 0});
            if (cellRect) rect->SetSizeDelta(cellRect->SizeDelta());
        }
    }
    PlaceRoundEffect(cell->Object());
}

// Hides the frame and forgets the running quest. The last-quest ids stay, and the round effect
// follows those, so a later refresh can still place it.
void MainLeftPanel::CloseExcuteTaskEffect(const Any& /*unused*/) {
    if (mExcuteTaskEffect) {
        const Ref<SceneObject> frame = mExcuteTaskEffect->Object();
        // Moved off the cell first, so that the frame does not go away with a cell the list
        // removes.
        if (mSCRightIma) frame->Transform()->SetParent(mSCRightIma->Transform(), false);
        GameTools::SafeActive(frame, false);
    }
    QuestManager::currentExcuteTaskID = 0;
}

void MainLeftPanel::onClickTaskCancelFollow(const Any& /*unused*/) {
    if (mRguid <= 0) return;
    TeamDataProvider::CancelFollow();
    needStopFollow = true;
}

// Rebuilds the list and returns it to its top, so that the first row is in view.
void MainLeftPanel::OnGuideDoTask(const Any& /*unused*/) {
    RefreshShortCutTaskList(mTaskTabIndex, true, 0);
    if (!mTaskViewScr) return;
    // Ends any leftover scrolling, which could otherwise carry the content away from the position
    // set below. The view is also switched off while the content is moved.
    mTaskViewScr->StopMovement();
    mTaskViewScr->SetEnabled(false);
    if (const Ref<RectTransform> content = mTaskViewScr->content) content->SetAnchoredPosition({0, 0});
    mTaskViewScr->SetEnabled(true);
}

// Starts the effect for a new or advanced quest row, at most one per gate time. While the timer is
// pending further calls are dropped, not queued: of three rows changed within one second, the
// first alone gets an effect.
void MainLeftPanel::showUpdateEffect(const std::string& name, int row) {
    if (name != "QuestRecord" && name != "QuestAcceptRecord") return;
    if (!InShow() || isBeHide || QuestMainLeftCheck::MainLeftHide()) return;
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers || timers->HasTimer("RenwuUpdateEffect")) return;
    // Tests the timer once more, because another call may have armed it while the asset was
    // loading. Name and row are captured by value, since the load may finish after this method has
    // returned.
    const auto arm = [this, name, row](Ref<SceneObject> effectTemplate) {
        const Ref<TimerManager> timers = TimerManager::Instance();
        if (!timers || timers->HasTimer("RenwuUpdateEffect")) return;
        timers->AddOnceTimer("RenwuUpdateEffect", kUpdateEffectGate,
                             TimerCallback{this, &MainLeftPanel::DelayShowUpdateEffect},
                             {Any(name), Any(effectTemplate), Any(row)});
    };
    if (mTaskNewCharacterEffect) return arm(mTaskNewCharacterEffect);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadUIAsset(ResourcesDefine::mUIEffectPath + "UI_RW_newcharacter",
                           LoadComplete{this,
                                        [this, arm](const Any& asset, const Any&) {
                                            const Ref<SceneObject> loaded =
                                                asset.TryAs<Ref<SceneObject>>().value_or(nullptr);
                                            // A failed load leaves the template empty, so the next
                                            // call tries to load it again.
                                            if (!loaded) return;
                                            mTaskNewCharacterEffect = loaded;
                                            arm(loaded);
                                        }},
                           {}, IResExtend::Prefab, false);
}

// Expects exactly the three arguments armed by showUpdateEffect, in the order name, template, row.
void MainLeftPanel::DelayShowUpdateEffect(const List<Any>& args) {
    if (args.Count() != 3 || !mCList) return;
    const std::string name = args[0].TryAs<std::string>().value_or("");
    const Ref<SceneObject> effectTemplate = args[1].TryAs<Ref<SceneObject>>().value_or(nullptr);
    const int row = args[2].TryAs<int>().value_or(-1);
    // The row index is resolved when the timer fires, so it reads what the record holds now; a row
    // that no longer gives a quest ends the effect.
    const Shared<QuestDataItem> quest =
        name == "QuestAcceptRecord" ? QuestData::GetOneCanAcceptByRow(row) : QuestData::GetOneTaskByRow(row);
    if (!quest || !effectTemplate) return;
    const Ref<CustomCellRenderer> cell = mCList->GetCellByDataID(quest->taskId);
    if (!cell) return;
    const Ref<RectTransform> cellRect = cell->Object()->GetComponent<RectTransform>();
    const Ref<SceneTransform> parent = cell->Transform()->Parent();
    const Ref<RectTransform> parentRect = parent ? parent->Object()->GetComponent<RectTransform>() : nullptr;
    if (!cellRect || !parentRect) return;
    const float height = cellRect->SizeDelta().y;
    // The cell's middle relative to the list's top. A cell at -100 with height 80 under a parent
    // scrolled to 50 gives -100 + 50 - 40 = -90 and is shown; a cell at -300 gives -290, beyond
    // the window, and is skipped.
    const float middle = cellRect->AnchoredPosition().y + parentRect->AnchoredPosition().y - height / 2;
    if (middle < kUpdateEffectWindow || middle > 0) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(effectTemplate, cell->Transform());
    // RefreshShortCutTaskList finds leftover copies by this very name, so the two must stay the
    // same.
    copy->SetName("updateEffect");
    copy->SetActive(true);
    if (const Ref<RectTransform> rect = copy->GetOrAddComponent<RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta(cellRect->SizeDelta());
        // Stretches the effect to the cell's height: a cell of 90 gives 90 / 75 = 1.2.
        rect->SetLocalScale({1, height / kUpdateEffectHeight, 1});
    }
    GameTools::SetRendererOrder(copy, SortOrder() + 2);
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        // The copy's id is part of the timer name, so copies that live at the same time have
        // separate timers.
        timers->AddOnceTimer("RenwuDeleteEffect" + std::to_string(copy.Id().Bits()), kUpdateEffectLife,
                             TimerCallback{this, &MainLeftPanel::OnTimerDeleteEffect}, {Any(copy)});
    }
}

void MainLeftPanel::OnTimerDeleteEffect(const List<Any>& args) {
    if (args.Count() < 1) return;
    // A full refresh may have destroyed the copy already.
    if (const Ref<SceneObject> copy = args[0].TryAs<Ref<SceneObject>>().value_or(nullptr)) SceneObject::Destroy(copy);
}

// Shows the chase button while the target is within reach, and hides it if the scene, the target
// or the chase mode does not fit or the target's unit is not found.
void MainLeftPanel::CheckHiredKillerBtnShow() {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data || !mHiredKillerBtn) return;
    const Ref<SceneObject> button = mHiredKillerBtn->Object();
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const int64_t target = data->QueryPropInt64("ChaseTargetRGuid");
    if (scenes && HiredKillerData::IsChaseScene(scenes->SceneId) && target > 0 &&
        data->QueryPropInt("IsInChaseMode") != 1) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        if (const Ref<IUnitObject> chased = units ? units->FindUnitObjectByRGuid(target) : nullptr) {
            const bool near = Vector3::Distance(role->Position(), chased->Position()) <= kChaseButtonReach;
            // Acts only when the state changes, so repeated checks do not load the ring again. The
            // reach is inclusive: a distance of exactly 5 shows the button.
            if (near && !button->ActiveSelf()) BtnEffLoad(button);
            if (!near && button->ActiveSelf()) button->SetActive(false);
            return;
        }
    }
    if (button->ActiveSelf()) button->SetActive(false);
}

// Activates the button and makes sure it has its ring. The child count tells whether the ring is
// there: with one child it is requested, with more the child at index 1 is taken as the ring.
void MainLeftPanel::BtnEffLoad(Ref<SceneObject> parent) {
    if (!parent) return;
    if (!parent->ActiveSelf()) parent->SetActive(true);
    const int children = parent->Transform()->ChildCount();
    if (children == 1) {
        UIEffectManager::GetUIEffect("UI_ZJM_commonring",
                                     SceneObjectDelegate{this, [this](Ref<SceneObject> ring) { mCommonEffect = ring; }},
                                     parent->Transform(), false, false);
    } else if (children > 1) {
        mCommonEffect = parent->Transform()->GetChild(1)->Object();
    }
}

void MainLeftPanel::OnClickHiredKiller(Ref<SceneObject> /*clicked*/) { Raise(D::HiredKillerChaseRole); }

// Brings new bounty info to the quest's cell. If the list has no such cell, the info held by
// QuestManager is dropped.
void MainLeftPanel::OnHiredKillerSyncInfo(const Any& refresh) {
    const Ref<QuestManager> driver = QuestManager::Instance();
    const std::optional<std::string> constant = GameData::GetGameData("AcceptHiredQuestID");
    // A missing or unreadable constant becomes quest id 0.
    const int64_t bountyQuest = constant ? TryParseInt64(*constant).value_or(0) : 0;
    const Ref<CustomCellRenderer> cell = mCList ? mCList->GetCellByDataID(bountyQuest) : nullptr;
    if (!cell || !cell->Data()) {
        if (driver) driver->SetmHiredKillerInfo(nullptr);
        return;
    }
    const Shared<QuestDataItem> quest = cell->Data()->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr);
    if (!quest) return;
    quest->hiredKillerInfo = driver ? driver->mHiredKillerInfo() : nullptr;
    // False redraws just this cell. True rebuilds the list, but only while tab 1 is chosen; on
    // another tab the info is stored and nothing is redrawn.
    if (!refresh.TryAs<bool>().value_or(false)) {
        cell->SetData(cell->Data());
    } else if (mTaskTabIndex == 1) {
        RefreshShortCutTaskList(1, true, 0);
    }
}

}  // namespace kage
