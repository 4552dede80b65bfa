/*
 * Takes the player into the game scene that the server names, and out of it again. on_entry_scene
 * clears what belonged to the old scene, then either resumes the shown scene through ReEnter or
 * starts a switch through Enter. Enter hands over to the loading code, which calls back as the
 * switch goes on: UnLoad for the game scene being left, PreLoadRes while the loading screen shows,
 * Init when the new scene is to be set up. mSceneReady, ResLoaded and PreLoading carry the state
 * between these steps, and SceneId with mEntryRefused decides whether a later entry counts as new.
 */
#include "scene/game_scene_manager.h"

#include "audio/audio_event_manager.h"
#include "base/log.h"
#include "camera/camera_manager.h"
#include "camera/camera_pick_manager.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "common/interfaces/i_quest_flow_npc_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "config/world/open_world_data.h"
#include "engine/core/installed.h"
#include "fx/ui_effect_play_manager.h"
#include "lua_host/lua_manager.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "platform/channel_mgr.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/dec_data_manager.h"
#include "scene/internal/neighbours.h"
#include "scene/loading_manager.h"
#include "scene/scene_define.h"
#include "scene/scene_func_checker.h"
#include "scene/story_play_manager.h"
#include "scene/switch_scene_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/drop_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr int kFloatButtonPlace = 3;

// LoadingManager sets CurrentSceneName when it requests the target, so by the time Init runs it
// already names the new scene.
bool InNewPlayerScene() { return LoadingManager::Instance()->CurrentSceneName == SceneDefine::Scene_NewPlayer; }

void OpenMainScreen() {
    for (const std::string_view panel : {"LoginPanel", "ServerListPanel", "LoginRolePanel"}) ClosePanel(panel);
    const Ref<GUIManager> views = GUIManager::Instance();
    views->AddDelayShowView("CapitalPanel");
    // The new player scene goes without the chat, left and mini-map panels, and its MainPanel is
    // shown through the delayed call instead of being opened at once.
    if (InNewPlayerScene()) {
        AudioEventManager::Instance()->SetAllMusicStatus(true);
        views->AddDelayShowView("MainPanel");
    } else {
        for (const std::string_view panel : {"MainPanel", "ChatPanel", "MainLeftPanel", "MiniMapPanel"})
            OpenPanel(panel);
    }
    views->AddDelayShowView("ItemPromptPanel");
    views->AddDelayShowView("JoyStickPanel");
}

}  // namespace

// An event added here needs its own line in UnregisterCallback, which removes the handlers one id
// at a time.
void GameSceneManager::RegisterCallback(Shared<GameReceiver> iRecv) {
    iRecv->RegisterCallBack(SocketEvent::E_ON_ENTRY_SCENE, {this, &GameSceneManager::on_entry_scene});
    iRecv->RegisterCallBack(SocketEvent::E_ON_EXIT_SCENE, {this, &GameSceneManager::on_exit_scene});
}

void GameSceneManager::UnregisterCallback(Shared<GameReceiver> iRecv) {
    iRecv->RemoveCallBack(SocketEvent::E_ON_ENTRY_SCENE);
    iRecv->RemoveCallBack(SocketEvent::E_ON_EXIT_SCENE);
}

void GameSceneManager::on_entry_scene(const VarList&) {
    ChannelMgr::Instance()->ShowFloat(false, kFloatButtonPlace);
    PlayerClimbingTreeData::mShowClimbHandle = false;
    ClosePanel("LoginRolePanel");
    const Shared<GameObj> scene = CurrentSceneData();
    NetManager::Instance()->BeatDuration = 0;
    const int sceneId = scene->QueryPropInt("ID");

    // From here to the closing of ReconnectionWaitPanel the clean-up is the same for a reconnect
    // and for a new entry; the branch at the end decides whether the scene is loaded again.
    Installed<IQuestFlowNpcManager>::Get().CheckSceneFlowNpcClear(sceneId);
    if (const Ref<RoleObject> player = LocalPlayer()) player->LockTargetClear();
    UnitObjectManager::Instance()->ClearAllUnit();
    UIEffectPlayManager::Instance()->ClearEffect(true, true);
    AudioEventManager::Instance()->SwitchSceneStopAll();
    if (const auto timers = TimerManager::Instance(); timers->HasTimer("OnReconnectTimer"))
        timers->RemoveTimer("OnReconnectTimer");
    ClosePanel("ReconnectionWaitPanel");

    // Enter stores SceneId before it checks the scene, so after a refusal SceneId matches a scene
    // that is not on screen. With mEntryRefused set, a refused 12 followed by another 12 goes
    // through Enter again instead of passing for a reconnect. A second 12 while loading still runs
    // goes there too.
    const bool isShown = sceneId != 0 && sceneId == SceneId && !mEntryRefused;
    if (isShown && !LoadingManager::Instance()->IsLoading) {
        ReEnter();
    } else {
        Enter(sceneId, scene->QueryPropString("Resource"));
    }
}

