// The village keeps no more memory the longer players walk about in it: 30 players run their rounds about the local
// player under their plates, the day turns to night and back and the weather changes, for many minutes of game time
// played as fast as they can be. After a warm-up the heap may grow by at most 0.2 MB a minute of game time; bytes,
// unlike time, the machine's load does not change.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/files.h"
#include "base/log.h"
#include "camera/box_rain.h"
#include "camera/camera_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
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
#include "lua_host/lua_manager.h"
#include "net/model/custom_header.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "platform/channel_mgr.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/day_night.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/scene_loaded.h"
#include "scene/story_play_manager.h"
#include "scene/weather_manager.h"
#include "support/base/folders.h"
#include "support/crowd.h"
#include "support/measure.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/view/gui_manager.h"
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
constexpr int kFramesASecond = 30;
constexpr double kFrame = 1.0 / kFramesASecond;
constexpr int kFramesAMinute = 60 * kFramesASecond;
constexpr int kPlayers = 30;
// Minutes of game time: the first fill what the village keeps once (pools, plates, the scripts' tables), and the
// growth is taken over the rest.
constexpr int kWarmUpMinutes = 2;
constexpr int kMeasuredMinutes = 10;
// The most that the heap may grow in a minute of game time, in megabytes.
constexpr double kMostMegabytesAMinute = 0.2;
// A day and its night last 240 s, as on the development server, and the weather changes every 90 s.
constexpr int kHalfDayFrames = 120 * kFramesASecond;
constexpr int kWeatherFrames = 90 * kFramesASecond;
constexpr float kRunSpeed = 5;
// Each player runs a round of this radius, metres, about a home of its own around the local player, and this far
// round it each frame, radians.
constexpr float kRoundRadius = 2;
constexpr float kRoundStep = 0.04f;
constexpr float kHomeSpacing = 1.2f;
constexpr float kGroundSize = 80;

Vector3 Home(int player) { return SunflowerSeed(player, kHomeSpacing, 2); }

Vector3 OnRound(int player, int frame) { return Home(player) + OnCircle(player, frame, kRoundRadius, kRoundStep); }

struct Village {
    Engine engine{Engine::ClockKind::Manual};
    Shared<GameClient> client = MakeShared<GameClient>();
    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Ref<UnitObjectManager> units;
    Ref<WeatherManager> weather;
    Ref<LuaManager> scripts;
    List<Shared<GameSceneObj>> players;
    int frame = 0;

