/*
 * Takes the program from a bare set of managers to the scene "Start", and then drives those
 * managers. OnCreated adds them and registers the start-up tables with ConfigManager, with
 * CheckInit as the callback. CheckInit goes on to Init only when no table is missing; Init waits
 * for the HUD templates, and OnLoadComplete then enters the scene. From frame to frame OnFrame
 * ticks the managers, and it also ends a session whose pause was too long, which OnResumed only
 * marks in mPauseOvertime.
 */
#include "app/main.h"

#include "app/input_manager.h"
#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "audio/voice_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "camera/camera_manager.h"
#include "common/add_components.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/config_manager.h"
#include "config/core/create_role_data.h"
#include "config/core/data_manager.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "fx/tween_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "game_tools/game_tools.h"
#include "lua_host/hotfix_manager.h"
#include "lua_host/lua_manager.h"
#include "net/model/data_back_manager.h"
#include "net/session/net_manager.h"
#include "net/session/server_custom_msg_manager.h"
#include "net/session/time_sync_manager.h"
#include "patch/connect_res_server_manager.h"
#include "platform/crash_report_manager.h"
#include "platform/login_manager.h"
#include "platform/notification_manager.h"
#include "quest/hired_killer_manager.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "resources/none_display_updater_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/story_play_manager.h"
#include "scene/weather_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_capital_data.h"
#include "ui/view/ui_panel_data.h"
#include "ui/view/view_port_manager.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/find_path_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/task_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// isLoaded decides whether a table counts as loaded, since the arrival of the callback alone
// proves nothing. The name serves only the failure message.
struct StartUpTable {
    std::string_view name;
    void (*load)();
    bool (*isLoaded)();
};

// One loads in each frame.
constexpr StartUpTable kStartUpTables[] = {
    {"UIPanelData", &UIPanelData::Init, &UIPanelData::UIDatarLoaded},
    {"UICapitalData", &UICapitalData::Init, &UICapitalData::UIDatarLoaded},
    {"ItemData", &ItemData::Init, &ItemData::DataLoaded},
    {"FashionData", &FashionData::Init, &FashionData::DataLoaded},
    {"FashionJewelrysData", &FashionJewelrysData::Init, &FashionJewelrysData::DataLoaded},
    {"FashionPartData", &FashionPartData::Init, &FashionPartData::DataLoaded},
    {"FashionJewelryPartData", &FashionJewelryPartData::Init, &FashionJewelryPartData::DataLoaded},
    {"CreateRoleData", &CreateRoleData::Init, &CreateRoleData::DataLoaded},
    {"WeaponFashionData", &WeaponFashionData::Init, &WeaponFashionData::DataLoaded},
};

// The registry is tested first, because mRoleObject can only be read through one.
bool HasPlayer() { return UnitObjectManager::Instance() && UnitObjectManager::Instance()->mRoleObject; }

}  // namespace

void Main::OnCreated() {
    // PlayerPrefsManager is not among the managers added below: it must be there already, as
    // Splash::CreateLaunchObject sees to.
    Engine::SetTargetFrameRate(PlayerPrefsManager::Instance()->TargetFrameRate());
    // The managers are components of this object, so it has to outlive the scene that it was made
    // in.
    Object()->KeepAcrossScenes();
    AddComponents<TimerManager, LoadingManager, LoginSceneManager, ConfigManager, NetManager, GUIManager,
                  UnitObjectManager, VisualObjectManager, GameSceneManager, CameraManager, RoleControlManager,
                  EffectManager, GameSoundManager, PoolManager, VoiceManager, ServerCustomMsgManager,
                  NoneDisplayUpdaterManager, TweenManager, InputManager, ViewPortManager, TaskNpcManager, LoginManager,
                  TimeSyncManager, ItemPickUpManager, HUDManager, SceneFuncChecker, StoryPlayManager,
                  RoleSafeCallbackManager, DataManager, WeatherManager, NavMeshDataManager, QuestFlowNpcManager,
                  QuestManager, ClientCreateNpcManager, UIEffectPlayManager, NotificationManager, DataBackManager,
                  AudioEventManager, HiredKillerManager, FindPathManager>(*Object());

    // Comes after the managers above, so that the scripts can find them from their first line on.
    // OnFrame tests the same switch before it ticks LuaManager, which is added here only when the
    // switch is on.
    if (GlobalData::useLua()) {
        Object()->AddComponent<LuaManager>();
        LogManager::Log("lua start");
        LuaManager::Instance()->LuaStart();
    }
    GameTools::Init();
    LoadStartUpTables();
    CrashReportManager::Instance()->Init();
}

void Main::LoadStartUpTables() {
    // Also serves as the retry after a failure: it registers all the rows again, including those
    // that did load.
    for (const StartUpTable& table : kStartUpTables)
        ConfigManager::Instance()->Register(table.load, {this, &Main::CheckInit});
}

