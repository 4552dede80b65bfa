// A circle query with the friend-or-foe rules costs the same for each unit in a crowd of 280 as in one of 28, and fills
// the caller's own list without allocating.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/camp_data.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/scene_object.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/transport/var.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "support/base/folders.h"
#include "support/measure.h"
#include "support/turns.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr ObjID kOwn{1, 1};
constexpr double kFrame = 1.0 / 30;
constexpr int kOwnForce = 1;
constexpr int kMonsterForce = 2;
// The crowd stands on a sunflower spiral about the player, as densely in a large crowd as in a small one, and the
// circle holds it all, so that every unit meets the rules and the shape test.
constexpr float kSpacing = 0.8f;
constexpr float kReach = 1000;
constexpr int kCountedQueries = 100;

void Set(GameSceneObj& object, std::string_view name, const Var& value) { object.UpdateProperty(name, value); }

Vector3 Place(int n) {
    constexpr float kGoldenAngle = 2.39996323f;
    const float radius = kSpacing * std::sqrt(static_cast<float>(n + 1));
    const float angle = kGoldenAngle * static_cast<float>(n);
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

// The local player among other players, who are friends in peace, and monsters of a hostile force, half and half.
struct Crowd {
    Engine engine{Engine::ClockKind::Manual};
    Shared<GameClient> client = MakeShared<GameClient>();
    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Ref<UnitObjectManager> units;
    List<Ref<IUnitObject>> found;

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
        launch->AddComponent<VisualObjectManager>();
        units = launch->AddComponent<UnitObjectManager>();
        const auto own = MakeShared<GameDefine::Force>();
        own->mHostile = {kMonsterForce};
        CampData::mForceDataDic.Set(kOwnForce, own);
        client->CreateScene();
        client->SetPlayerIdent(kOwn);
        receiver->SetGameClient(client);
        units->RegisterCallback(receiver);
        GameSceneManager::mIsReconnect = false;
        engine.Step(kFrame);

        Arrive(kOwn, UnitObjectManager::UnitObjectType_Player, "", {})->Force = kOwnForce;
        for (int n = 0; n < count - 1; ++n) {
            const bool monster = n % 2 == 0;
            const ObjID id{static_cast<uint32_t>(n) + 2, 3};
            const Ref<IUnitObject> unit =
                Arrive(id, monster ? UnitObjectManager::UnitObjectType_Npc : UnitObjectManager::UnitObjectType_Player,
                       monster ? "NormalNpc" : "", Place(n));
            unit->Force = monster ? kMonsterForce : kOwnForce;
        }
        found.Reserve(count);
    }

    Ref<IUnitObject> Arrive(ObjID id, int type, std::string_view script, Vector3 at) {
        const Shared<GameSceneObj> object = client->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        object->SetLocation(at.x, at.y, at.z, 0);
        Set(*object, "Type", Var(VarType::Int, type));
        Set(*object, "Script", Var(VarType::String, std::string(script)));
        Set(*object, "Resource", Var(VarType::String, std::string("10010001")));
        Set(*object, "CurState", Var(VarType::Int, 1));
        receiver->Raise(SocketEvent::E_ON_ADD_OBJECT, id, 0);
        if (!units->FindUnitObject(id)) units->AddObj(id);
        const Ref<IUnitObject> unit = units->FindUnitObject(id);
        unit->SetPosition(at);
        return unit;
    }

    void Query() { units->GetEnemysInCircle(units->mRoleObject, {}, {0, 0, 1}, kReach, 0, true, found); }
};

// The queries counted; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedQueries(Crowd& crowd) {
    for (int query = 0; query < kCountedQueries; ++query) crowd.Query();
}

// What a unit costs in a crowd of `count`, in instructions, counted in a run of its own; nothing if that failed.
std::optional<double> InstructionsAUnit(int count) {
    const std::optional<double> counted = CountedInstructions("CountedQueries", {"--count", std::to_string(count)});
    if (!counted) return std::nullopt;
    return *counted / kCountedQueries / count;
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` makes a crowd of N units and runs the counted queries alone, for the instruction counter.
    const bool counting = argc == 3 && std::string_view(argv[1]) == "--count";
    // Otherwise the small crowd and the large one each need a world of their own, and are timed in turn.
    std::optional<TakingTurns> turns;
    std::optional<double> fewCounted, manyCounted;
    if (!counting) {
        // A unit's share of a query, counted in instructions, holds the target: the larger crowd's data meets the other
        // work's in the shared cache, so on a loaded machine its time grows with the load, and not with the code.
        fewCounted = InstructionsAUnit(28);
        manyCounted = InstructionsAUnit(280);
        if (!fewCounted || !manyCounted) return 1;
        turns.emplace();
    }
    const int count = counting ? std::stoi(argv[2]) : turns->IsFirst() ? 28 : 280;
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    Crowd crowd(count);
    crowd.Query();
    if (crowd.found.Count() != count / 2) {
        fmt::print("area_query: {} foes found of {}\n", crowd.found.Count(), count / 2);
        return 1;
    }
    if (counting) {
        CountedQueries(crowd);
        return 0;
    }
    const std::optional<Turns> timed = turns->Rounds([&crowd] { crowd.Query(); });
    if (!timed) return 1;
    if (turns->IsFirst()) return 0;
    const double few = Median(timed->first) / 28, many = Median(timed->second) / 280;
    fmt::print(
        "area_query: {:.2f} µs a unit with 28 units, {:.2f} µs with 280 ({:.2f} a unit); {:.0f} instructions a "
        "unit with 28, {:.0f} with 280\n",
        few * 1e6, many * 1e6, timed->Median([](double few, double many) { return (many / 280) / (few / 28); }),
        *fewCounted, *manyCounted);
    ReportAtMost("area_query", *manyCounted / *fewCounted, 1.2);
    ReportAtMost("area_query.allocations", static_cast<double>(AllocationsIn([&crowd] { crowd.Query(); })), 0);
    return BenchmarkStatus();
}
