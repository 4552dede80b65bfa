// Switching back and forth between the login scene and a game scene must not make the heap grow.
#include "base/log.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "support/base/folders.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"
#include "support/measure.h"

using namespace kage;

namespace {

constexpr int kSceneId = 1;

// The hooks object comes first, so each rock can be appended with its own leading comma, and the
// text stays valid JSON even for no rocks. Crowd(2) gives three children: Hooks, Rock, Rock.
std::string Crowd(int objects) {
    std::string children = R"({"name": "Hooks", "components": [{"class": "DayNight"}, {"class": "SceneLoaded"}]})";
    for (int index = 0; index < objects; ++index)
        children += R"(, {"name": "Rock", "components": [{"class": "BoxCollider"}]})";
    return R"({"children": [)" + children + "]}";
}

// Fills in a fresh scene on the client and then raises the entry by hand, with no server involved.
// The ID must be the key that main puts in mSceneInfoDic, and the Resource must match the scene
// and asset names that main adds.
void EnterGameScene() {
    const auto scene = NetManager::Instance()->GameClient->CreateScene();
    scene->UpdateProperty("ID", Var(VarType::Int, kSceneId));
    scene->UpdateProperty("SceneType", Var(VarType::Int, 1));
    scene->UpdateProperty("Resource", Var(VarType::String, "10600001"));
    GameSceneManager::Instance()->on_entry_scene({});
}

void ReturnToLogin() {
    GameSceneManager::Instance()->Clear();
    LoadingManager::Instance()->LoadLevel("Start");
}

}  // namespace

int main() {
    Log::SetSink([](LogLevel, std::string_view) {});
    // Declared before the engine, so it is destroyed after it and the files outlast everything
    // that may read them.
    const TemporaryFolder folder;
    Engine engine(Engine::ClockKind::Manual);
    Folders::UseData(folder / "data");
    Folders::UsePackaged(folder / "packaged");
    const Ref<SceneObject> launch = SceneObject::Create("Launch");
    // The managers on this object must survive each change of scene, since the loop below goes on
    // calling them through their instances.
    launch->KeepAcrossScenes();
    launch->AddComponent<PlayerPrefsManager>();
    launch->AddComponent<ClientEventManager>();
    launch->AddComponent<TimerManager>();
    const ResourceFiles files(folder.Path());
    files.Add("scenes/Start.scene", Crowd(100));
    files.Add("scenes/10600001.scene", Crowd(500));
    files.Add("assets/Scenes/10600001/root.prefab", R"({"name": "root", "children": [{"name": "MainLight"}]})");
    files.Add("assets/Scenes/10600001/GameSceneCamera.prefab",
              R"({"name": "Camera", "components": [{"class": "Camera"}]})");
    files.Start(engine);
    AddSceneManagers(*launch);
    NetManager::Instance()->GameClient = MakeShared<GameClient>();
    GameData::mSceneInfoDic.Set(kSceneId, MakeShared<GameDefine::SceneInfo>());
    engine.Step(0.1);

    // One switch is there and back, so that both readings are taken in the same scene.
    size_t afterFifth = 0;
    for (int count = 1; count <= 100; ++count) {
        // Login comes first, so each switch ends in the game scene with its 500 rocks, and that is
        // where the heap is read.
        for (const auto begin : {&ReturnToLogin, &EnterGameScene}) {
            begin();
            for (int frame = 0; frame < 30; ++frame) {
                TimerManager::Instance()->OnUpdate();
                IResManager::Instance()->OnUpdate();
                LoadingManager::Instance()->OnUpdate();
                engine.Step(0.1);
            }
            // Both scenes hold rocks, so one test serves both directions. Without it a load that
            // stalled would leave the heap flat and the benchmark would pass having switched
            // nothing.
            if (LoadingManager::Instance()->IsLoading || !SceneObject::Find("Rock"))
                throw Error("a switch did not finish");
        }
        // The first five switches let caches and pools reach their size, so that this growth is
        // not taken for a leak.
        if (count == 5) afterFifth = HeapBytesInUse();
    }
    // The other 95 switches may add 5% in all: 20 MB after the fifth allows 21 MB after the last.
    ReportAtMost("scene_switch", static_cast<double>(HeapBytesInUse()) / static_cast<double>(afterFifth), 1.05);
    return BenchmarkStatus();
}