// Loads nothing: the scene and its fields stay as they are, and the server is told once more that
// the client is ready. mSceneModel still holds the mode that AnnounceReady stored when the scene
// was set up.
void GameSceneManager::ReEnter() {
    mIsReconnect = true;
    GUIManager::Instance()->DestroyViewWhenDisConnect();
    SendClientReady();
    RaiseEvent(ClientEventDefine::RestoreScreenPanel);
    RaiseEvent(ClientEventDefine::Reconnect);
    if (mSceneModel == SceneMode::KillStartScene) OpenPanel("KillStarPanel");
}

void GameSceneManager::Enter(int sceneId, std::string resource) {
    mSceneReady = false;
    SceneId = sceneId;
    const auto row = GameData::GetSceneInfo(sceneId);
    // A missing row also counts as refused, and the name has to be checked before it is moved into
    // SceneRes. On a refusal SceneRes, SceneName and the other values read from the row stay those
    // of the previous scene.
    mEntryRefused = !row || !LoadingManager::CanLoad(resource);
    if (!row) return Log::Error("GameSceneManager: the scene table has no scene {}", sceneId);
    if (mEntryRefused)
        return Log::Error("GameSceneManager: \"{}\" of scene {} is no scene to enter", resource, sceneId);

    SceneAutoFightDistance = row->AutoFightDistance;
    SceneFindEnemyDistance = row->FindEnemyDistance;
    SceneName = row->mName;
    MiniMap = row->mMiniMap;
    SceneColliders = row->mMapPath;
    SceneRes = std::move(resource);
    if (SceneRes == SceneDefine::Scene_NewPlayer) ClosePanel("GuideVideoPanel");
    ClosePanelIfOpen("LoginPanel");
    LoadingManager::Instance()->LoadLevel(SceneRes);

    // The request follows LoadLevel because the tear-down of a game scene in there calls
    // DecDataManager's Destroy, which could otherwise wipe the new data. Scene_Sea goes without
    // this data.
    if (SceneRes == SceneDefine::Scene_Sea) return;
    IResManager::Instance()->LoadAsset(
        ResourcesDefine::mScenePath + SceneRes + "/SceneDecData",
        [](const Any& asset, const Any&) { DecDataManager::Instance()->Init(asset); }, {}, IResExtend::Asset, false,
        false);
}

// LoadingGame calls this on a frame that finds both ResLoaded and PreLoading false, so one of them
// must be true on return or the next frame would start the work again. With UseHighRes nothing is
// preloaded and the step counts as done at once.
void GameSceneManager::PreLoadRes() {
    if (PlayerPrefsManager::Instance()->UseHighRes()) {
        PreLoading = false;
        ResLoaded = true;
        return;
    }
    PreLoading = true;
    List<std::string> paths = GlobalData::GetInstResList(SceneId);
    if (const Ref<RoleObject> player = LocalPlayer()) {
        if (const auto own = player->GetRolePreloadRes()) paths.AddRange(*own);
    }
    PreLoad(std::move(paths));
}

// The list is taken by value so that the coroutine owns it across its suspensions; the caller's
// local is gone by the time the loop runs.
Routine GameSceneManager::PreLoad(List<std::string> paths) {
    co_await NextFrame{};
    for (int index = 0; index < paths.Count(); ++index) {
        co_await NextFrame{};
        // With 4 paths the steps are 0, 0.25, 0.5 and 0.75; the loader sets the final 1 itself. A
        // null asset leaves the bar where it was.
        const float progress = static_cast<float>(index) / static_cast<float>(paths.Count());
        const auto advance = [progress](const Any& asset, const Any&) {
            if (!asset.IsNull()) LoadingManager::Instance()->Progress = progress;
        };
        IResManager::Instance()->LoadAsset(paths[index], advance, {}, IResExtend::Prefab, true, false);
    }
    // Says that the whole list has been requested; the loop does not check whether the callbacks
    // have run. An empty list gets here after one frame.
    ResLoaded = true;
    PreLoading = false;
}

