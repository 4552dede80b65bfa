// The panel on the left of the main screen: the quest tracker, the team tab (members, following the captain,
// gathering, matching, team voice) and the tab of the current activity's side panel.
//
// One class over several topics: its state lies in the structs below and its methods in files by topic
// (main_left_panel.cpp for the shell, _quest_list, _quest_actions, _team_list, _team_match, _activity, _follow).
// Everything it registers is registered on show and removed on hide, so a hidden panel hears nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "screens/main/ninja_train_item.h"
#include "screens/main/storage_act_name.h"
#include "ui/view/i_view.h"

namespace kage {

class AsyncOperator;
class AudioSource;
class CanvasGroup;
class CustomList;
class GameSceneObj;
class GUISpriteName;
class IUnitObject;
class PanelHideTween;
class RoleObject;
class ScrollView;
class SmartGridEx;
class TabButtonGroupController;
class TeamItemRenderer;
class VarList;
struct CustomListData;
struct QuestDataItem;
struct RequestDataInfo;
struct TeamDataInfo;
template <class TRenderer, class TData>
class SmartGridInstance;

// The widgets, found once at start by path under the panel's root. A path that the template lacks leaves its field
// empty, and what uses it does nothing.
struct MainLeftWidgets {
    Ref<RectTransform> mContent;
    Ref<RectTransform> mLT;
    Ref<Image> mShortCutIma;
    Ref<Image> mSCLeftIma;
    Ref<Image> mTaskImaSelect;
    Ref<Image> mTeamImaSelect;
    Ref<Image> mTaskIma;
    Ref<Image> mTeamIma;
    Ref<TextLabel> mTaskTextTex;
    Ref<Image> mTaskRedPoint;
    Ref<TextLabel> mArmyTextTex;
    Ref<Image> mCurrentActivityIma;
    Ref<Image> mCurrentActivityImaSelect;
    Ref<TextLabel> mCurrentActivityTex;
    Ref<Image> mSCRightIma;
    Ref<RectTransform> mTask;
    Ref<ScrollView> mTaskViewScr;
    Ref<RectTransform> mTaskViewRect;
    Ref<RectTransform> mTeam;
    Ref<Image> mCreateTeamIma;
    Ref<Image> mNotTeamWaitIma;
    Ref<TextLabel> mNotTeamWaitTex;
    Ref<TextLabel> mNotTeamMatchBtnTex;
    Ref<Image> mNotTeamMatchBtnIma;
    Ref<Image> mNewTeamIma;
    Ref<Image> mTeamHallIma;
    Ref<Image> mAroundTeamIma;
    Ref<Image> mTeamMemberIma;
    Ref<Image> mExitIma;
    Ref<Image> mArrayImg;
    Ref<Image> mFollowIma;
    Ref<SmartGridEx> teamGrid;
    Ref<RectTransform> teamGridRect;
    Ref<TextLabel> mFollowTex;
    // The follow button's own word, which says what a tap on it does: follow, or stop following.
    Ref<TextLabel> mFollowCaptionTex;
    Ref<Image> mHideIma;
    Ref<Image> mWaitIma;
    Ref<TextLabel> mWaitITxt;
    Ref<Image> msgTipIma;
    Ref<TextLabel> msgTipNum;
    Ref<Image> mShortCutBg;
    Ref<RectTransform> mTabBtnListRect;
    // The Leave that stands in the button row's place while the team is the player alone, and its button.
    Ref<RectTransform> mLeaveAloneRect;
    Ref<Image> mLeaveAloneIma;
    // The member page's ground, as tall as the page for a team, and as its few lines for a team of one.
    Ref<RectTransform> mMemberGroundRect;
    Ref<AudioSource> mRevListen;
    Ref<Image> mExcuteTaskEffect;
    Ref<CanvasGroup> mCanvasGroup;
    Ref<RectTransform> mShortCurTras;
    Ref<SceneObject> mTaskTab;
    Ref<SceneObject> mTaskTabDi;
    Ref<SceneObject> mAdventureTab;
    Ref<SceneObject> mAdventureTabDi;
    Ref<PanelHideTween> mLeftPanel;
    Ref<GUISpriteName> mImgBtn_mac;
    Ref<TextLabel> mImgBtn_macText;
    Ref<GUISpriteName> mImgBtn_speak;
    Ref<TextLabel> mImgBtn_speakText;
    Ref<SceneTransform> mAutoMatchBg;
    Ref<Image> mBtnAutoMatch;
    Ref<TextLabel> mBtnAutoText;
    // The same object and label as mWaitIma and mWaitITxt.
    Ref<Image> mBtnAutoMatchSmall;
    Ref<TextLabel> mBtnAutoMatchSmallTex;
    Ref<TextLabel> mTargetText;
    Ref<Image> mBtnInvitePlayer;
    Ref<Image> mHiredKillerBtn;
    Ref<RectTransform> mNinjaTrainGrid;
    Ref<RectTransform> mScrvTeamUnit;
    Ref<RectTransform> mNinjaTeamUnit;
    Ref<CustomList> mCList;
    // Shown in the quest list's place while it lists nothing: its ground and its line.
    Ref<Image> mTaskEmptyIma;
    Ref<TextLabel> mTaskEmptyTex;
    // Loaded: the ring of the bounty button and the template of the quest update effect.
    Ref<SceneObject> mCommonEffect;
    Ref<SceneObject> mTaskNewCharacterEffect;
};

// The tabs, the slide of the block and the scene the lists were built for.
struct MainLeftTabState {
    // 1 quests, 2 team, 3 current activity.
    int tabIndex = 1;
    // 1 quests, 2 adventure.
    int mTaskTabIndex = 1;
    // A quest refresh was skipped while another tab showed.
    bool mTaskNeedRefresh = true;
    bool hasTeam = false;
    // The hide arrow turns by 30 degrees a frame, forward to 180 or back to 0.
    bool bRotate = false;
    bool bForward = true;
    bool bMove = false;
    int currRotate = 0;
    bool bHideAni = false;
    bool bShowAni = false;
    // Canvas units.
    float moveXDis = 50;
    // A SceneMode.
    int mSceneType = 1;
    // The screen is cleared for a cutscene (events 87 and 88).
    bool isBeHide = false;
    Vector2 startShortCutPos{0, 0};
    Vector3 mBtnListPos, mNinjaUnitPos, mScrvTeamPos, mAutoMatchPos;
    Vector2 mMemberGroundSize;
    Shared<TabButtonGroupController> mTaskTabController;
};

// The quest list's effects and its frame-delayed team refresh.
struct MainLeftQuestState {
    // The text key of the bracketed prefix, by quest type 0 to 13.
    List<std::string> QuestSampleType{
        "QuestSampleType_None",       "QuestSampleType_Main",       "QuestSampleType_Branch",
        "QuestSampleType_CloneScene", "QuestSampleType_Daily",      "QuestSampleType_Weekly",
        "QuestSampleType_Guide",      "QuestSampleType_Guild",      "QuestSampleType_FiveCricles",
        "QuestSampleType_Teacher",    "QuestSampleType_Treasure",   "QuestSampleType_Love",
        "QuestSampleType_Book",       "QuestSampleType_HiredKiller"};
    // Around the cell of the quest executed last.
    Ref<SceneObject> mTaskClickRoundEffect;
    std::string UI_ZJM_renwuing = "UI_ZJM_renwuing";
    NO_SCRIPT Shared<AsyncOperator> mAsyncOperator;
};

// The team list, the match animation and the ninja-train slots.
struct MainLeftTeamState {
    // The other members as shown; in ninja-train mode everybody.
    List<Shared<TeamDataInfo>> teamList;
    NO_SCRIPT Shared<SmartGridInstance<TeamItemRenderer, Shared<TeamDataInfo>>> gridIns;
    List<std::string> arr{".", "..", "...", "....", ".....", "......"};
    // Shared by the follow label and the match label.
    int idx = 0;
    // The local player's row in "team_rec"; picks the stand offsets around the captain.
    int standIndex = 0;
    bool needSwitchArmyTab = false;
    // The "TeamID" that the tabs last answered: a show runs the team change again, and only a team that differs from
    // this one turns the tabs, so that the tab that the player chose comes back when a talk or the dressing room ends.
    int mTeamIdSeen = 0;
    int64_t mNinjaTrainTeamTarget = 28;
    Ref<SceneObject> mNinjaTrainItem;
    // The full height of a slot's HP column, canvas units.
    float mBloodHight = 100;
    // By job 1 to 4.
    List<std::string> mJobImageName{"zhiye_2", "zhiye_1", "zhiye_3", "zhiye_4"};
};

// Following the captain.
struct MainLeftFollowState {
    // The captain followed, 0 when none ("TeamFollowRGUID").
    int64_t mRguid = 0;
    // "Dead" when the panel showed.
    int isDead = 0;
    // Offsets around the captain in pairs, (x, z).
    List<Vector2> aroundCoord{{0, -0.5f}, {0, 0.5f},    {0.5f, -0.5f},  {-0.5f, 0.5f}, {0.5f, 0},
                              {-0.5f, 0}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {1, 1},        {-1, -1},
                              {-1, 1},    {1, -1},      {1, -1.5f},     {1, 1.5f}};
    NO_SCRIPT std::optional<Vector3> lastPosition;
    bool needStopFollow = false;
    bool realBreakFollow = false;
    // Unscaled seconds since start-up of the last follow start or "follow again" request; negative before the first.
    float lastFollowTime = -1;
    // Unscaled seconds of the last stand-up that the follow asked for; negative before the first.
    float lastStandUpTime = -1;
    Vector3 mTempPos;
    // The stop request went out for this captain while the stick moved; cleared when "TeamFollowRGUID" changes.
    bool mCancelFollowSent = false;
};

// The box that asks a member to answer the captain's call to gather.
struct JoinGroupMessagePanelInfo {
    JoinGroupMessagePanelInfo() = default;
    JoinGroupMessagePanelInfo(int type, std::string info, Any arg, uint16_t okEvent, uint16_t cancelEvent, int64_t time,
                              std::string title, bool defaultOper, bool clientEvents)
        : msg_type(type),
          msg_info(std::move(info)),
          msg_arg(std::move(arg)),
          msg_okevent(okEvent),
          msg_cancelevent(cancelEvent),
          msg_time(time),
          msg_title(std::move(title)),
          defOper(defaultOper),
          useCEvent(clientEvents) {}

