/*
 * Drives the left block of the main screen: its task, team and activity tabs, the slide that hides
 * it, and the following of the team's captain. OnStart finds the widgets, OnShow hooks the events
 * and draws the present state, OnHide unhooks all but one record, and OnDestroy releases the rest.
 * tabIndex names the page (1 task, 2 team, 3 current activity), and SetTabButtonStatus draws it
 * from that, mSceneType and hasTeam, so these are set before it is called. OnUpdate runs the
 * frame-based animations and, depending on mRguid, either keeps up the follow or asks for it
 * again.
 */
#include "screens/main/main_left_panel.h"

#include "common/callback_define.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/activity/ninja_delega_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/shadow.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "fx/panel_hide_tween.h"
#include "fx/tween_manager.h"
#include "fx/ui_effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_system.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/quest_main_left_check.h"
#include "screens/main/screen_blocks.h"
#include "screens/main/team_item_renderer.h"
#include "social/data_provider_manager.h"
#include "social/team_data_provider.h"
#include "social/team_pos_sync_provider.h"
#include "ui/view/async_operator.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/custom_list.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/smart_grid.h"
#include "ui/widgets/smart_grid_instance.h"
#include "ui/widgets/tab_button_group_controller.h"
#include "unit/move/find_path_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;

constexpr std::string_view kHighlight = "#FFF0B6FF";
constexpr std::string_view kPlain = "#B6B0A2FF";
// The adventure sub-tab opens with this row of the daily activities.
constexpr int kAdventureDailyRow = 39;
// Degrees a frame for the hide button: a half turn of 180 takes six frames.
constexpr int kTurnStep = 30;
constexpr float kSlideSeconds = 0.5f;
// Change of alpha a frame, so a full fade takes about ten frames. The slide is timed in seconds
// instead, and the two need not end together.
constexpr float kFadeStep = 0.1f;
constexpr float kRefollowSeconds = 0.5f;
// The follow's label and its movement are checked at different rates: frame 5 renews the label
// alone, frame 10 does both.
constexpr int kFollowLabelFrames = 5;
constexpr int kFollowCheckFrames = 10;
constexpr int kBountyCheckFrames = 10;
// Frames between two measures of the main screen's blocks for the plates' bubbles.
constexpr int kPlateBlockFrames = 5;
constexpr float kFirstTeamRefreshSeconds = 1;

// Both roots end with a slash, since Path joins its two parts without adding one.
constexpr std::string_view kRoot = "content/LT/ShortCut/";
constexpr std::string_view kTeamPage = "content/LT/ShortCut/SCRight/Team/";

// The steps' record, which the panel keeps hearing while it is hidden, for the escorts that a new step makes.
constexpr std::string_view kCriteriaRecord = "QuestCriteriaRecord";
// The records heard while the panel is shown. RegisterRecords goes through this list both to add
// and to remove.
constexpr std::string_view kRecords[] = {"team_rec",
                                         "BeRequestRecord",
                                         "QuestRecord",
                                         "QuestCriteriaRecord",
                                         "QuestAcceptRecord",
                                         "LoopQuestRecord",
                                         "KillLordSceneRec",
                                         "QuestRandomTORFNpcRec",
                                         "QuestRedPointRemoveRecord",
                                         "AdventureBookProxyRec"};

std::string Path(std::string_view root, std::string_view rest) { return std::string(root) + std::string(rest); }

// mSceneType is kept as an int because it also arrives as one in the scene event; this compares it
// with the enum.
bool IsMode(int mode, SceneMode which) { return mode == static_cast<int>(which); }

}  // namespace

// Wraps the text in a rich-text colour tag: TabLabel("A", true) gives
// "<color=#FFF0B6FF>A</color>".
std::string TabLabel(std::string_view text, bool highlight) {
    return "<color=" + std::string(highlight ? kHighlight : kPlain) + ">" + std::string(text) + "</color>";
}

MainLeftPanel::MainLeftPanel() = default;
MainLeftPanel::~MainLeftPanel() = default;

Ref<RoleObject> MainLeftPanel::GetRole() const { return LocalPlayer(); }

// Null as long as there is no local player, so callers test the result before reading a property.
Shared<GameSceneObj> MainLeftPanel::PlayerData() const {
    const Ref<RoleObject> role = GetRole();
    return role ? role->DataObject : nullptr;
}

int MainLeftPanel::TeamRowCount() const { return TeamDataProvider::GetTeamNum(); }

void MainLeftPanel::OnPreView() { IView::OnPreView(); }

void MainLeftPanel::OnResume() { IView::OnResume(); }

void MainLeftPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    // Has to come first: the steps below work on the widgets that it finds.
    FindWidgets();
    if (mSCRightIma) {
        UIEffectManager::GetUIEffect(UI_ZJM_renwuing, SceneObjectDelegate{this, &MainLeftPanel::LoadTaskingComplete},
                                     mSCRightIma->Transform(), false, false);
    }
    CtrlTeamNum({});
    ShowVoiceLooks();
    InitPnaelData();
    mAsyncOperator = AsyncOperator::Retrieve();
    mAsyncOperator->WaitFrame = 1;
    // Set last, once the widgets and the layout values are in place.
    mStarted = true;
}

