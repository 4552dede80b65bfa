/*
 * Spreads the preloading of the login side over several frames and prepares its scenes. PreLoadRes
 * starts a routine over the list fetched at creation, which moves the loading bar through its last
 * stretch and then marks the resources as loaded. InitStart does everything Init does and adds the
 * render precision, the entry checkers and the intro film. Init stands alone for the role scene.
 */
#include "scene/login_scene_manager.h"

#include "common/client_event_define.h"
#include "common/player_prefs_manager.h"
#include "resources/preload_data.h"
#include "resources/res_manager.h"
#include "scene/copy_entry_checker.h"
#include "scene/internal/neighbours.h"
#include "scene/loading_manager.h"
#include "scene/movie_player_manager.h"
#include "scene/multi_entry_checker.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/scene_mode.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/move/player_climb_handle_checker.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void LoginSceneManager::OnCreated() { mPreLoadList = PreloadData::GetPreloadList(); }

void LoginSceneManager::PreLoadRes() {
    PreLoading = true;
    PreLoad(mPreLoadList);
}

// Takes the list by value because the routine lives on across frames after its caller has
// returned. An empty list skips the waits and completes directly.
Routine LoginSceneManager::PreLoad(List<std::string> paths) {
    if (!paths.IsEmpty()) {
        HUDManager::Instance()->PreloadHUD();
        co_await NextFrame{};
    }
    for (int index = 0; index < paths.Count(); ++index) {
        co_await NextFrame{};
        // Covers the last 30 percent of the bar. With four paths the third has index 2 and gives
        // 0.7 + 0.3 * 2 / 4 = 0.85; the last gives 0.925, so this loop never reaches 1.
        const float progress = 0.7f + 0.3f * static_cast<float>(index) / static_cast<float>(paths.Count());
        const auto advance = [progress](const Any& asset, const Any&) {
            if (!asset.IsNull()) LoadingManager::Instance()->Progress = progress;
        };
        IResManager::Instance()->LoadUIAsset(paths[index], advance, {}, IResExtend::Prefab, false);
    }
    // Reached when the last load has been requested; the routine does not wait for the callbacks.
    OnLoginScenePreLoadComplete();
}

void LoginSceneManager::OnLoginScenePreLoadComplete() {
    mResLoaded = true;
    PreLoading = false;
}

void LoginSceneManager::InitStart() {
    QualityManager::Instance()->SetRenderPrec();
    Init();

    const Ref<SceneFuncChecker> checkers = SceneFuncChecker::Instance();
    constexpr int kWorld = static_cast<int>(SceneMode::NormalScene);
    // Emptied first, so that entering the scene again does not register the same checkers twice.
    checkers->Clear();
    checkers->AddChecker(kWorld, MakeShared<CopyEntryChecker>());
    checkers->AddChecker(kWorld, MakeShared<MultiEntryChecker>());
    checkers->AddChecker(kWorld, MakeShared<PlayerClimbHandleChecker>());
    RaiseEvent(ClientEventDefine::SceneLoaded);

    // The flag is static and therefore outlives the scene: returning to the login does not start
    // the film again.
    if (playIntro) return;
    // The intro can be skipped once it has been seen.
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    using enum MovieFullScreenMovieControlMode;
    MoviePlayerManager::Instance()->PlayMovie("Intro", prefs->FirstPlayIntroMovie() ? Hidden : CancelOnInput);
    prefs->SetFirstPlayIntroMovie(true);
    playIntro = true;
}

void LoginSceneManager::Init() {
    UnitObjectManager::Instance()->ClearAllUnit();
    for (const std::string_view panel : {"LoginPanel", "LoginRolePanel", "LoadingPanel"}) ClosePanel(panel);
    if (!GUIManager::Instance()->HasView("ItemPromptPanel")) OpenPanel("ItemPromptPanel");
    // LoginLoaded listens for this event and opens the role panel when its stage is complete,
    // which is why the panel is not opened here. The event has to follow the closing of the panels
    // above, or the role panel could be closed again.
    if (openRoleLogin) {
        RaiseEvent(ClientEventDefine::LoginCreateRolePanel);
    } else {
        OpenPanel("LoginPanel");
    }
    GUIManager::Instance()->ResetAnimation();
}

// The list is filled only in OnCreated, so a PreLoadRes after this has no paths to work through.
void LoginSceneManager::UnLoad() {
    mPreLoadList.Clear();
    mResLoaded = false;
}

}  // namespace kage
