// A crowd's frame costs the same for each unit whether it is small or large, and fits in a tenth of a 30 fps frame.
// With --monster-plates every walker also carries a monster's plate, as a crowd of monsters would.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/activity/event_data.h"
#include "config/core/game_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var.h"
#include "platform/channel_mgr.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/scene_loaded.h"
#include "scene/story_play_manager.h"
#include "support/base/folders.h"
#include "support/crowd.h"
#include "support/measure.h"
#include "support/turns.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using namespace crowd;

constexpr ObjID kOwn{1, 1};
constexpr int kSceneId = 1;
constexpr double kFrame = 1.0 / 30;
// The aim for a crowd's frame: a tenth of a frame at 30 fps, in the instructions that a core of the reference machine
// carries out of this work in that time, unloaded. Counted, it holds whatever else runs beside it; its quickest round
// in time, which load moves, is printed beside it.
constexpr double kAimSeconds = kFrame / 10;
constexpr double kAimInstructions = kAimSeconds * kReferenceInstructionsASecond;
constexpr float kRunSpeed = 5;
// The frames of a timed call.
constexpr int kFramesACall = 10;
// More players than the largest crowd.
constexpr int kMostPlayers = 300;
// The walkers stand around the player as densely in a large crowd as in a small one, each with a home of its own
// about 2 m² large (a seed of a sunflower spiral), and run around their homes in circles of this radius, metres.
constexpr float kHomeSpacing = 0.8f;
constexpr float kCircleRadius = 1.5f;
// Radians a frame of each walker's circle.
constexpr float kCircleStep = 0.05f;
// A crowded scene's row shows plates this far, farther than the largest crowd stands from the player.
constexpr float kNameDistance = 20;
// The side of the square ground, metres: wider than the largest crowd.
constexpr float kGroundSize = 80;
// A check watches the crowd for this many frames, in which every plate tests its range once. A walker's spot on its
// circle moves 0.37 m in them; a walker must cover at least kLeastRun and end within kMostLag of its spot, metres.
constexpr int kCheckFrames = 5;
constexpr float kLeastRun = 0.2f;
constexpr float kMostLag = 0.6f;

// The middle of the circle that a walker runs.
Vector3 Home(int walker) { return SunflowerSeed(walker, kHomeSpacing, 1); }

// The monsters' plate with the parts that it fills: the name, the rank icon, the bar with its shields and the bubble.
Ref<SceneObject> MonsterPlate() {
    const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDMOUI");
    plate->AddComponent<RectTransform>();
    const Ref<SceneObject> name = CanvasPart("Name", plate);
    name->AddComponent<TextLabel>();
    CanvasPart("Icon", name)->AddComponent<Image>()->Object()->SetActive(false);
    const Ref<SceneObject> bar = CanvasPart("HpBg", plate);
    bar->AddComponent<Image>();
    CanvasPart("Hp", bar)->AddComponent<Image>();
    for (const char* part : {"Shield1", "Shield2"})
        CanvasPart(part, bar)->AddComponent<Image>()->Object()->SetActive(false);
    CanvasPart("speak", plate)->AddComponent<Image>()->Object()->SetActive(false);
    CanvasPart("emoticon", plate)->SetActive(false);
    const Ref<SceneObject> war = CanvasPart("WarUnit", plate);
    for (const char* group : {"Seal", "Charge"}) CanvasPart(group, war)->SetActive(false);
    return plate;
}

// The village square that the crowd runs on, its top at height 0.
struct Crowd {
    Engine engine{Engine::ClockKind::Manual};
    Shared<GameClient> client = MakeShared<GameClient>();
    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Ref<UnitObjectManager> units;
    List<Shared<GameSceneObj>> walkers;
    int frame = 0;
    bool monsterPlates = false;
    List<Ref<HUD>> monsterPlateList;