    Village() {
        Screen::SetDisplaySize(1334, 750);
        InterfaceRoot();

        const Ref<SceneObject> launch = SceneObject::Create("Launch");
        launch->KeepAcrossScenes();
        launch->AddComponent<PlayerPrefsManager>()->SetScreenPlayer(kPlayers + 1);
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        launch->AddComponent<NetManager>()->GameClient = client;
        launch->AddComponent<GameSceneManager>()->SceneId = kSceneId;
        launch->AddComponent<LoadingManager>();
        launch->AddComponent<QualityManager>();
        AddSceneSetUpManagers(launch);
        launch->AddComponent<HUDManager>()->GetHUD()->mPlayerTemplate = PlayerPlate();
        launch->AddComponent<PoolManager>();
        IResManager::SetInstance(launch->AddComponent<RoleModelShelf>());
        launch->AddComponent<VisualObjectManager>();
        units = launch->AddComponent<UnitObjectManager>();
        weather = launch->AddComponent<WeatherManager>();
        scripts = launch->AddComponent<LuaManager>();
        // The scripts' answer to the scene's question whether the player walks by himself.
        scripts->ExcuteLua("function GetAutoMoveFlag() return false end");
        // The camera behind the player, as the village's is, whom some of the players pass in front of.
        const Ref<Camera> camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->Transform()->SetPosition({0, 4, -7});
        camera->Transform()->LookAt({0, 1.5f, 0});
        launch->AddComponent<CameraManager>()->mCurrentCamera = camera;

        const auto row = MakeShared<GameDefine::SceneInfo>();
        row->NameDistance = 20;
        row->NpcNameDistance = 20;
        row->FunIconDistance = 40;
        GameData::mSceneInfoDic.Set(kSceneId, row);
        HiredKillerData::mInited = true;
        const Ref<SceneObject> scene = SceneObject::Create("SceneRoot");
        scene->AddComponent<SceneLoaded>();
        weather->DayNight = scene->AddComponent<DayNight>();
        SceneObject::Create("Rain")->AddComponent<BoxRain>();
        Ground(kGroundSize);

        client->CreateScene();
        client->SetPlayerIdent(kOwn);
        receiver->SetGameClient(client);
        units->RegisterCallback(receiver);
        weather->Init();
        engine.Step(kFrame);
        GameSceneManager::Instance()->Init();
        Arrive(kOwn, "Me", {});
        for (int n = 0; n < kPlayers; ++n) {
            players.Add(Arrive({static_cast<uint32_t>(n) + 2, 3}, "Walker", OnRound(n, 0)));
        }
        ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::SceneLoaded);
    }

    Shared<GameSceneObj> Arrive(ObjID id, std::string name, Vector3 at) {
        return ArrivePlayer(*client, *receiver, *units,
                            {.id = id, .name = std::move(name), .at = at, .speed = kRunSpeed});
    }

    // The server's word: the time of day turns (at once, as a player who comes in is told it), or the weather.
    void TurnDay() {
        const bool night = frame / kHalfDayFrames % 2 == 1;
        weather->on_daynight_change(VarList::Of(0, CustomHeader::SERVER_CUSTOMMSG_GAMETIME,
                                                int{SC_GAME_TIME_MSG_DayNight},
                                                int{night ? DayNightType_Night : DayNightType_Day}, 0));
    }
    void TurnWeather() {
        // Clear, rain or snow, given twice: a player who has not unlocked the weather reads the later one. Snow
        // settles slowly.
        const int kind = frame / kWeatherFrames % 3;
        weather->on_weather_change(VarList::Of(0, CustomHeader::SERVER_CUSTOMMSG_WEATHER, 0, kind, 0, 0, kind, 1));
    }

    // A frame of the main loop, in which every player runs on along its round, as the server has it.
    void Frame() {
        ++frame;
        for (int i = 0; i < players.Count(); ++i) {
            const Vector3 to = OnRound(i, frame);
            players[i]->SetDestination(to.x, to.y, to.z, 0, kRunSpeed, 0, 0, 0);
            players[i]->SetMode(ClientConstDefine::MMODE_MOTION);
            receiver->Raise(SocketEvent::E_ON_MOVING, players[i]->GetObjId());
        }
        if (frame % kHalfDayFrames == 0) TurnDay();
        if (frame % kWeatherFrames == 0) TurnWeather();
        engine.Step(kFrame);
        units->OnUpdate();
        TimerManager::Instance()->OnUpdate();
        weather->OnUpdate();
        scripts->OnUpdate();
    }
};

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return Megabytes(static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    // The panels that the scene asks for are not there, and say so.
    Log::SetSink([](LogLevel, std::string_view) {});
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    Village village;
    // Each minute's most, which is what the process must hold: the collector's garbage comes and goes within one.
    const auto minute = [&village] {
        size_t most = 0;
        for (int frame = 0; frame < kFramesAMinute; ++frame) {
            village.Frame();
            most = std::max(most, HeapBytesInUse());
        }
        return most;
    };
    for (int warmUp = 0; warmUp < kWarmUpMinutes; ++warmUp) minute();
    if (village.units->UnitObjects().Count() != kPlayers + 1) {
        fmt::print("village_memory: the village lacks its players\n");
        return 1;
    }
    const size_t first = minute();
    const double firstResident = ResidentMegabytes();
    size_t last = first;
    for (int measured = 1; measured < kMeasuredMinutes; ++measured) last = minute();
    const double grown = (Megabytes(last) - Megabytes(first)) / (kMeasuredMinutes - 1);
    fmt::print(stderr,
               "village_memory: the heap held at most {:.2f} MB in the first measured minute and {:.2f} MB in the "
               "last, {} minutes later; the scripts held {:.2f} MB; resident {:.1f} MB then and {:.1f} MB now\n",
               Megabytes(first), Megabytes(last), kMeasuredMinutes - 1,
               Megabytes(static_cast<size_t>(village.scripts->Lua()->MemoryBytes())), firstResident,
               ResidentMegabytes());
    ReportAtMost("village_memory", grown, kMostMegabytesAMinute);
    return BenchmarkStatus();
}
