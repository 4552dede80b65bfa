/*
 * Runs the quest checks that need no input from the player. OnUpdate is the driver: two timers
 * count elapsed time for the main quest hint and the hired killer task, while the fight, position
 * and bag checks run on every kCheckFrames-th frame. In quest instances a walking role that meets
 * enemies switches to auto fight, and once it stands idle with none near, AutoFightAutoQuest sends
 * it on to its kill criterion. OnRoleBeHurt and onToolBoxCallBack come from outside the tick; the
 * latter only raises a flag that OnUpdate later consumes.
 */
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/cells.h"
#include "config/core/game_data.h"
#include "config/world/quest_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/role_prop_query_mgr.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/view_port_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/find_path_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The bag's view events that say nothing about what the player holds now.
constexpr int kViewCreate = 0;
constexpr int kViewAdd = 2;
constexpr int kViewRemoveBefore = 4;
constexpr int kViewChangeCountBefore = 7;

Ref<IUnitObject> Role() { return Ref<IUnitObject>(LocalPlayer()); }

// Without a scene manager the mode is None, which is in none of the lists that the checks here
// compare against.
SceneMode Mode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

bool IsOneOf(SceneMode mode, std::initializer_list<SceneMode> modes) {
    for (const SceneMode one : modes) {
        if (mode == one) return true;
    }
    return false;
}

// The instances where a quest fight is taken up on its own.
bool IsQuestInstance(SceneMode mode) {
    return IsOneOf(mode, {SceneMode::ChapterScene, SceneMode::CloneScene, SceneMode::MultiScene, SceneMode::TowerScene,
                          SceneMode::AdventureGroupScene});
}

// The circle is centred on the role's own position, so the role must not be null; the callers test
// it first.
bool EnemyAround(const Ref<IUnitObject>& role, bool leaveOutBorn, float radius) {
    return !UnitObjectManager::Instance()
                ->GetEnemysInCircle(role, role->Position(), {}, radius, 0, leaveOutBorn)
                .IsEmpty();
}

// The search circle of the driver's checks counts units still in their birth action.
bool EnemyInSearchCircle(const Ref<IUnitObject>& role) {
    return EnemyAround(role, false, AutoFightComponent::GetSearchRadius(static_cast<int>(Mode())));
}

// A missing scene manager or scene row counts as not allowed.
bool SceneAllowsAutoFight() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Shared<GameDefine::SceneInfo> info = scenes ? GameData::GetSceneInfo(scenes->SceneId) : nullptr;
    return info && info->isAutoFight;
}

// The walk is ended before auto fight goes on, because AutoFightAutoQuest does nothing for a role
// that is still finding its path.
void StopWalkAndFight() {
    if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
    UnitObjectManager::Instance()->SetAutoFight(true);
}

std::string Constant(std::string_view key) { return GameData::GetGameData(key).value_or(""); }

}  // namespace

void QuestManager::OnUpdate() {
    mUpdateTime += Time::Delta();
    mCheckCutDown += Time::Delta();
    // The timer restarts from 0, so the time beyond the interval is dropped and not carried over
    // to the next round.
    if (mUpdateTime > kGuideInterval) {
        CheckGuidePlayerDoTask();
        mUpdateTime = 0;
    }
    if (mCheckCutDown > kBountyInterval) {
        if (mHiredKiller && mHiredKiller->TargetScene >= 1) {
            ++mHiredKiller->AcceptTime;
            ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::HiredKillerRefreshTask, false);
        }
        mCheckCutDown = 0;
    }
    // The timers above must stay ahead of this return, or they would miss the time of the frames
    // skipped here.
    if (Time::FrameCount() % kCheckFrames != 0) return;
    const SceneMode mode = Mode();
    if (mode == SceneMode::LoveScene) {
        AutoFightAutoQuest(QUEST_LOVE);
    } else if (IsQuestInstance(mode)) {
        // Comes first because it may turn on the auto fight that AutoFightAutoQuest requires.
        CheckEnemysAutoFight();
        AutoFightAutoQuest(QUEST_CLONETYPE);
    }
    UpdateReachPosTask();
    if (packageIsChanged) {
        // Any number of bag changes between two checks leads to one notice. The flag is cleared
        // before sending, so a change raised meanwhile is kept for the next check.
        packageIsChanged = false;
        QuestDataProvider::SendToolChange();
    }
}

