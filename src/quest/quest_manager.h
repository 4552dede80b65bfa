// Drives the local player's current quest step (walks to the target, talks, fights, opens the step's panel, reports
// reached positions) and keeps the quest-execution state that the tracker, the quest order, the quest-flow NPCs and
// the scripts read. It never changes a quest's state itself: the server answers through the quest records.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "common/interfaces/i_quest_manager.h"
#include "config/world/hired_killer_data_info.h"
#include "engine/core/manager.h"
#include "quest/quest_types.h"

namespace kage {

class GameSceneObj;
class IUnitObject;
class VarList;
struct FindPathInfo;
struct LoopQuestDataItem;
struct QuestCriteriaItem;
struct QuestDataItem;
struct SubQuestDataItem;

// A position or gather condition of a doing criterion.
struct QuestPosInfo {
    // 10 gather, 11 progress area, 15 position.
    int sub_type = 0;
    // Its height becomes the ground's each time the distance to it is measured.
    Vector3 pos;
    int scene_id = 0;
    int64_t sub_id = 0;
    float radius = 0;
    // The gather NPC's config id.
    int64_t npc = 0;
    // Counts only while the player is in a group.
    bool needGroup = false;
};

// Installed for good as its interface, as what that reads and resets is class-level (quest_manager.cpp). It names no
// `Interface`, so that the one in a scene does not take that place and leave none behind as it goes.
class QuestManager : public Manager<QuestManager>, public IQuestManager {
public:
    NO_SCRIPT bool QuestExcuting() const override { return Instance() && isExcuting; }
    NO_SCRIPT void SetQuestOpenAutoFight(bool value) override { isQuestOpenAutoFight = value; }
    NO_SCRIPT void ResetFlow() override;

    // ---- Core (quest_manager.cpp, _tick, _bounty, _transfer)
    void OnCreated() override;
    void OnDestroyed() override;
    // Every frame, from the main loop.
    void OnUpdate();
    // Class-level, as the scripts read it.
    PROPERTY static bool Excuting() { return isExcuting; }
    PROPERTY Shared<HiredKillerDataInfo> mHiredKillerInfo() const { return mHiredKiller; }
    void SetmHiredKillerInfo(Shared<HiredKillerDataInfo> info) { mHiredKiller = std::move(info); }

    void OnDestroyPanel(const Any& panelName);
    void OnExcuteTask(const Any& questId);
    void OnCloseExcuteTask(const Any& unused);
    void OnHiredKillerSyncInfo(const Any& state);
    void OnSwitchScene(const Any& sceneMode);
    void OnStartSwitchScene(const Any& unused);
    void OnProgressSwitchScene(const Any& sceneId);
    void EventExcuteTask(const Any& quest);
    void MainLeftRefresh(const Any& unused);
    void onToolBoxCallBack(int eventType, const std::string& index, const std::string& name, const std::string& viewId);
    void OnLevelChanged(Shared<GameSceneObj> player);
    // Nothing in the driver binds it; any caller may, with any argument.
    void OnRoleBeHurt(const Any& unused);

    void CheckGuidePlayerDoTask();
    void AutoFightAutoQuest(int questType);
    void CheckEnemysAutoFight();

    // The transfer prompt for a target in another scene.
    void ShowTransfer(int sceneId);
    void SwitchScene(int sceneId);
    void OnCancelMapEvent();

    // ---- Running a step (_run, _arrival)
    void ExcutTask(Shared<QuestDataItem> data);
    void OnQuestFindPathOver(Shared<FindPathInfo> findPathData);
    // The confirmation of the instance box: leaves the instance the player is in.
    void on_ok_btn_func(const Any& unused);

