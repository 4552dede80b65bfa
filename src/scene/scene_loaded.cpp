/*
 * Brings a scene into service once its component exists. The first frame turns gravity on,
 * restarts time sync, hands DayNight to the weather and raises SceneLoadComplete, while two
 * routines finish later. The loading panel comes down on a separate path: the SceneLoaded event
 * starts a short timer whose callback closes it, or StartPlayCG closes it directly. Both ways end
 * in ShowQueuedPanels.
 */
#include "scene/scene_loaded.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "net/model/game_obj.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "scene/day_night.h"
#include "scene/game_scene_manager.h"
#include "scene/internal/neighbours.h"
#include "scene/loading_manager.h"
#include "scene/weather_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {
namespace {

constexpr std::string_view kRevealTimer = "SceneLoadedDestroyLoadingPanel";
constexpr float kRevealSeconds = 0.01f;
constexpr double kHeartbeatPauseSeconds = 3;
// Its scripts take the mask down themselves.
constexpr int kMaskedSceneId = 998;

void ShowQueuedPanels() {
    GUIManager::Instance()->ShowDelayViews();
    // A cutscene can start while the reveal timer is still pending. Without this the timer would
    // then run the reveal a second time.
    TimerManager::Instance()->RemoveTimer(kRevealTimer);
}

}  // namespace

void SceneLoaded::OnCreated() {
    LogManager::Log("SceneLoaded:");
    BundleFile::ReleaseUnused();
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    events->AddEventListener(ClientEventDefine::StartPlayCG, {this, &SceneLoaded::OnStartPlayCG});
    events->AddEventListener(ClientEventDefine::SceneLoaded, {this, &SceneLoaded::OnSceneLoaded});
}

void SceneLoaded::OnDestroyed() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // The event manager may be gone before this component, and then there is nothing to unregister
    // from.
    if (!events) return;
    events->RemoveEventListener(ClientEventDefine::StartPlayCG, {this, &SceneLoaded::OnStartPlayCG});
    events->RemoveEventListener(ClientEventDefine::SceneLoaded, {this, &SceneLoaded::OnSceneLoaded});
}

void SceneLoaded::OnFirstFrame() {
    NavMeshDataManager::Instance()->SetApplyGravity(true);
    TimeSyncManager::Instance()->ResetSyncTime();
    ResumeHeartbeats();
    if (const Ref<DayNight> dayNight = GetComponent<DayNight>()) {
        WeatherManager::Instance()->DayNight = dayNight;
    } else {
        // The weather manager keeps the reference it had, and the rest of the start goes on.
        LogManager::LogError("Current Scene doesn't have DayNight Component!!! SceneID: ",
                             GameSceneManager::Instance()->SceneId);
    }
    CheckAutoRender();
    // The routines above are not awaited, so this is raised before heartbeats are switched on and
    // before CheckAutoRender has applied the scene's row.
    RaiseEvent(ClientEventDefine::SceneLoadComplete);
}

Routine SceneLoaded::ResumeHeartbeats() {
    co_await Seconds{kHeartbeatPauseSeconds};
    TimeSyncManager::Instance()->SendSysnHeart = true;
}

Routine SceneLoaded::CheckAutoRender() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // The scene id is read after both waits, so the row belongs to the scene that is current then,
    // not to the one at the call.
    const Ref<GameSceneManager> scene = GameSceneManager::Instance();
    const auto row = GameData::GetSceneInfo(scene->SceneId);
    PlayerPrefsManager::Instance()->SetAutoRender(row && row->mAutoRender);
    // A missing row gives opposite defaults: auto render is switched off above, but the hurt
    // effect is switched on.
    scene->ShowBeHurtEffect = !row || row->ShowBeHurtEffect;
    // Without a row the effect limits and the name distances keep the values they had before.
    if (!row) co_return;
    scene->OtherPlayerEffectLow = row->mEffectLow;
    scene->EffectMax = row->EffectMax;
    const Ref<HUDManager> hud = HUDManager::Instance();
    hud->CameraDistance = row->NameDistance;
    hud->NpcNameDistance = row->NpcNameDistance;
    hud->FuncIconDistance = row->FunIconDistance;
}

void SceneLoaded::OnSceneLoaded(const Any&) {
    TimerManager::Instance()->AddOnceTimer(kRevealTimer, kRevealSeconds, {this, &SceneLoaded::OnDestroyLoadingPanel});
}

void SceneLoaded::OnDestroyLoadingPanel() {
    // If a level is loading when the timer fires, the panels stay and the queued ones keep
    // waiting. The next SceneLoaded event starts the timer again.
    if (LoadingManager::Instance()->IsLoadingLevel) return;
    // A chapter stays hidden until its opening cutscene starts.
    const Shared<GameObj> scene = CurrentSceneData();
    // Missing scene data counts as no chapter, so the panel closes. In a chapter, SceneType 2,
    // only this panel waits: the mask is still handled and the queued panels are still shown.
    if (!scene || static_cast<SceneMode>(scene->QueryPropInt("SceneType")) != SceneMode::ChapterScene)
        ClosePanel("LoadingPanel");
    if (GameSceneManager::Instance()->SceneId != kMaskedSceneId) ClosePanelIfOpen("MaskPanel");
    ShowQueuedPanels();
}

void SceneLoaded::OnStartPlayCG(const Any&) {
    // Closes the panel in a scene of any mode and without asking IsLoadingLevel. MaskPanel is left
    // alone.
    ClosePanel("LoadingPanel");
    ShowQueuedPanels();
}

void DefaultSceneLoaded::OnCreated() { BundleFile::ReleaseUnused(); }

Routine DefaultSceneLoaded::ReportDownloadState() {
    // The two waits add up, so the report goes out about 1.2 seconds after the first frame.
    co_await Seconds{0.2};
    co_await Seconds{1};
    GameCommand::SendOnlineResloadState(0);
}

}  // namespace kage