    explicit Crowd(int count, bool monsterPlates) : monsterPlates(monsterPlates) {
        Screen::SetDisplaySize(1334, 750);
        InterfaceRoot();
        const Ref<SceneObject> launch = SceneObject::Create("Launch");
        launch->KeepAcrossScenes();
        // The player has chosen to see every other player with its own model, not the placeholder.
        launch->AddComponent<PlayerPrefsManager>()->SetScreenPlayer(kMostPlayers);
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        launch->AddComponent<NetManager>()->GameClient = client;
        launch->AddComponent<GameSceneManager>()->SceneId = kSceneId;
        launch->AddComponent<LoadingManager>();
        launch->AddComponent<QualityManager>();
        AddSceneSetUpManagers(launch);
        const Ref<HUDManager> huds = launch->AddComponent<HUDManager>();
        huds->GetHUD()->mPlayerTemplate = PlayerPlate();
        huds->GetHUD()->mMonsterTemplate = MonsterPlate();
        launch->AddComponent<PoolManager>();
        const Ref<RoleModelShelf> shelf = launch->AddComponent<RoleModelShelf>();
        shelf->SetMotion(RoleModelShelf::Motion::Bobbing);
        IResManager::SetInstance(shelf);
        launch->AddComponent<VisualObjectManager>();
        units = launch->AddComponent<UnitObjectManager>();
        // A camera high behind the player that sees the whole crowd.
        const Ref<Camera> camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->Transform()->SetPosition({0, 30, -30});
        camera->Transform()->LookAt({});
        launch->AddComponent<CameraManager>()->mCurrentCamera = camera;
        // The scene sets the plates' distances from its row once it has loaded, as a level does.
        const auto row = MakeShared<GameDefine::SceneInfo>();
        row->NameDistance = kNameDistance;
        row->NpcNameDistance = kNameDistance;
        row->FunIconDistance = 2 * kNameDistance;
        GameData::mSceneInfoDic.Set(kSceneId, row);
        // The bounty table, which the players' plates ask whether this is a chase scene, has loaded with no rows.
        HiredKillerData::mInited = true;
        SceneObject::Create("SceneRoot")->AddComponent<SceneLoaded>();
        Ground(kGroundSize);
        client->CreateScene();
        client->SetPlayerIdent(kOwn);
        receiver->SetGameClient(client);
        units->RegisterCallback(receiver);
        engine.Step(kFrame);
        // The server has declared the scene ready, so that its motion reaches the units.
        GameSceneManager::Instance()->Init();

        Arrive(kOwn, "Me", {});
        for (int n = 0; n < count; ++n) {
            walkers.Add(Arrive({static_cast<uint32_t>(n) + 2, 3}, "Walker", Home(n) + Circle(n, 0)));
        }
    }

    // Where a walker runs to in a frame.
    static Vector3 Circle(int walker, int frame) { return OnCircle(walker, frame, kCircleRadius, kCircleStep); }

    Shared<GameSceneObj> Arrive(ObjID id, std::string name, Vector3 at) {
        return ArrivePlayer(*client, *receiver, *units,
                            {.id = id, .name = std::move(name), .at = at, .speed = kRunSpeed});
    }

    // Frames enough for the scene to set the plates' distances and for every plate to test them.
    void Settle() {
        for (int i = 0; i < 10; ++i) Frame();
        if (!monsterPlates) return;
        for (const auto& [id, unit] : units->UnitObjects()) {
            if (id == kOwn) continue;
            const Ref<HUD> plate = HUDManager::Instance()->GetHUD()->GetCacheHUD(HUDManager::MONSTER);
            plate->InitHUD(unit->Transform(), "Wolf", 100, 100, HUDManager::MONSTER);
            HUDManager::Instance()->AddHud(plate);
            monsterPlateList.Add(plate);
        }
        for (int i = 0; i < 10; ++i) Frame();
    }

    // One frame of the main loop, in which every walker heads on along its circle, as the server has it.
    void Frame() {
        ++frame;
        for (int i = 0; i < walkers.Count(); ++i) {
            const Vector3 to = Home(i) + Circle(i, frame);
            walkers[i]->SetDestination(to.x, to.y, to.z, 0, kRunSpeed, 0, 0, 0);
            walkers[i]->SetMode(ClientConstDefine::MMODE_MOTION);
            receiver->Raise(SocketEvent::E_ON_MOVING, walkers[i]->GetObjId());
        }
        engine.Step(kFrame);
        units->OnUpdate();
    }
};

// What keeps a unit from being a walker of the crowd: it must run along its circle on the ground, animated, under a
// plate of its own that shows its name unless scenery hides him. `before` is where it stood kCheckFrames ago.
const char* FaultOf(const Crowd& crowd, ObjID id, const IUnitObject& unit, Vector3 before) {
    const Ref<HUD> plate = unit.HudComponent;
    if (!unit.ModelObject) return "no model";
    if (!plate) return "no plate";
    if (plate->Owner() != unit.Transform()) return "a plate over another";
    if (!plate->Object()->ActiveInHierarchy()) return "a plate put away";
    // A house between the lens and a walker hides his plate as it hides him.
    if (!plate->mBehindScenery) {
        if (!plate->mShow || !HUDManager::Instance()->SortHUDs().Contains(plate)) return "a hidden plate";
        const Ref<SceneTransform> name = plate->Transform()->Find("Frame/AllowClose/Name");
        const Ref<TextLabel> label = name ? name->Object()->GetComponent<TextLabel>() : nullptr;
        if (!label || !label->IsActiveAndEnabled() || label->Text().empty()) return "no name shown";
    }
    if (id == kOwn) return nullptr;
    const int walker = static_cast<int>(id.m_nIdent) - 2;
    const Vector3 at = unit.Transform()->Position();
    if (std::abs(at.y) > 0.1f) return "left the ground";
    if (Vector3::Distance(at, before) < kLeastRun) return "not moved";
    if (Vector3::Distance(at, Home(walker) + Crowd::Circle(walker, crowd.frame)) > kMostLag) return "left its circle";
    if (!unit.AnimatorComponent || !unit.AnimatorComponent->isRunOrFightRun()) return "no run";
    return nullptr;
}

