/*
 * Puts the managers on the launch object, then gives the DataManager one empty table for each of
 * its two stages and starts both loads. The order matters: DataManager::Instance() is used
 * straight after AddEach, so the component has to exist by then, and a stage gets its table before
 * its load begins.
 */
#include "support/game/scene_managers.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "config/core/config_data.h"
#include "config/core/data_manager.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "platform/channel_mgr.h"
#include "platform/crash_report_manager.h"
#include "platform/notification_manager.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/pool_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "scene/movie_player_manager.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/story_play_manager.h"
#include "scene/weather_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Does nothing when it is set up or cleared, so a stage that holds just this reads no file.
class NoTable : public IConfigData {
    void Init() override {}
    void Clear() override {}
};

// The fold over the comma operator adds the managers from left to right, in the order in which
// they are listed.
template <class... Managers>
void AddEach(SceneObject& launch) {
    (launch.GetOrAddComponent<Managers>(), ...);
}

}  // namespace

void AddSceneManagers(SceneObject& launch) {
    AddEach<AudioEventManager, GameSoundManager, CameraManager, DataManager, EffectManager, UIEffectPlayManager,
            NetManager, TimeSyncManager, ChannelMgr, CrashReportManager, NotificationManager, QuestFlowNpcManager,
            PoolManager, GameSceneManager, LoadingManager, LoginSceneManager, MoviePlayerManager, QualityManager,
            SceneFuncChecker, StoryPlayManager, WeatherManager, HUDManager, GUIManager, NavMeshDataManager,
            RoleSafeCallbackManager, ClientCreateNpcManager, ItemPickUpManager, UnitObjectManager>(launch);
    DataManager::Instance()->AddBaseConfig(MakeShared<NoTable>());
    DataManager::Instance()->AddExtendConfig(MakeShared<NoTable>());
    DataManager::Instance()->LoadBaseConfig();
    DataManager::Instance()->LoadExtendConfig();
    // The flag is static: it outlives the launch object and stays true for later tests in the same
    // process.
    LoginSceneManager::playIntro = true;
}

}  // namespace kage