void Main::CheckInit() {
    // Every row was registered with this callback, so a call may still come after start-up has
    // gone on. Init must not run a second time.
    if (mInited) return;
    List<std::string> missing;
    for (const StartUpTable& table : kStartUpTables) {
        if (!table.isLoaded()) missing.Add(std::string(table.name));
    }
    // With only ItemData and FashionData not loaded, the names below read "ItemData, FashionData",
    // in the order of the rows.
    if (missing.IsEmpty()) return Init();

    const std::string names = Join(missing, ", ");
    Log::Error("start-up cannot go on without these tables: {}", names);
    // Cleared before the choice is shown, so that a retry registers its rows after the clearing
    // and does not lose them. The other choice quits with exit code 1.
    ConfigManager::Instance()->Clear();
    ConnectResServerManager::Instance()->ShowFailure(names, {this, &Main::LoadStartUpTables}, [] { Engine::Quit(1); });
}

void Main::Init() {
    // Set before the steps below, so that a CheckInit that comes during them returns at once.
    mInited = true;
    ConfigManager::Instance()->Clear();
    // The scene must hold an object called "UIRoot" by now. The parent is set here because
    // OnLoadComplete creates the first view.
    GUIManager::Instance()->SetParent(SceneObject::Find("UIRoot")->Transform());
    // Start-up pauses here: nothing below the HUD calls OnLoadComplete, which the templates' load
    // is given as its callback.
    HUDManager::Instance()->LoadHUDTemplates({this, &Main::OnLoadComplete});
}

void Main::OnLoadComplete() {
    LoginSceneManager::openRoleLogin = false;
    // The panel is created before LoadLevel starts the scene change at the end of this method.
    GUIManager::Instance()->CreateView("LoadingPanel");
    ConnectResServerManager::Instance()->UpdateComplete();
    // Reading it makes it.
    GlobalData::GetGrayMat();
    LoadingManager::Instance()->LoadLevel("Start");
}

void Main::OnFrame() {
    HotfixManager::Instance()->Update();
    // OnResumed leaves its request here, and it waits for as many frames as a scene is still
    // loading. The flag is cleared before the call, so one long pause leads to one return to the
    // login panel.
    if (mPauseOvertime && !LoadingManager::Instance()->IsLoading) {
        mPauseOvertime = false;
        NetManager::Instance()->Back2LoginPanel();
    }
    // The order matters to whatever reads another manager's state: the session is ticked before
    // the units, the units before the role control, and all of these before the camera. A manager
    // added in OnCreated gets no tick from here unless it has a line of its own.
    NetManager::Instance()->OnUpdate();
    IResManager::Instance()->OnUpdate();
    LoadingManager::Instance()->OnUpdate();
    UnitObjectManager::Instance()->OnUpdate();
    RoleControlManager::Instance()->OnUpdate();
    TimerManager::Instance()->OnUpdate();
    QuestManager::Instance()->OnUpdate();
    EffectManager::Instance()->OnUpdate();
    GUIManager::Instance()->OnUpdate();
    VoiceManager::Instance()->OnUpdate();
    GameSoundManager::Instance()->OnUpdate();
    NoneDisplayUpdaterManager::Instance()->OnUpdate();
    TaskNpcManager::Instance()->OnUpdate();
    TimeSyncManager::Instance()->OnUpdate();
    SceneFuncChecker::Instance()->OnUpdate();
    WeatherManager::Instance()->OnUpdate();
    QuestFlowNpcManager::Instance()->OnUpdate();
    CameraManager::Instance()->OnUpdate();
    // Last of the managers, so that scripts see what the ticks above did in this frame.
    if (GlobalData::useLua()) LuaManager::Instance()->OnUpdate();
    GameTools::UpdateShake();
}

// By now every unit has moved.
void Main::OnLateFrame() { CameraManager::Instance()->OnLateUpdate(); }

void Main::OnFixedStep() { UnitObjectManager::Instance()->OnFixedUpdate(); }

void Main::OnPaused() {
    VoiceManager::Instance()->OnPause();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::OnApplicationPause);
    // Without a player's unit there is no logout data to gather and no session to time, so
    // mPauseTime keeps its earlier value.
    if (HasPlayer()) {
        mPauseTime = Time::RealNow();
        GameSceneManager::Instance()->GatherRoleLogoutData();
    }
    NetManager::Instance()->BeatDuration = 0;
}

void Main::OnResumed() {
    VoiceManager::Instance()->OnResume();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::OnApplicationResume);
    // Only a pause longer than the limit counts: if PauseTime were 300, a pause of 300 would keep
    // the session and one of 301 would end it. The flag is never cleared here, so a short second
    // pause does not take back the request of a long one.
    if (HasPlayer() && Time::RealNow() - mPauseTime > GlobalData::PauseTime) mPauseOvertime = true;
    // Resuming goes on without a NotificationManager, unlike the managers used above, which must
    // exist.
    if (const Ref<NotificationManager> notifications = NotificationManager::Instance())
        notifications->RegisterAllNotification();
}

void Main::OnAppQuit() {
    NetManager::Instance()->UnInitNetWork();
    TimeSyncManager::Instance()->UnInit();
}

}  // namespace kage
