// A crowd's frame costs the same for each unit whether it is small or large, and fits in a tenth of a 30 fps frame.
#include <cmath>

#include "app/core/client_event_manager.h"
#include "app/core/player_prefs_manager.h"
#include "app/core/timer_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/transport/var.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "support/measure.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr ObjID kOwn{1, 1};
constexpr double kFrame = 1.0 / 30;
// The aim for a crowd's frame: a tenth of a frame at 30 fps.
constexpr double kAimSeconds = kFrame / 10;
constexpr float kRunSpeed = 5;

void Set(GameSceneObj& object, std::string_view name, const Var& value) { object.UpdateProperty(name, value); }

// A small animated model with the points that a unit looks for: every request is answered with it at once.
class ModelShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        if (!mModel) mModel = Model();
        cb(Any(mModel), obj);
    }

private:
    static Ref<SceneObject> Model() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("Model");
        root->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit", "JumpZipoint"}) {
            SceneObject::Create(point, root->Transform());
        }
        const auto controller = MakeShared<AnimatorController>();
        AnimatorState idle;
        idle.name = "Idle";
        idle.clip = MakeShared<AnimationClip>();
        AnimatorState run;
        run.name = "Run";
        run.clip = MakeShared<AnimationClip>();
        controller->layers.Add({.states = {idle, run}});
        root->AddComponent<Animator>()->SetController(controller);
        return root;
    }

    Ref<SceneObject> mModel;
};

// The players' plate as the content has it: the name, the guild line below it and a hidden emoticon.
Ref<SceneObject> PlayerPlate() {
    const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
    plate->AddComponent<RectTransform>();
    for (const char* part : {"Name", "Guild"}) {
        const Ref<SceneObject> label = SceneObject::Create(part, plate->Transform());
        label->AddComponent<RectTransform>();
        label->AddComponent<TextLabel>();
    }
    SceneObject::Create("emoticon", plate->Transform())->SetActive(false);
    return plate;
}

struct Crowd {
    Engine engine{Engine::ClockKind::Manual};
    Shared<GameClient> client = MakeShared<GameClient>();
    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Ref<UnitObjectManager> units;
    List<Shared<GameSceneObj>> walkers;
    int frame = 0;

    explicit Crowd(int count) {
        const Ref<SceneObject> launch = SceneObject::Create("Launch");
        launch->KeepAcrossScenes();
        launch->AddComponent<PlayerPrefsManager>();
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        launch->AddComponent<NetManager>()->GameClient = client;
        launch->AddComponent<GameSceneManager>();
        launch->AddComponent<LoadingManager>();
        launch->AddComponent<RoleSafeCallbackManager>();
        launch->AddComponent<HUDManager>()->GetHUD()->mPlayerTemplate = PlayerPlate();
        launch->AddComponent<PoolManager>();
        IResManager::SetInstance(launch->AddComponent<ModelShelf>());
        launch->AddComponent<VisualObjectManager>();
        units = launch->AddComponent<UnitObjectManager>();
        client->CreateScene();
        client->SetPlayerIdent(kOwn);
        receiver->SetGameClient(client);
        units->RegisterCallback(receiver);
        engine.Step(kFrame);

        Arrive(kOwn, "Me");
        for (uint32_t n = 0; n < static_cast<uint32_t>(count); ++n) walkers.Add(Arrive({n + 2, 3}, "Walker"));
    }

    Shared<GameSceneObj> Arrive(ObjID id, std::string name) {
        const Shared<GameSceneObj> object = client->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        Set(*object, "Type", Var(VarType::Int, UnitObjectManager::UnitObjectType_Player));
        Set(*object, "Resource", Var(VarType::String, std::string("10010001")));
        Set(*object, "Name", Var(VarType::String, std::move(name)));
        Set(*object, "MoveSpeed", Var(VarType::Float, kRunSpeed));
        receiver->Raise(SocketEvent::E_ON_ADD_OBJECT, id, 0);
        units->AddObj(id);
        return object;
    }

    // One frame of the main loop, in which every walker heads somewhere new, as the server has it.
    void Frame() {
        ++frame;
        for (int i = 0; i < walkers.Count(); ++i) {
            const float angle = 0.01f * static_cast<float>(frame + i);
            walkers[i]->SetDestination(10 * std::cos(angle), 0, 10 * std::sin(angle), angle, kRunSpeed, 0, 0, 0);
            receiver->Raise(SocketEvent::E_ON_MOVING, walkers[i]->GetObjId());
        }
        engine.Step(kFrame);
        units->OnUpdate();
    }
};

double SecondsPerFrame(Crowd& crowd) {
    return SecondsPerCall([&crowd] {
               for (int frame = 0; frame < 10; ++frame) crowd.Frame();
           }) /
           10;
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    double few = 0;
    {
        Crowd crowd(28);
        few = SecondsPerFrame(crowd) / 28;
    }
    Crowd crowd(280);
    int modelled = 0;
    int plated = 0;
    for (const auto& [id, unit] : crowd.units->UnitObjects()) {
        modelled += unit->ModelObject ? 1 : 0;
        plated += unit->HudComponent ? 1 : 0;
    }
    fmt::print("crowd_scale: {} of 281 units have a model, {} a name plate\n", modelled, plated);
    if (crowd.units->UnitObjects().Count() != 281) {
        fmt::print("crowd_scale: only {} of 281 units were made\n", crowd.units->UnitObjects().Count());
        return 1;
    }
    const double frame = SecondsPerFrame(crowd);
    fmt::print("crowd_scale: a frame with 280 units takes {:.3f} ms\n", frame * 1000);
    ReportAtMost("crowd_scale", frame / 280 / few, 1.3);
    ReportAtMost("crowd_scale.frame", frame / kAimSeconds, 1);
    ReportAtMost("crowd_scale.megabytes", static_cast<double>(HeapBytesInUse()) / (1 << 20), 300);
    return BenchmarkStatus();
}
