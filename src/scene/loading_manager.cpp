/*
 * Drives a switch from one scene to another. LoadLevel checks the target, tears down the current
 * scene and shows the loading scene; OnUpdate then creates a loader that suits the target and
 * ticks it until it is complete. RequestTarget asks for the real scene, and CheckAsyncOperation
 * sets it up on a later update. NextSceneName is the target throughout, while CurrentSceneName
 * goes on naming the old scene until RequestTarget. A new LoadLevel may arrive at any of these
 * stages and redirects the switch.
 */
#include "scene/loading_manager.h"

#include "audio/game_sound_manager.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "camera/camera_manager.h"
#include "camera/shadow_occlusion.h"
#include "common/client_event_define.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_pool.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "patch/connect_res_server_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/internal/neighbours.h"
#include "scene/loaders.h"
#include "scene/login_scene_manager.h"
#include "scene/scene_define.h"
#include "scene/story_play_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/occlusion_npc_group.h"

namespace kage {
namespace {

enum class Family { None, Start, Role, Game };

// The two exact names are tested before the prefixes, so they win if both would match. Scene_Login
// belongs to Role, not to Start, and a name that fits nothing gives None, which CanLoad refuses.
Family FamilyOf(std::string_view name) {
    if (name == SceneDefine::Scene_Start) return Family::Start;
    if (name == SceneDefine::Scene_Login) return Family::Role;
    for (const std::string_view prefix :
         {SceneDefine::Scene_Main, SceneDefine::Scene_FB, SceneDefine::Scene_Function, SceneDefine::Scene_Other}) {
        if (name.starts_with(prefix)) return Family::Game;
    }
    return Family::None;
}

void DropUpdateScreen() {
    if (const Ref<ConnectResServerManager> screen = ConnectResServerManager::Instance()) screen->Unload();
}

// What must not run, or linger, between two scenes.
void SuspendServices() {
    if (const Ref<ShadowOcclusion> shadows = ShadowOcclusion::Instance()) shadows->Destroy();
    TimeSyncManager::Instance()->SendSysnHeart = false;
    CameraManager::Instance()->SetIsCameraAnimation(false);
    GameSoundManager::Instance()->UpdateMuteAudio = false;
    EffectManager::Instance()->UnLoad();
    GUIImageLoader::UnLoad();
    GameCommand::Clear();
    NavMeshDataManager::Instance()->SetApplyGravity(false);
}

}  // namespace

bool LoadingManager::CanLoad(std::string_view name) {
    // The server chooses the name, and it becomes part of paths.
    return FamilyOf(name) != Family::None && name.find_first_of("/\\") == name.npos;
}

void LoadingManager::LoadLevel(std::string_view nextName) {
    // Refused before any state changes, so a bad name leaves the current scene and a running
    // switch untouched.
    if (!CanLoad(nextName)) return Log::Error("LoadingManager.LoadLevel: \"{}\" is no scene to enter", nextName);
    IsLoading = true;
    NextSceneName = std::string(nextName);
    GameSceneManager::Instance()->ResLoaded = false;
    // A target that was requested but not yet set up is simply left again.
    mCheckAsyncOperation = false;
    // The loader of an unfinished switch is kept if it suits the new target: going from a role
    // scene to a game scene keeps LoadingGame, while a change to Start drops it and OnUpdate
    // creates a LoadingLogin. Restart comes first in both cases, so that a dropped loader leaves
    // no completion timer behind.
    if (mLoadBase) {
        mLoadBase->Restart();
        const bool loadsStart = mLoadBase.As<LoadingLogin>() != nullptr;
        if (loadsStart != (FamilyOf(NextSceneName) == Family::Start)) std::exchange(mLoadBase, nullptr)->Destroy();
    }

    // Works from CurrentSceneName, which still names the old scene. Redirecting a switch before
    // RequestTarget tears the same scene down again, so the calls in there have to bear
    // repetition.
    TearDownCurrentScene();
    SuspendServices();

    IsLoadingLevel = true;
    // Kept for RequestTarget, which overwrites CurrentSceneName before it unloads the old scene.
    LastSceneName = CurrentSceneName;
    Scenes::Load(std::string(SceneDefine::Scene_Loading), [] { return List<Ref<SceneObject>>(); });
    mLoading = true;
    RaiseEvent(ClientEventDefine::SceneStartLoading);

    // The pools are emptied before ReleaseUnused, so that what they held no longer counts as in
    // use.
    PoolManager::Instance()->Clear();
    UIEffectPool::Instance()->Clear();
    GUIManager::Instance()->ClearExtendEffect();
    BundleFile::ReleaseUnused();
}

void LoadingManager::TearDownCurrentScene() {
    switch (FamilyOf(CurrentSceneName)) {
        case Family::None:
            // An empty name means that no scene has been entered yet, so there is nothing to tear
            // down and the panel alone is opened.
            if (CurrentSceneName.empty()) OpenPanel("LoadingPanel");
            break;
        case Family::Start:
        case Family::Role:
            IView::SetUIData("LoadingPanel2", true);
            OpenPanel("LoadingPanel");
            LoginSceneManager::Instance()->UnLoad();
            TimerManager::Instance()->ClearTimers();
            break;
        case Family::Game:
            OpenPanel("LoadingPanel");
            DropUpdateScreen();
            OcclusionNpcGroup::Clear();
            GameSceneManager::Instance()->UnLoad();
            TimerManager::Instance()->ClearTimers();
            StoryPlayManager::Instance()->Clear();
            ClientCreateNpcManager::Instance()->UnLoad();
            break;
    }
}

void LoadingManager::OnUpdate() {
    if (mCheckAsyncOperation) CheckAsyncOperation();
    if (!mLoading) return;

    // A null loader with mLoading set is taken as a switch that has yet to start, so mLoading has
    // to be cleared once the target has been requested, or a second loader would be made for it.
    if (!mLoadBase) {
        const Family family = FamilyOf(NextSceneName);
        if (family == Family::None) return;
        mLoadBase =
            family == Family::Start ? Shared<ILoadingBase>(MakeShared<LoadingLogin>()) : MakeShared<LoadingGame>();
        mLoadBase->Init();
    }
    // The local reference keeps the loader alive during the call, even if mLoadBase is reset
    // meanwhile by RequestTarget or a new LoadLevel.
    const Shared<ILoadingBase> loader = mLoadBase;
    // While DisposingAB is set a finished loader waits here and goes on being ticked.
    if (loader->LoadComplete && !DisposingAB) {
        RequestTarget();
    } else {
        loader->OnUpdate();
    }
}

void LoadingManager::RequestTarget() {
    CurrentSceneName = NextSceneName;
    std::exchange(mLoadBase, nullptr)->Destroy();
    mCheckAsyncOperation = true;
    // A slowed or stopped clock from the old scene must not carry over into the new one.
    GameTools::SetTimeScale(1);
    TimerManager::Instance()->ClearTimerScale();

    const Ref<IResManager> resources = IResManager::Instance();
    // Empty on the first switch, when there is no earlier scene to unload.
    if (!LastSceneName.empty()) resources->UnLoadScene(LastSceneName);
    LogManager::Log("切换下一个场景:", NextSceneName);
    resources->LoadScene(NextSceneName, {this, &LoadingManager::LoadSceneComplete});
}

void LoadingManager::CheckAsyncOperation() {
    // The set-up runs once even if it throws, and it may itself begin the next switch.
    mCheckAsyncOperation = false;
    // Ends the switch on every way out. If the set-up has called LoadLevel, mLoading is true again
    // and IsLoading stays true for the new switch. Until then IsLoading is still set, so
    // GameSceneManager treats an entry that arrives during the set-up as a new one.
    const ScopeExit finish([this] { IsLoading = mLoading; });
    Progress = 1;
    switch (FamilyOf(NextSceneName)) {
        case Family::None:
            break;
        case Family::Start:
            LoginSceneManager::Instance()->InitStart();
            break;
        case Family::Role:
            LoginSceneManager::Instance()->Init();
            break;
        case Family::Game:
            DropUpdateScreen();
            GameSceneManager::Instance()->Init();
            break;
    }
}

}  // namespace kage