    // ---- Conditions, markers, gather targets (_conditions, _markers)
    // A formula "expression op target", op one of <=, <, ==, >=, >.
    static void CalculateCondition(const std::string& formula, bool& flag, int& target);
    bool MatchFindPathConditions(const Shared<QuestCriteriaItem>& criteria);
    // "#GuildBuildLevel" and a building type, to that building's level.
    static Shared<Map<std::string, int>> GetGuildConditionParam();
    void GetQuestAllConditionInfo(const List<Shared<QuestDataItem>>& quests,
                                  const List<Shared<SubQuestDataItem>>& subs);
    // The map's own list, or a new empty one.
    Shared<List<Shared<QuestPosInfo>>> GetTypeCondition(int type);
    void UpdateReachPosTask();
    // The nearest gather NPC or progress area within 5 of the player.
    void GetGatherUnit(Ref<IUnitObject>& unit, Shared<QuestCriteriaItem>& criteria);
    void CheckQuestBubble(const List<Shared<QuestDataItem>>& quests, const List<Shared<SubQuestDataItem>>& subs);
    void CheckOneNpcHaveQuestBubble(Ref<IUnitObject> unused);
    void CheckQuestFlag(Shared<QuestDataItem> data, bool isDelete);
    void AddLoopQuestFlag();
    void ExcutAcceptLoopTask(Shared<LoopQuestDataItem> loop);
    void QuestDeleteEvent(int64_t questId);
    void QuestCriteriaDeleteEvent(int64_t criteriaId);

    // ---- Cutscenes and dialogue (_story)
    void PlayQuestCG(int storyId, int64_t criteriaId);
    void QuestOpenPanel(Shared<QuestCriteriaItem> criteria);
    void ShowTalkDialog(Shared<TalkDialogPanelData> data);
    // The callback of the one-second timer of a bubble story; takes the story row.
    void DelayShowTalkBubble(const Any& story);

    // Written by the tracker on events 306, 307 and 66.
    static inline int64_t currentExcuteTaskID = 0;
    // The quest executed in the big world, resumed after a scene change.
    static inline int64_t changeSceneExcuteTaskID = 0;
    static inline int64_t lastExcuteTaskID = 0;
    static inline int64_t lastExcuteTaskNotSwitch = 0;
    // For scripts only.
    static inline int64_t excuteTaskWhenPlayCG = 0;
    // Auto-battle was switched on at a kill target; any change of the auto-battle state clears it.
    static inline bool isQuestOpenAutoFight = false;
    // The panel last opened for a criterion.
    static inline std::string questOpenPanel;
    static inline bool isExcuting = false;
    // The quest row added last, written by the tracker.
    static inline int64_t currentAddQuestID = 0;
    static inline bool mAlreadyGuideToDoTask = false;

    // Set and cleared by the status panel while its gather controls show.
    bool isGathering = false;
    // Seconds, counted in steps of the check's interval.
    float mGuideToDoTaskTime = 0;
    NO_SCRIPT Shared<List<std::string>> mAutoQuestPanel;
    bool packageIsChanged = false;
    NO_SCRIPT Map<int, Shared<List<Shared<QuestPosInfo>>>> mQuestConditionList;
    NO_SCRIPT List<Shared<QuestBubbleInfo>> mQuestbubbleList;
    float mUpdateTime = 0;
    float mCheckCutDown = 0;

private:
    static constexpr float kGuideInterval = 0.3f;
    static constexpr float kBountyInterval = 1.0f;
    static constexpr int kCheckFrames = 20;
    static constexpr float kDefaultReach = 3;
    static constexpr float kGatherReach = 5;

    // Drops from mReachReported the criteria whose points the condition map no longer holds.
    void ForgetReportsGone();

    Shared<HiredKillerDataInfo> mHiredKiller;
    // The reached-point check's copy of the points, kept so that a steady check allocates nothing.
    List<Shared<QuestPosInfo>> mReachWalk;
    // The position criteria reported since the player last came within their reach: each is reported once per
    // arrival. An id goes when the player leaves the place, or when its point leaves the condition map (the step is
    // done or its row went), so that a step given anew is reported again.
    List<int64_t> mReachReported;
};

}  // namespace kage
