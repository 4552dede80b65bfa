// The game scene that the server has placed the player in: its entry, its set-up and its tear-down.
#pragma once

#include <optional>
#include <string>

#include "base/list.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "scene/scene_mode.h"

namespace kage {

class GameReceiver;
class VarList;

class GameSceneManager : public Manager<GameSceneManager>, public IGameSceneManager {
public:
    using Interface = IGameSceneManager;
    NO_SCRIPT int GetSceneId() const override { return SceneId; }
    NO_SCRIPT void SetSceneId(int id) override { SceneId = id; }
    NO_SCRIPT std::string GetSceneRes() const override { return SceneRes; }

    void RegisterCallback(Shared<GameReceiver> iRecv) override;
    void UnregisterCallback(Shared<GameReceiver> iRecv) override;
    void on_entry_scene(const VarList& args);
    void on_exit_scene(const VarList& /*args*/) {}

    void PreLoadRes();
    PROPERTY float PreLoadProgress() const { return mPreLoadProgress; }
    void OnGameScenePreLoadProgress(float progress) { mPreLoadProgress = progress; }

    // A frame after the scene has loaded.
    void Init();
    void UnLoad();
    // Forgets the scene and its units.
    void Clear() override;

    PROPERTY SceneMode SceneModel() const { return mSceneModel; }
    // False from an entry until the server has been told that the client is ready.
    PROPERTY bool SceneReady() const override { return mSceneReady; }

    void PlaySceneBgMusic();
    // Despite its name, it only starts the scene's music.
    void DelayDestroyMaskPanel();

    // Hands the role to the channel's SDK; true if that has to be tried again.
    bool GatherRoleEnterData();
    void GatherRoleLogoutData() {}
    // Reports a return on the second, third or seventh day of the role.
    void LoginRoleDot();

    // The server has entered the scene that was already shown. The next unit to be created clears it.
    static inline bool mIsReconnect = false;

    // 0 while there is none.
    int SceneId = 0;
    std::string SceneName;
    // The name of the engine's scene, and of the folder of its templates.
    std::string SceneRes;
    // The folder of its colliders.
    std::string SceneColliders;
    std::string MiniMap;
    float SceneAutoFightDistance = 0;
    float SceneFindEnemyDistance = 0;
    bool IsFightScene = false;
    bool ShowBeHurtEffect = false;
    bool OtherPlayerEffectLow = false;
    int EffectMax = 0;
    Ref<SceneObject> mainLight;

    bool ResLoaded = false;
    bool PreLoading = false;
    // The channel's SDK has not been given the role yet.
    bool FirstEnterScene = true;

private:
    void OnDestroyed() override { Clear(); }
    void ReEnter();
    void Enter(int sceneId, std::string resource);
    Routine PreLoad(List<std::string> paths);
    void AnnounceReady();
    void ReportToChannel();
    void LoadGameRootComplete(const Any& asset, const Any&);

    SceneMode mSceneModel = SceneMode::None;
    float mPreLoadProgress = 0;
    bool mSceneReady = false;
    // SceneId names a scene that could not be entered.
    bool mEntryRefused = false;
};

// The names joined by ";" in the batches that the channel's SDK expects: 19, then 20 each, and a last one that alone
// has no ";" at its end and is there even if it is empty.
List<std::string> ProductBatches(const List<std::string>& names);

}  // namespace kage