void GameSceneManager::Init() {
    ChannelMgr::Instance()->InitShopInfo();
    OpenMainScreen();
    IResManager::Instance()->LoadAsset(ResourcesDefine::mScenePath + SceneRes + "/root",
                                       {this, &GameSceneManager::LoadGameRootComplete}, {}, IResExtend::Prefab, false,
                                       false);
    // Enter clears mSceneReady, so running Init again for the same entry would not announce it
    // twice.
    if (!mSceneReady) AnnounceReady();

    if (const Ref<RoleObject> player = LocalPlayer()) {
        if (player->BuffComponent) player->BuffComponent->ShowAllBuffEffect();
        player->OnRoleTitleChange(player->DataObject);
    }
    Installed<IQuestFlowNpcManager>::Get().RecoverNpcDataFromServer();
    ClientCreateNpcManager::Instance()->CreateSceneClientCreateNpc(SceneId);
}

// DropManager, ItemPickUpManager and SceneFuncChecker are started here and stopped in UnLoad, so
// the two methods have to change together.
void GameSceneManager::AnnounceReady() {
    mSceneReady = true;
    SendClientReady();
    DropManager::Instance()->Init();
    ItemPickUpManager::Instance()->Init();
    CameraPickManager::Clear();
    SceneFuncChecker::Instance()->StartCheck();
    if (!mIsReconnect) RoleSafeCallbackManager::Instance()->SafeReset();

    // Without scene data mSceneModel keeps its earlier mode and the camera's opening animation is
    // not started, but the channel still gets its report.
    if (const Shared<GameObj> scene = CurrentSceneData()) {
        const auto mode = static_cast<SceneMode>(scene->QueryPropInt("SceneType"));
        SwitchSceneManager::SwitchScene(mode);
        mSceneModel = mode;
        const Ref<LuaManager> scripts = LuaManager::Instance();
        const Ref<CameraManager> camera = CameraManager::Instance();
        // A missing LuaManager counts as not moving automatically. While it does move the player,
        // the flag keeps the value it had.
        if (!scripts || !scripts->AutoMoving()) camera->mCameraAnimFlag = true;
        camera->StartCameraInitAnimation();
    }
    ReportToChannel();
}

// Runs inside LoadLevel, after Enter has stored the new scene's id, names and distances, so it
// must not reset those fields; Clear does that.
void GameSceneManager::UnLoad() {
    ResLoaded = false;
    WalkableDataManager::Instance()->Destroy();
    DynamicWalkableManager::Instance()->Clear();
    DecDataManager::Instance()->Destroy();
    DropManager::Instance()->UnInit();
    ItemPickUpManager::Instance()->UnInit();
    ItemPickUpManager::Instance()->DestroyAll();
    SceneFuncChecker::Instance()->StopCheck();
    HUDManager::Instance()->CleanCache();
    StoryPlayManager::Instance()->PlayCGing = false;
}

// With SceneId back at 0 the next entry cannot count as already shown, so it is loaded even if the
// server names the same scene. OnDestroyed comes through here as well.
void GameSceneManager::Clear() {
    SceneId = 0;
    SceneName.clear();
    SceneRes.clear();
    mainLight = nullptr;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->Clear();
}

// An unknown scene leaves both the music and IsFightScene as they were; a mBgm of 0 still updates
// IsFightScene but starts no music.
void GameSceneManager::PlaySceneBgMusic() {
    const auto row = GameData::GetSceneInfo(SceneId);
    if (!row) return;
    IsFightScene = row->mIsFightScene;
    if (row->mBgm != 0 && !InNewPlayerScene()) AudioEventManager::Instance()->PlaySceneBGM(row->mBgm);
}

// Also plays in the new player scene, which PlaySceneBgMusic skips, and does not touch
// IsFightScene.
void GameSceneManager::DelayDestroyMaskPanel() {
    if (const auto row = GameData::GetSceneInfo(SceneId)) AudioEventManager::Instance()->PlaySceneBGM(row->mBgm);
}

}  // namespace kage