// Watches the crowd for a few frames, and says which units fail, and how.
bool EveryUnitWalksUnderItsPlate(Crowd& crowd) {
    const Map<ObjID, Ref<IUnitObject>>& units = crowd.units->UnitObjects();
    if (units.Count() != crowd.walkers.Count() + 1) {
        fmt::print("crowd_scale: only {} of {} units were made\n", units.Count(), crowd.walkers.Count() + 1);
        return false;
    }
    List<Vector3> before;
    for (const auto& [id, unit] : units) before.Add(unit->Transform()->Position());
    for (int frame = 0; frame < kCheckFrames; ++frame) crowd.Frame();
    int failed = 0;
    int index = 0;
    for (const auto& [id, unit] : units) {
        const char* fault = FaultOf(crowd, id, *unit, before[index++]);
        if (fault && ++failed <= 5) fmt::print("crowd_scale: unit {} has {}\n", id.ToString(), fault);
    }
    for (const Ref<HUD>& plate : crowd.monsterPlateList) {
        if ((!plate || !plate->mShow || !plate->Owner()) && ++failed <= 5)
            fmt::print("crowd_scale: a monster plate is hidden\n");
    }
    if (failed > 0) fmt::print("crowd_scale: {} of {} units fail\n", failed, units.Count());
    return failed == 0;
}

// The frames measured; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedFrames(Crowd& crowd) {
    for (int frame = 0; frame < kFramesACall; ++frame) crowd.Frame();
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool monsterPlates = std::ranges::count(arguments, "--monster-plates") > 0;
    const auto counting = std::ranges::find(arguments, "--count");
    // `--count N` makes a crowd of N units and runs its measured frames alone, for the instruction counter.
    if (counting != arguments.end() && counting + 1 != arguments.end()) {
        const TemporaryFolder data;
        Folders::UseData(data.Path());
        Crowd crowd(std::stoi(std::string(counting[1])), monsterPlates);
        crowd.Settle();
        if (!EveryUnitWalksUnderItsPlate(crowd)) return 1;
        CountedFrames(crowd);
        return EveryUnitWalksUnderItsPlate(crowd) ? 0 : 1;
    }

    // A unit's share of the frame's work, counted in instructions, holds the target: the larger crowd's data meets the
    // other work's in the shared cache, so on a loaded machine its time grows with the load, and not with the code.
    const auto countOf = [&](int units) {
        std::vector<std::string> count = {"--count", std::to_string(units)};
        if (monsterPlates) count.emplace_back("--monster-plates");
        return count;
    };
    const std::vector<std::optional<double>> counted =
        CountedInstructionsEach("CountedFrames", {countOf(28), countOf(280)});
    const std::optional<double> fewCounted = counted[0], manyCounted = counted[1];
    if (!fewCounted || !manyCounted) return 1;

    // The small crowd and the large one each need a world of their own, and are timed in turn.
    TakingTurns turns;
    const int count = turns.IsFirst() ? 28 : 280;
    // The player's settings stay out of the real data folder.
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    // Each crowd is checked before its frames are measured, and again after, so that the frames measured are those of
    // a crowd that walks as it should.
    Crowd crowd(count, monsterPlates);
    crowd.Settle();
    if (!EveryUnitWalksUnderItsPlate(crowd)) return 1;
    const std::optional<Turns> timed = turns.Rounds([&crowd] { CountedFrames(crowd); });
    if (!timed || !EveryUnitWalksUnderItsPlate(crowd)) return 1;
    if (turns.IsFirst()) return 0;
    const double fewFrame = Median(timed->first) / kFramesACall, frame = Median(timed->second) / kFramesACall;
    fmt::print(
        "crowd_scale: a frame takes {:.3f} ms with 28 units and {:.3f} ms with 280 ({:.2f} a unit), and {:.0f} "
        "thousand instructions with 28 and {:.0f} thousand with 280\n",
        fewFrame * 1000, frame * 1000, timed->Median([](double few, double many) { return (many / 280) / (few / 28); }),
        *fewCounted / kFramesACall / 1000, *manyCounted / kFramesACall / 1000);
    ReportAtMost("crowd_scale", (*manyCounted / 280) / (*fewCounted / 28), 1.3);
    // The quickest round, since load only ever adds to a round.
    const double quickest = std::ranges::min(timed->second) / kFramesACall;
    fmt::print(stderr,
               "crowd_scale: the quickest frame with 280 took {:.3f} ms, {:.2f} of a tenth of a frame, at {:.1f} "
               "billion instructions a second (for information)\n",
               quickest * 1000, quickest / kAimSeconds, *manyCounted / kFramesACall / quickest / 1e9);
    ReportAtMost("crowd_scale.frame", *manyCounted / kFramesACall / kAimInstructions, 1);
    ReportAtMost("crowd_scale.megabytes", static_cast<double>(HeapBytesInUse()) / (1 << 20), 300);
    return BenchmarkStatus();
}
