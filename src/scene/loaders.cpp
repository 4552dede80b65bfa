/*
 * Carries out the waiting part of a scene switch, one frame at a time. LoadingManager calls Init
 * once and then OnUpdate, which passes through stages in order: the tables are complete, the
 * assets are preloaded, the minimum time is over. LoadComplete then tells LoadingManager to
 * request the target scene. The managers hold the state of each stage, so a frame that finds a
 * stage unfinished simply returns and looks again on the next.
 */
#include "scene/loaders.h"

#include "common/timer_manager.h"
#include "config/core/data_manager.h"
#include "engine/core/time.h"
#include "platform/notification_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "ui/view/gui_manager.h"

namespace kage {
namespace {

constexpr std::string_view kCompletionTimer = "LoadingGameComplete";
// How long the full bar is shown.
constexpr float kCompletionSeconds = 0.3f;

}  // namespace

void ILoadingBase::OnUpdate() {
    mTime += Time::Delta();
    if (mTime > stopTime) Excute = true;
}

// After YieldReturn(2) the work rests until more than 2 seconds have added up; a second call
// during the pause starts the count afresh.
void ILoadingBase::YieldReturn(float t) {
    Excute = false;
    stopTime = t;
    mTime = 0;
}

bool ILoadingBase::BeginTick() {
    // The qualified name prevents a virtual call, which would land in the derived OnUpdate that is
    // calling this and recurse without end. Paused frames do not count towards the minimum time
    // below.
    ILoadingBase::OnUpdate();
    if (Excute) mTotalIndex += Time::Delta();
    return Excute;
}

void LoadingLogin::Init() {
    LoadingManager::Instance()->Progress = 0;
    const Ref<DataManager> tables = DataManager::Instance();
    if (tables->CheckBaseLoadComplete()) return;
    tables->AddBaseTables();
    tables->LoadBaseConfig();
}

void LoadingLogin::OnUpdate() {
    if (!BeginTick() || !DataManager::Instance()->CheckBaseLoadComplete()) return;
    const Ref<LoginSceneManager> scene = LoginSceneManager::Instance();
    if (!scene->ResLoaded()) {
        if (!scene->PreLoading) scene->PreLoadRes();
    } else if (HasRunLongEnough()) {
        OnLoadingLoginComplete();
        LoadingManager::Instance()->Progress = 1;
    }
}

void LoadingLogin::OnLoadingLoginComplete(const List<Any>&) {
    LoadComplete = true;
    LoadingManager::Instance()->IsLoadingLevel = false;
}

void LoadingGame::Init() {
    LoadingManager::Instance()->Progress = 0;
    const Ref<DataManager> tables = DataManager::Instance();
    if (tables->CheckExtendLoadComplete()) return;
    tables->AddExtendTables();
    tables->LoadExtendConfig();
}

void LoadingGame::OnUpdate() {
    if (!BeginTick() || !DataManager::Instance()->CheckExtendLoadComplete()) return;
    const Ref<GameSceneManager> scene = GameSceneManager::Instance();
    if (!scene->ResLoaded) {
        if (!scene->PreLoading) scene->PreLoadRes();
    } else if (HasRunLongEnough()) {
        // This branch is reached on every frame while the full bar shows, so the flag lets the
        // timer be added once. It stays set after the timer has fired, which also covers frames
        // still ticked while DisposingAB delays the switch.
        if (!std::exchange(mTimerArmed, true)) {
            TimerManager::Instance()->AddOnceTimer(kCompletionTimer, kCompletionSeconds,
                                                   {this, &LoadingGame::OnLoadingGameComplete}, {});
        }
        LoadingManager::Instance()->Progress = 1;
    }
}

// A timer left over from the old target would set LoadComplete in the middle of the work for the
// new one.
void LoadingGame::Restart() {
    ILoadingBase::Restart();
    if (std::exchange(mTimerArmed, false)) TimerManager::Instance()->RemoveTimer(kCompletionTimer, true);
}

// LoadingManager sees LoadComplete on a later update and only then requests the target scene.
void LoadingGame::OnLoadingGameComplete(const List<Any>&) {
    LoadComplete = true;
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    loading->Progress = 0;
    loading->IsLoadingLevel = false;
    GUIManager::Instance()->PreloadUIView();
    NotificationManager::Instance()->RegisterAllNotification();
}

}  // namespace kage