    int msg_type = 0;
    std::string msg_info;
    Any msg_arg;
    uint16_t msg_okevent = 0;
    uint16_t msg_cancelevent = 0;
    int64_t msg_time = 0;
    std::string msg_title;
    bool defOper = false;
    bool useCEvent = false;
};

// ---- Rules over values, which need no panel

// The first bytes of a name, cut at a whole character, with "..." after a cut; names under 6 bytes stay whole.
std::string ShortTeamName(std::string_view name);
// The quest types that a scene mode lists: -1 all, 0 none, else that one type.
int AdmittedQuestType(int sceneMode);
// The colour of a tab label: highlighted for the shown tab.
std::string TabLabel(std::string_view text, bool highlight);
// How a follower's camera sees the captain: the way the camera looks, on the ground (x, z), and how near the captain
// the follower's walk stops.
struct NO_SCRIPT FollowSight {
    Vector2 view;
    float stopWithin = 0;
};
// The stand offset (x, z, from the captain) that a follower at `follower` (from the captain) walks to, put where his
// own body does not hide the captain from his camera, which looks over his back as it looks now. Walking straight at
// it he stops `stopWithin` from the captain, on it, or anywhere between; where the captain would stand less than
// `room` off the camera's line of sight at any of these, or the follower would cross that line, a follower already a
// body's room (`room`) off the line stays so, walking to the place `stopWithin` behind the captain and a body's room
// to his side of it, and any other is led a body's room beside the line where he comes `stopWithin` of the captain,
// to a stand point at least a body's room from him, on the side that leaves him clearer. An offset that leaves the
// captain in sight stays.
NO_SCRIPT Vector2 InSightOfCaptain(Vector2 offset, Vector2 follower, const FollowSight& sight, float room);
// Where a follower who stands at `follower` goes to stand by the captain: the captain moved by `first` (x, z), else by
// `second`, each lengthened to a body's room (`MoveRules::kBodyRoom`) where it is shorter, moved into the sight of his
// camera (`InSightOfCaptain`) when `sight` is given, and put on the ground found below its probe (from 0.5 above the
// captain, then 0.5 above the first try's ground), taken when it lies within 0.5 of the captain's height and is
// reachable; else a body's room from the captain on the follower's side, in sight too, where that is level and
// reachable; else the place nearest that, on rings a body's room and up to 0.8 m more round the captain, that is; else
// that first place all the same, at the captain's height where its ground is out of step.
NO_SCRIPT Vector3 StandPoint(Vector3 captain, Vector3 follower, Vector2 first, Vector2 second,
                             const std::function<float(Vector3)>& groundBelow,
                             const std::function<bool(Vector3)>& reachable,
                             const std::optional<FollowSight>& sight = std::nullopt);

class MainLeftPanel : public IView,
                      public MainLeftWidgets,
                      public MainLeftTabState,
                      public MainLeftQuestState,
                      public MainLeftTeamState,
                      public MainLeftFollowState {
public:
    MainLeftPanel();
    ~MainLeftPanel() override;

    // ---- Shell (main_left_panel.cpp)
    void OnPreView() override;
    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnResume() override;
    void OnDestroy() override;
    Ref<RoleObject> GetRole() const;
    void SetTabButtonStatus(bool select);
    void ShowTaskTab();
    void SelectTaskTab(int index);
    void SetCurrentPanelVisble(bool visible);
    void InitPnaelData();
    void onClickTaskButtonHandler(Ref<SceneObject> clicked);
    void onClickHideHandler(Ref<SceneObject> clicked);
    void moveEnd();
    void onClickExitHandler(Ref<SceneObject> clicked);
    void onOkBtn(const Any& unused);
    void sureExcute();
    void OnSwitchScene(const Any& sceneMode);
    void onEnterScene(const Any& unused);
    void CheckDead();
    void OnClearScreenPanel(const Any& unused);
    void OnRestoreScreenPanel(const Any& unused);
    void OnLevelChanged(Shared<GameSceneObj> player);
    void LoadTaskingComplete(Ref<SceneObject> effect);

    // ---- Quest list (main_left_panel_quest_list.cpp)
    void RefreshShortCutTaskList(int tab, bool all, int64_t questId);
    void UpdateTaskList(int tab);
    NO_SCRIPT Shared<CustomListData> GetMainLeftQuestCell(Shared<QuestDataItem> quest);
    int64_t GetQuestTimeFromProxy(int64_t questId) const;
    NO_SCRIPT bool CheckCanAccept(const List<Shared<QuestDataItem>>& quests) const;
    void on_record_add_row(const std::string& name, int row, int rows) override;
    void on_record_remove_row(const std::string& name, int row) override;
    void on_record_remove_row_before(const std::string& name, int row) override;
    void on_record_single_grid(const std::string& name, int row, int column) override;
    void on_record_clear(const std::string& name) override;
    void updateRecordChanged(const std::string& name, bool all, int64_t questId);
    void updateLoopQuestStep(int64_t questId);
    void RecordChangeWaitFram(const Any& unused);

    // ---- Quest actions (main_left_panel_quest_actions.cpp)
    NO_SCRIPT void OnSelectItem(Shared<CustomListData> row);
    void OnTreeViewSelect(const Any& questId);
    void OnClickNpc(const Any& unit);
    void OnQuestFlowingNpc(const Any& criteriaId);
    void OnGuideDoTask(const Any& unused);
    void ExcuteTaskEffect(const Any& questId);
    void CloseExcuteTaskEffect(const Any& unused);
    void onClickTaskCancelFollow(const Any& unused);
    void OnHiredKillerSyncInfo(const Any& refresh);
    void OnClickHiredKiller(Ref<SceneObject> clicked);
    void CheckHiredKillerBtnShow();
    void BtnEffLoad(Ref<SceneObject> parent);
    void showUpdateEffect(const std::string& name, int row);
    void DelayShowUpdateEffect(const List<Any>& args);
    void OnTimerDeleteEffect(const List<Any>& args);
    bool TaskImaShowStatus() const;

    // ---- Team list (main_left_panel_team_list.cpp)
    void updateTeamData();
    void onTeamChanged(Shared<GameSceneObj> player);
    void onTeamLeaderChanged(Shared<GameSceneObj> player);
    void onClickTeamButtonHandler(Ref<SceneObject> clicked);
    void CheckSwitchArmyTab();
    void updateTeamUI();
    void SetTeamPanel();
    bool IsShowNinjaPanel() const;
    void SetTeamTypeStatus(int64_t teamTarget);
    void SetArmyText(int count);
    void ChangeTeamHud(bool on);
    // Lays the member page out for a team of `count`: a team of one has no rows, so its captain's word on how a team
    // grows and its Leave stand at the top of a page no taller than they are.
    void LayMemberPage(int count);
    void OnTeamMemberPropChange(const VarList& args);
    void onUpdatePlayerHP(int64_t guid, int64_t value, int64_t maximum);
    void onUpdatePlayerMP(int64_t guid, int64_t value, int64_t maximum);
    void updateProperties(int style, int64_t guid, int64_t value, int64_t maximum);
    void UpdateGroupUp(int64_t guid, int64_t hp, int64_t maxHp);
    void updateAggroArrow(const Any& name);
    void TeamCreateCall();
    void TeamFirstSetDataCall();
    NO_SCRIPT void ShowNinjaItemData(const List<Shared<TeamDataInfo>>& list);
    void GetNinjaTeamItems();
    void CreateNinjaTrainItems(Ref<SceneObject> slotTemplate);
    NO_SCRIPT Shared<NinjaTrainItem> GetNinjaItemComp(Ref<SceneObject> slot) const;
    void LoadTeamItemCall(const Any& loaded, const Any& user);
    NO_SCRIPT void ShowNinjaItem(const Shared<NinjaTrainItem>& slot, const Shared<TeamDataInfo>& entry, bool show);
    std::string DealName(const std::string& name) const { return ShortTeamName(name); }
    void NinjaTrainEventOprate(bool on);
    void OnClickAddPlayerEvent(Ref<SceneObject> clicked);
    void OnClickBloodBgEvent(Ref<SceneObject> clicked);
    NO_SCRIPT const List<Shared<NinjaTrainItem>>& NinjaTrainList() const { return mNinjaTrainList; }

    // ---- Matching, creation and voice (main_left_panel_team_match.cpp)
    void CtrlTeamNum(const Any& unused);
    void onClickImgBtn_macHandler(Ref<SceneObject> clicked);
    void onClickImgBtn_speak(Ref<SceneObject> clicked);
    void updateTeamMatch();
    void onTeamMatchChanged(Shared<GameSceneObj> player);
    void OnTeamTargetChanged(Shared<GameSceneObj> player);
    void ShowAutoMatchTeam(bool value);
    void updateTeamMathTimer();
    void upateMatchStatus();
    void OnClickTeamMatch(Ref<SceneObject> clicked);
    void OnClickNotTeamMatch(Ref<SceneObject> clicked);
    void OnClickeInvitePlayer(Ref<SceneObject> clicked);
    void onCreateNewTeam(Ref<SceneObject> clicked);
    void onCreateTeam(const Any& unused);
    void onCreateTeamBtn(const Any& unused);
    void onOpenTeamHall(Ref<SceneObject> clicked);
    void onOpenTeamAround(Ref<SceneObject> clicked);

    // ---- Current-activity side panels (main_left_panel_activity.cpp)
    void OnStorage(const Any& announcement);
    void UICtrlLogic(const std::string& name, bool show);
    void DynamicCtrlCurrentBtn(bool visible);
    void onClickCurrentActHandler(Ref<SceneObject> clicked);
    void ShinobidoHandle(const Any& unused);
    void HuituBossCtrl(const Any& inScene);
    void ShowCurrentLeftPanel();
    // The side panels shown and not hidden yet, in the order they were shown; the last is the current one.
    PROPERTY const Map<std::string, bool>& CurrPanelSequence() const { return mCurrPanelSequence; }

    // ---- Following the captain and gathering (main_left_panel_follow.cpp)
    void onFollowChanged(Shared<GameSceneObj> player);
    // The follow button's word, from whether the player follows.
    void ShowFollowCaption();
    void updataFollowRGU();
    bool CheckCaptainVisible(Vector3& pos);
    bool CheckCaptainOverDistance() const;
    void upateFollowCaptain();
    Vector3 GetWalkPosition(Vector3 captain);
    void onClickFollowHandler(Ref<SceneObject> clicked);
    void AutoFollowCaptain(const Any& unused);
    void OnCancelTeamFollow(const Any& unused);
    void onBreakFollow(const Any& unused);
    void onCancelConvey(const Any& unused);
    void onClickArrayHandler(Ref<SceneObject> clicked);
    void updateTeamRequest();
    void BeArrayOkEvent(const Any& captainName);
    void BeArrayCancelEvent(const Any& captainName);
    void OnSyncPosition(const VarList& args);
    void OnDeadChanged(Shared<GameSceneObj> player);
    void JoyStackStart(const Any& unused);

private:
    void FindWidgets();
    void AddEvent();
    void RemoveEvent();
    void RegisterEvents(bool add);
    void RegisterClicks(bool add);
    void RegisterClientEvents(bool add);
    // Hidden, the panel hears only the steps' record, so that a new step's escort is made whatever it shows.
    void RegisterRecords(bool add);
    void RegisterCustomMessages(bool add);
    void RegisterBindings(bool add);
    void DestroyComponent();
    void FollowFrame(int frame);
    void FadeFrame();
    void SlideBlock(bool hide);
    void ShowTeamPages(bool member, bool create);
    void PlaceExecutingFrame();
    void PlaceRoundEffect(Ref<SceneObject> cell);
    void ParkRoundEffectIfOn(int64_t questId);
    // Shows the line of no quest in the list's place exactly while the list holds no cell.
    void ShowNoQuestLine();
    void ShowAdventureTab();
    void ShowVoiceLooks();
    void SetMatchWaitText(Ref<TextLabel> label);
    Shared<GameSceneObj> PlayerData() const;
    int TeamRowCount() const;

    List<Shared<NinjaTrainItem>> mNinjaTrainList;
    Map<std::string, bool> mCurrPanelSequence;
    bool mEventsAdded = false;
    bool mStarted = false;
};

}  // namespace kage