// Ties each widget field to its path in the template, so renaming a node there means changing its
// path here. The rest of the panel tests these fields before use.
void MainLeftPanel::FindWidgets() {
    mContent = GetChildRectTransform("content");
    mLT = GetChildRectTransform("content/LT");
    mShortCutIma = GetChildImage("content/LT/ShortCut");
    mSCLeftIma = GetChildImage(Path(kRoot, "SCLeft"));
    mTaskImaSelect = GetChildImage(Path(kRoot, "SCLeft/Task/Select"));
    mTeamImaSelect = GetChildImage(Path(kRoot, "SCLeft/Army/Select"));
    mTaskIma = GetChildImage(Path(kRoot, "SCLeft/Task"));
    mTeamIma = GetChildImage(Path(kRoot, "SCLeft/Army"));
    mTaskTextTex = GetChildText(Path(kRoot, "SCLeft/Task/TaskText"));
    mTaskRedPoint = GetChildImage(Path(kRoot, "SCLeft/Task/RedPoint"));
    mArmyTextTex = GetChildText(Path(kRoot, "SCLeft/Army/ArmyText"));
    mCurrentActivityIma = GetChildImage(Path(kRoot, "SCLeft/CurrentActivity"));
    mCurrentActivityImaSelect = GetChildImage(Path(kRoot, "SCLeft/CurrentActivity/Select"));
    mCurrentActivityTex = GetChildText(Path(kRoot, "SCLeft/CurrentActivity/CurrentTex"));
    mSCRightIma = GetChildImage(Path(kRoot, "SCRight"));
    mTask = GetChildRectTransform(Path(kRoot, "SCRight/Task"));
    mTaskViewScr = GetChildScrollRect(Path(kRoot, "SCRight/Task/TaskView"));
    mTaskViewRect = GetChildRectTransform(Path(kRoot, "SCRight/Task/TaskView"));
    mTeam = GetChildRectTransform(Path(kRoot, "SCRight/Team"));
    mCreateTeamIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam"));
    mNotTeamWaitIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam/Img_Wait"));
    mNotTeamWaitTex = GetChildText(Path(kTeamPage, "Tab_CreateTeam/Img_Wait/STxt_Pare"));
    mNotTeamMatchBtnTex = GetChildText(Path(kTeamPage, "Tab_CreateTeam/Img_Wait/Btndi/Text"));
    mNotTeamMatchBtnIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam/Img_Wait/Btndi"));
    mNewTeamIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam/ImgBtn_NewTeam"));
    mTeamHallIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam/ImgBtn_TeamHall"));
    mAroundTeamIma = GetChildImage(Path(kTeamPage, "Tab_CreateTeam/ImgBtn_NearTeam"));
    mTeamMemberIma = GetChildImage(Path(kTeamPage, "Tab_TeamMember"));
    mExitIma = GetChildImage(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_Exit"));
    mArrayImg = GetChildImage(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_Array"));
    mFollowIma = GetChildImage(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow"));
    teamGrid = GetChild<SmartGridEx>(Path(kTeamPage, "Tab_TeamMember/Scrv_Team/Viewport/Content"));
    teamGridRect = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/Scrv_Team/Viewport/Content"));
    mFollowTex = GetChildText(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow/_STxt_Follow"));
    mFollowCaptionTex = GetChildText(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow/Caption"));
    mHideIma = GetChildImage("content/LT/Image");
    mWaitIma = GetChildImage(Path(kTeamPage, "Tab_TeamMember/Scrv_Team/Viewport/Img_Wait"));
    mWaitITxt = GetChildText(Path(kTeamPage, "Tab_TeamMember/Scrv_Team/Viewport/Img_Wait/STxt_Pare"));
    msgTipIma = GetChildImage(Path(kRoot, "SCLeft/Army/Img_MsgTips"));
    msgTipNum = GetChildText(Path(kRoot, "SCLeft/Army/Img_MsgTips/Txt_reqNum"));
    mShortCutBg = GetChildImage(Path(kRoot, "BG"));
    mTabBtnListRect = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList"));
    mLeaveAloneRect = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/Tab_LeaveAlone"));
    mLeaveAloneIma = GetChildImage(Path(kTeamPage, "Tab_TeamMember/Tab_LeaveAlone/ImgBtn_Exit"));
    mMemberGroundRect = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/Ground"));
    mRevListen = GetChild<AudioSource>("content/LT/RevListen");
    mExcuteTaskEffect = GetChildImage(Path(kRoot, "SCRight/ExcuteTask"));
    if (mShortCutIma) {
        const Ref<SceneObject> block = mShortCutIma->Object();
        mCanvasGroup = block->GetComponent<CanvasGroup>();
        mShortCurTras = block->GetComponent<RectTransform>();
        mLeftPanel = block->GetComponent<PanelHideTween>();
        // The block's place at rest. SlideBlock measures both ends of the slide from it, so it is
        // read here, before the block can have moved.
        if (mShortCurTras) startShortCutPos = mShortCurTras->AnchoredPosition();
    }
    mTaskTab = GetChildGameObject(Path(kRoot, "SCRight/Task/TaskTab/TaskBtn"));
    mTaskTabDi = GetChildGameObject(Path(kRoot, "SCRight/Task/TaskTab/TaskBtn/CheckImage"));
    mAdventureTab = GetChildGameObject(Path(kRoot, "SCRight/Task/TaskTab/AdventureBtn"));
    mAdventureTabDi = GetChildGameObject(Path(kRoot, "SCRight/Task/TaskTab/AdventureBtn/CheckImage"));
    mImgBtn_mac = GetChild<GUISpriteName>(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_mac"));
    mImgBtn_macText = GetChildText(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_mac/_STxt_Exit"));
    mImgBtn_speak = GetChild<GUISpriteName>(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_speak"));
    mImgBtn_speakText = GetChildText(Path(kTeamPage, "Tab_TeamMember/Tab_BtnList/ImgBtn_speak/_STxt_Exit"));
    mAutoMatchBg = GetChildTransform(Path(kTeamPage, "Tab_TeamMember/TeamBtnCtrl"));
    mBtnAutoMatch = GetChildImage(Path(kTeamPage, "Tab_TeamMember/TeamBtnCtrl/Common_Match"));
    mBtnAutoText = GetChildText(Path(kTeamPage, "Tab_TeamMember/TeamBtnCtrl/Common_Match/Text"));
    // Second names for the waiting image and its text: a change to one shows in the other, and
    // RegisterClicks makes the waiting image a match button.
    mBtnAutoMatchSmall = mWaitIma;
    mBtnAutoMatchSmallTex = mWaitITxt;
    mTargetText = GetChildText(Path(kTeamPage, "Tab_TeamMember/Scrv_Team/Viewport/Img_Wait/STxt_Target"));
    mBtnInvitePlayer = GetChildImage(Path(kTeamPage, "Tab_TeamMember/TeamBtnCtrl/Common_Btn00"));
    mHiredKillerBtn = GetChildImage("content/CB/HiredKiller");
    mNinjaTrainGrid = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/NinjaTeam/Grid"));
    mScrvTeamUnit = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/Scrv_Team"));
    mNinjaTeamUnit = GetChildRectTransform(Path(kTeamPage, "Tab_TeamMember/NinjaTeam"));
    mCList = GetChild<CustomList>(Path(kRoot, "SCRight/Task/TaskView/_Viewport/Content"));
    mTaskEmptyIma = GetChildImage(Path(kRoot, "SCRight/Task/TaskView/Empty"));
    mTaskEmptyTex = GetChildText(Path(kRoot, "SCRight/Task/TaskView/Empty/Text"));
}

// Receives the round effect once it is loaded and keeps it switched off until it is wanted.
void MainLeftPanel::LoadTaskingComplete(Ref<SceneObject> effect) {
    if (!effect) return;
    // The view may have gone before the effect arrived; nothing would own it then, so it is given
    // back at once.
    if (!ViewObject) return UIEffectManager::DestoryEffect(effect);
    mTaskClickRoundEffect = effect;
    effect->SetName("RoundEffect");
    effect->SetActive(false);
}

// Notes the places and the size that the widgets have at start, so it must run after FindWidgets.
// Missing widgets leave their value untouched.
void MainLeftPanel::InitPnaelData() {
    if (mTabBtnListRect) mBtnListPos = mTabBtnListRect->LocalPosition();
    if (mNinjaTeamUnit) mNinjaUnitPos = mNinjaTeamUnit->LocalPosition();
    if (mScrvTeamUnit) mScrvTeamPos = mScrvTeamUnit->LocalPosition();
    if (mAutoMatchBg) mAutoMatchPos = mAutoMatchBg->LocalPosition();
    if (mMemberGroundRect) mMemberGroundSize = mMemberGroundRect->SizeDelta();
}

void MainLeftPanel::OnShow() {
    IView::OnShow();
    // Hooks the events before the state is read below, so a change that follows is heard.
    AddEvent();
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Needed before SetTabButtonStatus, which labels and fills the first tab differently in a team
    // competition.
    mSceneType = scenes ? static_cast<int>(scenes->SceneModel()) : 0;
    const Shared<GameSceneObj> data = PlayerData();
    isDead = data ? data->QueryPropInt("Dead") : 0;
    SetTabButtonStatus(true);
    ShowTaskTab();
    // Events were unhooked while the panel was hidden, so the tasks, the team, the requests and
    // the follow are all read afresh from here on.
    RefreshShortCutTaskList(mTaskTabIndex, true, 0);
    onTeamChanged(data);
    updateTeamMatch();
    updateTeamRequest();
    onFollowChanged(data);
    onEnterScene({});
    CheckDead();
    // One more team refresh a second after the show. The timer goes by its name, which OnDestroy
    // uses to remove it.
    if (const Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddOnceTimer("updateTeam", kFirstTeamRefreshSeconds, Action{this, &MainLeftPanel::updateTeamData});
}

void MainLeftPanel::OnHide() {
    IView::OnHide();
    // Withdraws the blocks given to the plates, as a hidden panel should no longer keep their
    // bubbles away.
    TellPlatesTheBlocks(false);
    RemoveEvent();
    if (const Ref<TweenManager> tweens = TweenManager::Instance(); tweens && mShortCurTras)
        tweens->DoKill(mShortCurTras);
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer("MainLeftPanel_MatchTeam");
}

void MainLeftPanel::OnDestroy() {
    IView::OnDestroy();
    if (const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance())
        safe->UnRegisterRecord(kCriteriaRecord, Listener<IRecord>(this));
    TellPlatesTheBlocks(false);
    // These values are static and outlive the panel; without the reset the next panel would start
    // as hidden or with the task of the old one.
    QuestMainLeftCheck::SetMainLeftHide(false);
    QuestManager::lastExcuteTaskID = 0;
    QuestManager::currentExcuteTaskID = 0;
    QuestManager::currentAddQuestID = 0;
    QuestManager::changeSceneExcuteTaskID = 0;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        for (const std::string_view name : {"updateTeamMatchRGUKey", "MainLeftPanel_MatchTeam", "updateTeam",
                                            "showCurrentLeftPanel", "RenwuUpdateEffect"})
            timers->RemoveTimer(name);
        // These timers are removed by the start of their name, so each one whose name begins this
        // way goes.
        timers->RemoveTimerByPrefix("RenwuDeleteEffect");
    }
    if (gridIns) gridIns->destroy();
    gridIns = nullptr;
    teamList.Clear();
    // Clears the widget fields, so whatever still needs a widget has to run before it.
    DestroyComponent();
    NinjaTrainEventOprate(false);
    // Stopped before it is released, and the reference is dropped after both.
    if (mAsyncOperator) {
        mAsyncOperator->Stop(true);
        mAsyncOperator->Release();
    }
    mAsyncOperator = nullptr;
}

void MainLeftPanel::DestroyComponent() {
    if (mTaskTabController) mTaskTabController->destroy();
    mTaskTabController = nullptr;
    // Assigns an empty value to the whole base part, which drops all the widget references in one
    // step. A field added to MainLeftWidgets is covered without a line here.
    static_cast<MainLeftWidgets&>(*this) = {};
    mTaskClickRoundEffect = nullptr;
}

void MainLeftPanel::AddEvent() { RegisterEvents(true); }

void MainLeftPanel::RemoveEvent() { RegisterEvents(false); }

// Adding what is added, or removing what is not, does nothing: showing the panel and sliding it back in both add.
void MainLeftPanel::RegisterEvents(bool add) {
    // One flag stands for all five groups below, so they are added and removed together and none
    // gets out of step with the rest.
    if (mEventsAdded == add) return;
    mEventsAdded = add;
    RegisterClicks(add);
    RegisterRecords(add);
    RegisterClientEvents(add);
    RegisterCustomMessages(add);
    RegisterBindings(add);
}

void MainLeftPanel::RegisterCustomMessages(bool add) {
    // Picks the function once, so that both messages are added or removed with the same delegates.
    const auto change = add ? &CustomSystem::RegistCustomCallback : &CustomSystem::UnRegistCustomCallback;
    change(CallbackDefine::SERVER_CUSTOMMSG_TEAM_PROP_CHANGE, OnCustom{this, &MainLeftPanel::OnTeamMemberPropChange});
    change(CallbackDefine::SERVER_CUSTOM_MEMBER_POSITION, OnCustom{this, &MainLeftPanel::OnSyncPosition});
}

// Hooks or unhooks the taps. Widgets that the template lacks are passed over, and the two exit
// buttons share one handler.
void MainLeftPanel::RegisterClicks(bool add) {
    struct Row {
        Ref<Image> widget;
        void (MainLeftPanel::*handler)(Ref<SceneObject>);
    };
    // Built on each call and not static, because the widget references are known only after
    // FindWidgets.
    const Row rows[] = {
        {mTaskIma, &MainLeftPanel::onClickTaskButtonHandler},
        {mTeamIma, &MainLeftPanel::onClickTeamButtonHandler},
        {mHideIma, &MainLeftPanel::onClickHideHandler},
        {mExitIma, &MainLeftPanel::onClickExitHandler},
        {mLeaveAloneIma, &MainLeftPanel::onClickExitHandler},
        {mArrayImg, &MainLeftPanel::onClickArrayHandler},
        {mFollowIma, &MainLeftPanel::onClickFollowHandler},
        {mNewTeamIma, &MainLeftPanel::onCreateNewTeam},
        {mTeamHallIma, &MainLeftPanel::onOpenTeamHall},
        {mAroundTeamIma, &MainLeftPanel::onOpenTeamAround},
        {mCurrentActivityIma, &MainLeftPanel::onClickCurrentActHandler},
        {mBtnAutoMatch, &MainLeftPanel::OnClickTeamMatch},
        {mBtnAutoMatchSmall, &MainLeftPanel::OnClickTeamMatch},
        {mNotTeamMatchBtnIma, &MainLeftPanel::OnClickNotTeamMatch},
        {mBtnInvitePlayer, &MainLeftPanel::OnClickeInvitePlayer},
        {mHiredKillerBtn, &MainLeftPanel::OnClickHiredKiller},
    };
    const auto hook = [add, this](Ref<SceneObject> object, void (MainLeftPanel::*handler)(Ref<SceneObject>)) {
        if (!object) return;
        const Ref<GUIEventListener> listener = GUIEventListener::Get(object);
        const ElementDelegate mine{this, handler};
        if (add) {
            // Assigns the handler instead of adding to it: a listener's onClick holds one handler
            // here, and an earlier one is replaced.
            listener->onClick = mine;
        } else if (listener->onClick == mine) {
            listener->onClick = nullptr;
        }
    };
    for (const Row& row : rows) hook(row.widget ? row.widget->Object() : nullptr, row.handler);
    if (mImgBtn_mac) hook(mImgBtn_mac->Object(), &MainLeftPanel::onClickImgBtn_macHandler);
    if (mImgBtn_speak) hook(mImgBtn_speak->Object(), &MainLeftPanel::onClickImgBtn_speak);
    if (mCList) {
        const Delegate<void(Shared<CustomListData>)> select{this, &MainLeftPanel::OnSelectItem};
        if (add) {
            mCList->onSelectItem = select;
        } else if (mCList->onSelectItem == select) {
            mCList->onSelectItem = nullptr;
        }
    }
}

// Registers all the records but removes all except kCriteriaRecord, which stays until OnDestroy so
// that new steps are heard while the panel is hidden.
void MainLeftPanel::RegisterRecords(bool add) {
    const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance();
    if (!safe) return;
    for (const std::string_view record : kRecords) {
        if (add) {
            safe->RegisterRecord(record, Listener<IRecord>(this));
        } else if (record != kCriteriaRecord) {
            safe->UnRegisterRecord(record, Listener<IRecord>(this));
        }
    }
}

void MainLeftPanel::RegisterClientEvents(bool add) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    struct Row {
        uint16_t id;
        void (MainLeftPanel::*handler)(const Any&);
    };
    // Event and handler in pairs. SwitchScene has two rows, one for the new scene mode and one for
    // the follow state, and CtrlTeamNum answers two events.
    static constexpr Row kRows[] = {
        {D::TeamPeopleChangeEvent, &MainLeftPanel::CtrlTeamNum},
        {D::SwitchScene, &MainLeftPanel::OnSwitchScene},
        {D::ClickNpc, &MainLeftPanel::OnClickNpc},
        {D::SwitchScene, &MainLeftPanel::onEnterScene},
        {D::ClearScreenPanel, &MainLeftPanel::OnClearScreenPanel},
        {D::RestoreScreenPanel, &MainLeftPanel::OnRestoreScreenPanel},
        {D::QuestFlowingNpc, &MainLeftPanel::OnQuestFlowingNpc},
        {D::CancelTeamFollow, &MainLeftPanel::OnCancelTeamFollow},
        {D::CreateTeamEvent, &MainLeftPanel::onCreateTeam},
        {D::BreakFollow, &MainLeftPanel::onBreakFollow},
        {D::CancelConvey, &MainLeftPanel::onCancelConvey},
        {D::BeArrayOkEvent, &MainLeftPanel::BeArrayOkEvent},
        {D::BeArrayCancelEvent, &MainLeftPanel::BeArrayCancelEvent},
        {D::ExcuteTaskEffect, &MainLeftPanel::ExcuteTaskEffect},
        {D::CloseExcuteTaskEffect, &MainLeftPanel::CloseExcuteTaskEffect},
        {D::ClickTaskCancelFollow, &MainLeftPanel::onClickTaskCancelFollow},
        {D::AggroArrowSet, &MainLeftPanel::updateAggroArrow},
        {D::StorageCurrActivity, &MainLeftPanel::OnStorage},
        {D::GuideDoMainTask, &MainLeftPanel::OnGuideDoTask},
        {D::HiredKillerRefreshTask, &MainLeftPanel::OnHiredKillerSyncInfo},
        {D::ShinoToMainLeftEvent, &MainLeftPanel::ShinobidoHandle},
        {D::ShowHuituBossDamage, &MainLeftPanel::HuituBossCtrl},
        {D::AutoFollowCaption, &MainLeftPanel::AutoFollowCaptain},
        {D::JoyStack_Start, &MainLeftPanel::JoyStackStart},
        {D::FunctionSwitchEvent, &MainLeftPanel::CtrlTeamNum},
    };
    for (const Row& row : kRows) {
        // The same object and method are paired again for removal, so a row is all that is needed
        // to find the listener.
        const ObjectDelegate listener{this, row.handler};
        add ? events->AddEventListener(row.id, listener) : events->RemoveEventListener(row.id, listener);
    }
}

void MainLeftPanel::RegisterBindings(bool add) {
    const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance();
    if (!safe) return;
    struct Row {
        std::string_view prop;
        bool firstCall;
        void (MainLeftPanel::*handler)(Shared<GameSceneObj>);
    };
    // Properties of the player and their handlers; firstCall is passed on when binding. OnShow
    // itself runs onTeamChanged and CheckDead, whose properties, TeamID and Dead, have it false.
    static constexpr Row kRows[] = {
        {"TeamID", false, &MainLeftPanel::onTeamChanged},
        {"LeaderID", false, &MainLeftPanel::onTeamLeaderChanged},
        {"TeamAutoMatch", false, &MainLeftPanel::onTeamMatchChanged},
        {"TeamFollowRGUID", true, &MainLeftPanel::onFollowChanged},
        {"Dead", false, &MainLeftPanel::OnDeadChanged},
        {"TeamTarget", true, &MainLeftPanel::OnTeamTargetChanged},
        {"Level", true, &MainLeftPanel::OnLevelChanged},
    };
    for (const Row& row : kRows) {
        const BindCallBackDelelage callback{this, row.handler};
        add ? safe->BandProp(row.prop, callback, row.firstCall) : safe->UnBandProp(row.prop, callback);
    }
}

// Does nothing without a local player. The work is spread over frames: plates every fifth, bounty
// button every tenth, while the turn and the fade advance on each frame.
void MainLeftPanel::OnUpdate() {
    IView::OnUpdate();
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    const int frame = Time::FrameCount();
    // The plates' bubbles keep clear of the main screen's blocks, which move only as a panel slides or folds.
    if (frame % kPlateBlockFrames == 0) TellPlatesTheBlocks(true);

    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    // A player who moves by hand takes over: the follow is cancelled and a path being walked is
    // stopped.
    if (control && control->mIsMoving) {
        // The server clears "TeamFollowRGUID" a round trip later; one request a follow is enough.
        if (mRguid > 0 && !mCancelFollowSent) {
            // Marked before the request goes out. onEnterScene lowers the mark when it reads
            // another followed id, so the next follow can be cancelled too.
            mCancelFollowSent = true;
            TeamDataProvider::CancelFollow();
        }
        if (role->IsFindingPath()) {
            if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
        }
    }

    if (bRotate && mHideIma) {
        // Turns by steps and keeps count in currRotate: hiding counts 30, 60 up to 180, showing
        // counts from 180 back to 0. Clearing bRotate at the end lets the button be tapped again.
        const int step = bForward ? kTurnStep : -kTurnStep;
        mHideIma->Transform()->Rotate({0, 0, static_cast<float>(step)});
        currRotate += step;
        if ((bForward && currRotate >= 180) || (!bForward && currRotate <= 0)) bRotate = false;
    }

    // With a followed id the follow is kept up. Without one, and unless Manul is set, the panel
    // tries to take the follow up again by itself.
    if (mRguid != 0) {
        FollowFrame(frame);
    } else if (!TeamDataProvider::LastFollowStatus->Manul) {
        const Shared<GameSceneObj> data = PlayerData();
        const int64_t leader = data ? data->QueryPropInt64("LeaderID") : 0;
        if (leader == 0) return;
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        const Ref<IUnitObject> captain = units ? units->FindUnitObjectByRGuid(leader) : nullptr;
        const Shared<DataProviderManager> providers = DataProviderManager::Instance();
        const bool synced = providers && providers->teamPosSync && providers->teamPosSync->GetMemberPosition(leader);
        // Asks again only when the captain is not among the units here and, besides, either the
        // scene does not allow a convey or no position of the captain has been synced.
        if (!captain && (!TeamDataProvider::CheckAllowConvey(mSceneType) || !synced)) {
            const float now = static_cast<float>(Time::UnscaledNow());
            // At most one request each half second: after one at 12.0 the next goes out at 12.5 or
            // later. A negative lastFollowTime means none was sent yet. Unscaled time keeps the
            // pace when the game's clock is slowed.
            if (lastFollowTime < 0 || now - lastFollowTime >= kRefollowSeconds) {
                lastFollowTime = now;
                TeamDataProvider::AgainFollowCaptain();
                // A path still being walked would lead away from the new follow, so it is stopped.
                if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
            }
        }
    }

    FadeFrame();
    if (frame % kBountyCheckFrames == 0) CheckHiredKillerBtnShow();
}

// Runs only while someone is followed. The label is renewed every fifth frame; the movement is
// decided every tenth.
void MainLeftPanel::FollowFrame(int frame) {
    if (frame % kFollowLabelFrames == 0) updataFollowRGU();
    if (frame % kFollowCheckFrames != 0) return;
    const Ref<RoleObject> role = GetRole();
    // In automatic fighting, with the captain visible and not too far off, the player stops
    // walking and stays in the fight. If any of these fails, the walk to the captain goes on.
    if (role && role->AutoFight() && CheckCaptainVisible(mTempPos) && !CheckCaptainOverDistance()) {
        role->StopAutoMove(true, false);
        return;
    }
    upateFollowCaptain();
}

// Moves alpha by one step a frame as long as SlideBlock's flag is up, and lowers the flag at the
// end.
void MainLeftPanel::FadeFrame() {
    if (!mCanvasGroup) return;
    if (bHideAni) {
        const float alpha = mCanvasGroup->Alpha() - kFadeStep;
        mCanvasGroup->SetAlpha(alpha);
        if (alpha <= 0) {
            // Steps of 0.1 do not add up exactly in floating point, so the end value is set
            // outright.
            mCanvasGroup->SetAlpha(0);
            // The block stops taking taps only when it is fully faded, and takes them again only
            // when fully shown.
            mCanvasGroup->blocksHits = false;
            mCanvasGroup->interactable = false;
            bHideAni = false;
        }
    }
    if (bShowAni) {
        const float alpha = mCanvasGroup->Alpha() + kFadeStep;
        mCanvasGroup->SetAlpha(alpha);
        if (alpha >= 1) {
            mCanvasGroup->SetAlpha(1);
            mCanvasGroup->blocksHits = true;
            mCanvasGroup->interactable = true;
            bShowAni = false;
        }
    }
}

// Redraws the tabs and their pages from tabIndex, so callers set tabIndex first. With select false
// it acts on the team tab alone and returns for the others.
void MainLeftPanel::SetTabButtonStatus(bool select) {
    if (!select && tabIndex != 2) return;
    const bool competition = IsMode(mSceneType, SceneMode::TeamCompetition);
    const auto mark = [](const Ref<Image>& image, bool on) {
        if (image) image->Object()->SetActive(on);
    };
    const auto label = [](const Ref<TextLabel>& text, std::string_view key, bool highlight, bool outlined) {
        if (!text) return;
        text->SetText(TabLabel(TextData::GetText(key), highlight));
        // The outline is optional: a label without that component just changes its text and
        // colour.
        if (const Ref<Outline> outline = text->Object()->GetComponent<Outline>()) outline->SetEnabled(outlined);
    };
    if (!select) {
        mark(mTaskImaSelect, false);
        mark(mTeamImaSelect, true);
        mark(mCurrentActivityImaSelect, false);
        label(mTaskTextTex, competition ? "TeamCompetition19" : "UI_MainLeft_01", true, false);
        label(mArmyTextTex, "UI_MainLeft_02", true, true);
        SetArmyText(TeamRowCount());
        label(mCurrentActivityTex, "UI_MainLeft_03", false, false);
        if (mTask) mTask->Object()->SetActive(false);
        ShowTeamPages(hasTeam, !hasTeam);
        if (mShortCutBg) mShortCutBg->Object()->SetActive(false);
        SetCurrentPanelVisble(false);
        return;
    }
    mark(mTaskImaSelect, tabIndex == 1);
    mark(mTeamImaSelect, tabIndex == 2);
    mark(mCurrentActivityImaSelect, tabIndex == 3);
    label(mTaskTextTex, competition ? "TeamCompetition19" : "UI_MainLeft_01", true, tabIndex == 1);
    label(mArmyTextTex, "UI_MainLeft_02", tabIndex == 2, tabIndex == 2);
    SetArmyText(TeamRowCount());
    label(mCurrentActivityTex, "UI_MainLeft_03", tabIndex == 3, tabIndex == 3);
    if (mShortCutBg) mShortCutBg->Object()->SetActive(false);
    // In a team competition the first tab shows the activity's panel in place of the task list, so
    // the list stays off and SetCurrentPanelVisble below gets true.
    if (mTask) mTask->Object()->SetActive(tabIndex == 1 && !competition);
    switch (tabIndex) {
        case 1: {
            ShowTeamPages(false, false);
            SetCurrentPanelVisble(competition);
            if (mTaskIma) mTaskIma->Object()->SetActive(true);
            const Shared<GameSceneObj> data = PlayerData();
            // For this value of PlayerTemp the team tab and the hide button are taken away, which
            // leaves the player on the task page.
            if (data && data->QueryPropInt("PlayerTemp") == 2) {
                if (mTeamIma) mTeamIma->Object()->SetActive(false);
                if (mHideIma) mHideIma->Object()->SetActive(false);
            }
            break;
        }
        case 2:
            // Exactly one of the two team pages shows: the members with a team, the page for
            // creating one without.
            ShowTeamPages(hasTeam, !hasTeam);
            SetCurrentPanelVisble(false);
            break;
        case 3:
            ShowTeamPages(false, false);
            SetCurrentPanelVisble(true);
            if (IsMode(mSceneType, SceneMode::PVP15Scene)) {
                Raise(D::MainLeftToTeamPVPEvent, Any(false));
            }
            break;
        default:
            break;
    }
}

// Switches the two team pages separately; false for both clears the team's area for another tab.
void MainLeftPanel::ShowTeamPages(bool member, bool create) {
    if (mTeamMemberIma) mTeamMemberIma->Object()->SetActive(member);
    if (mCreateTeamIma) mCreateTeamIma->Object()->SetActive(create);
}

void MainLeftPanel::ShowTaskTab() {
    if (!PlayerData() || !mTaskTab || !mAdventureTab) return;
    // The panel can be shown many times, and each show makes a new controller; the old one is
    // destroyed first so that two do not act on the same buttons.
    if (mTaskTabController) mTaskTabController->destroy();
    // The buttons and their display groups are listed in the same order, since a tab's index must
    // mean the same in both.
    mTaskTabController = TabButtonGroupController::create(
        {mTaskTab, mAdventureTab}, mTaskTabIndex, Delegate<void(int)>{this, &MainLeftPanel::SelectTaskTab},
        {TabButtonGroupController::DisplayGroup{{"down", mTaskTabDi}},
         TabButtonGroupController::DisplayGroup{{"down", mAdventureTabDi}}});
    ShowAdventureTab();
}

// Offers the adventure tab from the level that its daily row asks for: with a LimitLevel of 30 it
// is hidden at 29 and shown at 30. It is hidden too when the row or the player's data is missing.
void MainLeftPanel::ShowAdventureTab() {
    if (!mAdventureTab) return;
    const Shared<NinjaDelegaItem> row = NinjaDelegaData::GetDailyItemByID(kAdventureDailyRow);
    const Shared<GameSceneObj> data = PlayerData();
    mAdventureTab->SetActive(row && data && data->QueryPropInt("Level") >= row->LimitLevel);
}

// Keeps the tab current when the player levels up with the panel open.
void MainLeftPanel::OnLevelChanged(Shared<GameSceneObj> /*player*/) { ShowAdventureTab(); }

void MainLeftPanel::SelectTaskTab(int index) {
    // Choosing the tab that is already open would only rebuild the same list.
    if (index == mTaskTabIndex) return;
    mTaskTabIndex = index;
    RefreshShortCutTaskList(mTaskTabIndex, true, 0);
}

void MainLeftPanel::SetCurrentPanelVisble(bool visible) {
    // With no panel listed, the index below would be -1.
    if (mCurrPanelSequence.Count() == 0) return;
    const Ref<GUIManager> gui = GUIManager::Instance();
    const List<std::string> names = mCurrPanelSequence.Keys();
    // Of the listed panels only the last is switched. Its object is turned on or off, while the
    // view itself stays open.
    const Ref<IView> view = gui ? gui->GetView(names[names.Count() - 1]) : nullptr;
    if (view && view->ViewObject) view->ViewObject->SetActive(visible);
}

void MainLeftPanel::onClickTaskButtonHandler(Ref<SceneObject> /*clicked*/) {
    // In a team competition the tap brings up the boss panel, and the task page below is never
    // reached.
    if (IsMode(mSceneType, SceneMode::TeamCompetition)) {
        Raise(D::ShowHuituBossPanel, Any(true));
        tabIndex = 1;
        SetTabButtonStatus(true);
        return;
    }
    // A tap on the task tab while it is already open goes on to the full quest panel.
    if (tabIndex == 1) {
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("QuestPanel");
        return;
    }
    tabIndex = 1;
    ShowTeamPages(false, false);
    SetTabButtonStatus(true);
    // The list is rebuilt on return to this tab only if it was marked as out of date, and the mark
    // is then taken off.
    if (mTaskNeedRefresh) {
        RefreshShortCutTaskList(mTaskTabIndex, true, 0);
        mTaskNeedRefresh = false;
    }
    updateTeamData();
}

void MainLeftPanel::onClickHideHandler(Ref<SceneObject> /*clicked*/) {
    // Taps are ignored until both the turn and the slide have ended; a second start midway would
    // jump the block to the other end.
    if (bRotate || bMove) return;
    // The hidden state is kept in QuestMainLeftCheck rather than in the panel, so other code reads
    // the same value.
    const bool hidden = !QuestMainLeftCheck::MainLeftHide();
    QuestMainLeftCheck::SetMainLeftHide(hidden);
    SlideBlock(hidden);
    // The block's own hide tween listens only while the block is out, so that it does not move a
    // block that was folded away by hand.
    if (mLeftPanel) hidden ? mLeftPanel->RemoveEvent() : mLeftPanel->AddEvent();
    Raise(D::MainLeftHideEvent, Any(hidden));
}

// Starts slide, turn and fade together. OnUpdate ends the turn and the fade, moveEnd ends the
// slide.
void MainLeftPanel::SlideBlock(bool hide) {
    const Vector2 start = startShortCutPos;
    // The hidden place lies moveXDis to the left: with a rest x of 20 and a moveXDis of 300 it is
    // -280.
    const Vector2 away{start.x - moveXDis, start.y};
    if (mShortCurTras) {
        // Puts the block exactly at the starting end, so that a place left by an earlier slide
        // does not carry over.
        mShortCurTras->SetAnchoredPosition(hide ? start : away);
        if (const Ref<TweenManager> tweens = TweenManager::Instance()) {
            const Vector2 to = hide ? away : start;
            tweens->DOAnchorPos(mShortCurTras, to.x, to.y, kSlideSeconds, Action{this, &MainLeftPanel::moveEnd},
                                static_cast<int>(Ease::Linear));
        }
    }
    bRotate = true;
    bMove = true;
    bForward = hide;
    if (hide) {
        bHideAni = true;
        // The count starts at the end that OnUpdate turns away from: 0 when hiding, 180 when
        // showing.
        currRotate = 0;
    } else {
        bShowAni = true;
        currRotate = 180;
    }
}

void MainLeftPanel::moveEnd() {
    if (const Ref<TweenManager> tweens = TweenManager::Instance(); tweens && mShortCurTras)
        tweens->DoKill(mShortCurTras);
    bMove = false;
}

void MainLeftPanel::onClickExitHandler(Ref<SceneObject> /*clicked*/) {
    // The box's texts and its callback are stored before the view is created, so that they are
    // there when it opens. The group is left only in onOkBtn, after the player agrees.
    IView::SetUIData("MessageBoxPanel", Any(MakeShared<ClientConstDefine::MessageBoxPanelData>(
                                            2, TextData::GetText("UI_Team_44"), TextData::GetText("UI_Team_43"), Any(),
                                            Delegate<void(const Any&)>{this, &MainLeftPanel::onOkBtn}, nullptr)));
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("MessageBoxPanel");
}

void MainLeftPanel::onOkBtn(const Any& /*unused*/) { TeamDataProvider::ExitGroup(); }

// Checks in turn whether the captain can be reached and starts the follow only at the end. Each
// refusal returns early and leaves the follow status unchanged.
void MainLeftPanel::sureExcute() {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data) return;
    const int64_t leader = data->QueryPropInt64("LeaderID");
    const Shared<DataProviderManager> providers = DataProviderManager::Instance();
    const Shared<MemberPos> synced =
        providers && providers->teamPosSync ? providers->teamPosSync->GetMemberPosition(leader) : nullptr;
    // The check of the ground needs the captain's synced position; without one it is skipped and
    // the later checks decide.
    if (synced) {
        const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
        if (nav && !nav->ValidPoint(role->Position(), {synced->x, synced->y, synced->z})) {
            ShowTip(TextData::GetSystemText("sys_team_07"));
            return;
        }
    }
    // Stays 0 when no entry of teamList is marked as leader; the test of scene below covers a
    // scene that is not found.
    int leaderScene = 0;
    for (const Shared<TeamDataInfo>& entry : teamList) {
        if (entry->isLeader) {
            leaderScene = entry->sceneId;
            break;
        }
    }
    const Shared<GameDefine::SceneInfo> scene = GameData::GetSceneInfo(leaderScene);
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // For a captain in another scene of the multi-scene kind only CheckLeaderCanBeFollow is
    // called, and the follow does not start from here.
    if (scene && scene->SceneType == static_cast<int>(SceneMode::MultiScene) && scenes &&
        !GameTools::IsSameScene(leaderScene, scenes->SceneId)) {
        TeamDataProvider::CheckLeaderCanBeFollow(1);
        return;
    }
    if (TeamDataProvider::LeaderCanBeFollow()) {
        // The status is written before the request. With Manul false, OnUpdate may ask for the
        // follow again if it is lost.
        TeamDataProvider::LastFollowStatus->IsFollow = true;
        TeamDataProvider::LastFollowStatus->Manul = false;
        needStopFollow = false;
        TeamDataProvider::FollowCaptain();
        return;
    }
    ShowTip(TextData::GetText("Team_Tips_20"));
}

void MainLeftPanel::OnSwitchScene(const Any& sceneMode) {
    // The old mode is kept, because the test below is about the scene being left, not the one
    // entered.
    const int old = mSceneType;
    // Event data that is not an int counts as mode 0. The new mode is stored before the refreshes
    // below.
    mSceneType = sceneMode.TryAs<int>().value_or(0);
    RefreshShortCutTaskList(mTaskTabIndex, true, 0);
    // The task to resume after a change of scene survives only when the scene left was a normal
    // one or one of the two base areas; leaving any other mode drops it.
    if (!IsMode(old, SceneMode::NormalScene) && !IsMode(old, SceneMode::SouthBaseArea) &&
        !IsMode(old, SceneMode::NorthBaseArea))
        QuestManager::changeSceneExcuteTaskID = 0;
    QuestManager::lastExcuteTaskNotSwitch = 0;
    updateTeamUI();
    SetTeamPanel();
}

// Runs on a change of scene and also from OnShow, to take over the followed id that the player's
// data holds now.
void MainLeftPanel::onEnterScene(const Any& /*unused*/) {
    if (const Shared<GameSceneObj> data = PlayerData()) {
        const int64_t followed = data->QueryPropInt64("TeamFollowRGUID");
        // Another id means another follow, so a cancel may be sent again. This is done before
        // mRguid is overwritten, as the two are compared.
        if (followed != mRguid) mCancelFollowSent = false;
        mRguid = followed;
        ShowFollowCaption();
    }
    const Ref<NetManager> net = NetManager::Instance();
    const bool fightServer = net && net->mbFightServer;
    // On a fight server the content is scaled to nothing instead of being switched off, so its
    // objects stay active, and the scale of one brings it back.
    if (mContent) mContent->SetLocalScale(fightServer ? Vector3::Zero() : Vector3::One());
}

// Called on each show, so that a player who was already dead by then still gets the revive panel.
// A player whose mWorldPkFlag is 1 is not offered it.
void MainLeftPanel::CheckDead() {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data) return;
    if (data->QueryPropInt("Dead") == 1 && role->mWorldPkFlag != 1) {
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("RevivePanel");
    }
}

// Only notes that the screen has been cleared; nothing is switched off here, and
// OnRestoreScreenPanel takes the note back.
void MainLeftPanel::OnClearScreenPanel(const Any& /*unused*/) { isBeHide = true; }

void MainLeftPanel::OnRestoreScreenPanel(const Any& /*unused*/) { isBeHide = false; }

}  // namespace kage