// Hints at the main quest once the player has stood idle long enough. Each unmet condition leaves
// through fail, which sets the count back to 0, so the conditions must hold on every pass in a
// row.
void QuestManager::CheckGuidePlayerDoTask() {
    const auto fail = [this] { mGuideToDoTaskTime = 0; };
    const Ref<IUnitObject> role = Role();
    if (!role || !role->DataObject || !GameTools::IsBigWorldScene()) return fail();
    if (RolePropQueryMgr::Level() >= GameTools::IntParse(Constant("AutoQuestGuideMaxLevel"))) return fail();
    if (!role->AnimatorComponent || !role->AnimatorComponent->isNormalIdle()) return fail();
    // Split once and then kept: "A,B" becomes two names. An empty constant is not kept, so it is
    // read again on the next pass.
    if (!mAutoQuestPanel) {
        const std::string panels = Constant("AutoQuestPanel");
        if (!panels.empty()) mAutoQuestPanel = MakeShared<List<std::string>>(cells::ListOf<std::string>(',')(panels));
    }
    if (!mAutoQuestPanel || mAutoQuestPanel->IsEmpty()) return fail();
    if (const Ref<GUIManager> gui = GUIManager::Instance()) {
        // Walks a copy of the list of showing views. One visible, named view outside the permitted
        // names is enough to hold the hint back.
        for (const Ref<IView>& view : List<Ref<IView>>(gui->ShowingView())) {
            if (!view || !view->InShow()) continue;
            const std::string& name = view->Object()->Name();
            if (!name.empty() && !mAutoQuestPanel->Contains(name)) return fail();
        }
    }
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> subs;
    QuestData::GetServerData(quests, subs);
    for (const Shared<QuestDataItem>& quest : quests) {
        // Applies to a quest of any type, as the type is tested only further down.
        if (quest->taskId == currentExcuteTaskID) return fail();
        const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
        if (!row) {
            // Unlike fail, this resets the count but lets the scan go on, so the pass can still
            // end with one interval counted.
            mGuideToDoTaskTime = 0;
            continue;
        }
        if (row->Type != QUEST_MAIN) continue;
        if (row->NotFindPath) return fail();
        for (const Shared<SubQuestDataItem>& sub : quest->SubQuestList) {
            if (sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
            const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
            if (!criteria || criteria->NotFindPath || criteria->CriteriaType == QUEST_CRITERIA_TYPE_LEVEL_UP)
                return fail();
        }
    }
    // Counts whole intervals, not measured time. If the interval were 1 and the limit 10, the
    // tenth pass would give 10 > 10, which is false, and the hint would come on the eleventh.
    mGuideToDoTaskTime += kGuideInterval;
    if (mGuideToDoTaskTime > GameTools::FloatParse(Constant("AutoQuestGuideTime"))) {
        mGuideToDoTaskTime = 0;
        const Ref<ClientEventManager> events = ClientEventManager::Instance();
        events->DispatchEvent(ClientEventDefine::GuideDoMainTask);
        events->DispatchEvent(ClientEventDefine::StartClientGuideEvent,
                              GameTools::IntParse(Constant("AutoQuestGuideID")));
        mAlreadyGuideToDoTask = true;
    }
}

// Acts only for a role in auto fight that stands idle, follows nobody and has no enemy in its
// search circle, so a running fight or walk is not interrupted.
void QuestManager::AutoFightAutoQuest(int questType) {
    const Ref<IUnitObject> role = Role();
    if (!role || role->IsFindingPath() || !role->DataObject || !role->AutoFight() || role->mFollowGuid > 0 ||
        !role->AutoFightComponent)
        return;
    if (EnemyInSearchCircle(role)) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    if (!animator || !(animator->isIdle() || animator->isFightIdle())) return;
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> subs;
    QuestData::GetServerData(quests, subs);
    for (const Shared<QuestDataItem>& quest : quests) {
        const Shared<QuestItem> row = QuestData::GetQuestItem(quest->taskId);
        if (!row || row->Type != questType) continue;
        for (const Shared<SubQuestDataItem>& sub : quest->SubQuestList) {
            if (sub->subTaskState != QUEST_CRITERIA_STATUS_DOING) continue;
            const Shared<QuestCriteriaItem> criteria = QuestCriteriaData::GetQuestCriteriaItem(sub->subTaskId);
            if (!criteria) continue;
            if (criteria->CriteriaType == QUEST_CRITERIA_TYPE_KILL_NPC) ExcutTask(quest);
            // Only the first criterion in progress that has a row decides: if a talk criterion
            // comes before a kill criterion, the quest is not carried out from here.
            break;
        }
    }
}

// Covers the opposite case to AutoFightAutoQuest: auto fight is off and the role is walking for a
// quest, with currentExcuteTaskID at 1 or more.
void QuestManager::CheckEnemysAutoFight() {
    const Ref<IUnitObject> role = Role();
    if (!role || role->AutoFight() || role->mFollowGuid > 0 || !role->AutoFightComponent || !role->IsFindingPath() ||
        currentExcuteTaskID < 1)
        return;
    if (EnemyInSearchCircle(role) && SceneAllowsAutoFight()) StopWalkAndFight();
}

// Being hit replaces the enemy search of CheckEnemysAutoFight, so an attacker outside the search
// circle also ends the walk.
void QuestManager::OnRoleBeHurt(const Any&) {
    if (IsOneOf(Mode(), {SceneMode::NormalScene, SceneMode::SouthBaseArea, SceneMode::NorthBaseArea})) return;
    const Ref<IUnitObject> role = Role();
    if (!role) return;
    if (SceneAllowsAutoFight() && role->IsFindingPath() && currentExcuteTaskID > 0) StopWalkAndFight();
}

void QuestManager::onToolBoxCallBack(int eventType, const std::string& index, const std::string&,
                                     const std::string& viewId) {
    // These events return without touching the flag, so a change already waiting to be sent is
    // kept.
    if (eventType == kViewCreate || eventType == kViewRemoveBefore || eventType == kViewChangeCountBefore) return;
    if (eventType == kViewAdd) {
        // An item that the bag no longer lists counts as not owned.
        const Ref<ViewPortManager> views = ViewPortManager::Instance();
        const Shared<ViewItem> item = views ? views->GetViewItemData(viewId, GameTools::IntParse(index)) : nullptr;
        if (item && item->Owned == 1) return;
    }
    packageIsChanged = true;
}

}  // namespace kage
