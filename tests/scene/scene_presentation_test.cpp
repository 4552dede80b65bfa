// What the player sees of a scene: its arrival, the quality levels, films and stories.
#include <fstream>

#include "audio/game_sound_manager.h"
#include "common/global_data.h"
#include "config/world/story_data.h"
#include "engine/canvas/canvas.h"
#include "engine/core/folders.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/video/video_player.h"
#include "lua_host/lua_manager.h"
#include "net/session/time_sync_manager.h"
#include "scene/cutscene_components.h"
#include "scene/day_night.h"
#include "scene/movie_player_manager.h"
#include "scene/quality_culling.h"
#include "scene/quality_manager.h"
#include "scene/scene_loaded.h"
#include "scene/scene_render_components.h"
#include "scene/story_play_manager.h"
#include "scene_fixture.h"
#include "support/base/loopback.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

using ScenePresentation = SceneFlow;

// The clock is walked to both sides of the three-second mark: 1 s, then 2.8 s, where the heartbeat
// flag is still down, then 3.2 s, where it is up. What the scene's row sets is already due at the
// first of these stops.
TEST_F(ScenePresentation, AnArrivalAppliesTheRowAtOnceAndResumesHeartbeatsAfterThreeSeconds) {
    const auto completions = RecordEvents(Events::SceneLoadComplete);
    GameSceneManager::Instance()->SceneId = 1;
    // Changed before the arrival components are spawned, as the arrival carries this figure from
    // the row of the current SceneId into the manager.
    GameData::mSceneInfoDic.At(1)->EffectMax = 12;
    const auto night = Spawn<DayNight>();
    night->Object()->AddComponent<SceneLoaded>();
    night->Object()->AddComponent<DefaultSceneLoaded>();
    StepSeconds(1);
    // Two arrival components sit on the one object, yet the load is announced just once.
    EXPECT_EQ(completions->Count(), 1);
    EXPECT_EQ(WeatherManager::Instance()->DayNight, night);
    EXPECT_EQ(GameSceneManager::Instance()->EffectMax, 12);
    EXPECT_TRUE(mSender->TakeCustoms().empty());
    StepSeconds(1.8);
    EXPECT_EQ(mSender->TakeCustoms(), std::vector<std::string>{"12 0"});
    EXPECT_FALSE(TimeSyncManager::Instance()->SendSysnHeart);
    StepSeconds(0.4);
    EXPECT_TRUE(TimeSyncManager::Instance()->SendSysnHeart);
}

TEST_F(ScenePresentation, TheLoadingPanelGivesWayToTheQueuedPanelsOnceTheSceneIsFitToBeSeen) {
    // The resource manager is held here and set again after the panel table is read, so that the
    // rest of the test runs on the same instance as before.
    const Ref<IResManager> bundles = IResManager::Instance();
    TableFiles().AddRows("uipanel", "UIPanel/UI",
                         {"Name='LoadingPanel' UseLua='1' CloseWhenSwitchScene='2'",
                          "Name='MainPanel' UseLua='1' CloseWhenSwitchScene='2'",
                          "Name='JoyStickPanel' UseLua='1' CloseWhenSwitchScene='2'"});
    UIPanelData::Init();
    IResManager::SetInstance(bundles);
    mLaunch->AddComponent<LuaManager>();
    const Ref<GUIManager> views = GUIManager::Instance();
    SceneObject::Create("CanvasUI", mLaunch->Transform())->AddComponent<Canvas>();
    views->SetParent(mLaunch->Transform());
    const auto open = [&] {
        return std::tuple(views->HasView("LoadingPanel"), views->HasView("MainPanel"), views->HasView("JoyStickPanel"));
    };
    // The switch has to be finished before SceneLoaded is spawned. The event is left to the test,
    // so that the panels can be looked at between the arrival and the announcement.
    const auto arrive = [&](int id, const char* resource) {
        Enter(id, resource);
        EXPECT_TRUE(FinishSwitch());
        Spawn<SceneLoaded>();
    };
    // The steps after the event give the views time to open and close before they are looked at.
    const auto announce = [&](uint16_t event) {
        mEvents->DispatchEvent(event);
        Step(3);
    };

    arrive(1, "10600001");
    // The main panel is already open together with the loading panel, while the joystick still
    // waits for the event.
    EXPECT_EQ(open(), std::tuple(true, true, false));
    announce(Events::SceneLoaded);
    EXPECT_EQ(open(), std::tuple(false, true, true));

    // A chapter waits for its opening cutscene.
    arrive(2, "10610002");
    // Set after the arrival and before the event: with SceneType 2 the SceneLoaded event leaves
    // the loading panel up, and StartPlayCG is what takes it down.
    NetManager::Instance()->GameClient->GetCurrentScene()->UpdateProperty("SceneType", Var(VarType::Int, 2));
    announce(Events::SceneLoaded);
    EXPECT_TRUE(views->HasView("LoadingPanel"));
    announce(Events::StartPlayCG);
    EXPECT_FALSE(views->HasView("LoadingPanel"));
}

TEST_F(ScenePresentation, AFetchedQualityLevelReachesTheScreenAndTheCamera) {
    const Ref<QualityManager> quality = QualityManager::Instance();
    LoopbackServer server;
    std::string outcomes;
    // Outcomes are kept as a string, a plus for success and a minus for failure, so that one
    // comparison checks both their number and their order.
    const auto ask = [&] { quality->LoadConfigFromWeb([&] { outcomes += '+'; }, [&] { outcomes += '-'; }); };
    const auto fetch = [&](int status, std::string_view body) {
        // The length is taken before the request, so that the wait below ends on this request's
        // own callback, whichever of the two it is.
        const size_t before = outcomes.size();
        ask();
        LoopbackPeer peer = server.Accept();
        EXPECT_TRUE(peer.ReadThrough("\r\n\r\n").starts_with("GET /Quality.json?p="));
        // The reply closes the connection, so the next fetch connects anew and is met by its own
        // Accept. Content-Length tells the client where the body ends, at 0 for the 404.
        peer.Write(fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                               body.size(), body));
        EXPECT_TRUE(StepUntil([&] { return outcomes.size() > before; }));
    };
    // Asked before a path has been set, which counts as a failure: it gives the first minus of
    // "--+", the 404 gives the second and the 200 the plus.
    ask();
    quality->SetQualityConfigPath(server.Url("/Quality.json"));
    fetch(404, "");
    fetch(200, R"({"AndroidQuality": [{"QualityType": 0, "MaxScreenWidth": 1280, "CameraFar": 150}]})");
    EXPECT_EQ(outcomes, "--+");

    // The height follows the width in proportion and is cut to a whole number: 1080 * 1280 / 2340
    // = 590.8, so 590.
    GlobalData::DeviceDefaultScreenWidth = 2340;
    GlobalData::DeviceDefaultScreenHeight = 1080;
    const auto camera = Spawn<Camera>();
    camera->Object()->SetTag("MainCamera");
    mPrefs->SetShadowPrecision("None");
    // The fetched configuration has a row for QualityType 0 alone, yet both levels must end with
    // that row's width and far plane.
    for (const char* level : {"Low", "High"}) {
        quality->SetDeviceQuality(level);
        EXPECT_EQ(Screen::Size(), (Vector2{1280, 590})) << level;
        EXPECT_EQ(camera->farClipPlane, 150) << level;
        EXPECT_TRUE(QualityCulling::ShaderLOD::IsCelShadingTreeCulled()) << level;
        EXPECT_FALSE(Graphics::Quality()->shadows) << level;
    }
    mPrefs->SetRenderingPrecision("High");
    // The fetched row does not set this width: 1600 is the manager's own, and 1080 * 1600 / 2340 =
    // 738.5 gives a height of 738.
    quality->SetRenderPrec();
    EXPECT_EQ(Screen::Size(), (Vector2{1600, 738}));
}

// The shadow setting switches shadows and the player's shadow circle, and nothing else: the sun still lights the world
// with shadows off.
TEST_F(ScenePresentation, TheShadowSettingLeavesTheSunOn) {
    const Ref<RoleObject> player = AddPlayer(1);
    player->CircleShadow = SceneObject::Create("Circle");
    const auto sun = GameSceneManager::Instance()->mainLight = Spawn<Light>("MainLight")->Object();
    // "None" stands at both ends, so that the way back from shadows to none is checked as well as
    // the start. "Low" and "High" both count as on.
    for (const char* precision : {"None", "Low", "High", "None"}) {
        mPrefs->SetShadowPrecision(precision);
        QualityManager::Instance()->SettingDetails();
        const bool shadows = std::string_view(precision) != "None";
        EXPECT_EQ(Graphics::Quality()->shadows, shadows) << precision;
        // The circle stands in for the real shadow, so it is active exactly when shadows are off.
        EXPECT_EQ(player->CircleShadow->ActiveSelf(), !shadows) << precision;
        EXPECT_TRUE(sun->ActiveSelf()) << precision;
        EXPECT_EQ(Light::Brightest(), sun->GetComponent<Light>()) << precision;
    }
}

// The rendering precision's width caps the resolution: a screen narrower than it draws at its own size, never wider.
TEST_F(ScenePresentation, TheRenderingPrecisionNeverDrawsWiderThanTheScreen) {
    const Ref<QualityManager> quality = QualityManager::Instance();
    // "Low" is not configured and keeps its 960.
    quality->LoadJson(R"({"AndroidQuality": [{"QualityType": 1, "MaxScreenWidth": 1280},
                                             {"QualityType": 2, "MaxScreenWidth": 1920}]})");
    struct Case {
        int width, height;
        const char* precision;
        Vector2 size;
    };
    // Heights are cut, not rounded up: 1080 * 1920 / 2340 = 886.2 gives 886, and a width of 960
    // gives 443. A screen of 640 is below the three widths and keeps its size. "None" draws at the
    // same 960 as "Low".
    const Case cases[] = {
        {2340, 1080, "Mid", {1280, 590}}, {2340, 1080, "High", {1920, 886}}, {2340, 1080, "Low", {960, 443}},
        {640, 360, "Low", {640, 360}},    {640, 360, "High", {640, 360}},    {1280, 720, "Low", {960, 540}},
        {1280, 720, "High", {1280, 720}}, {1280, 720, "Low", {960, 540}},    {1280, 720, "None", {960, 540}},
        {1280, 720, "Mid", {1280, 720}},
    };
    for (const Case& test : cases) {
        // The device's size is set first because SetRenderPrec works from it and not from the size
        // now drawn: after "Low" has brought 1280 x 720 down to 960 x 540, "High" must come back
        // to 1280 x 720.
        GlobalData::DeviceDefaultScreenWidth = test.width;
        GlobalData::DeviceDefaultScreenHeight = test.height;
        mPrefs->SetRenderingPrecision(test.precision);
        quality->SetRenderPrec();
        EXPECT_EQ(Screen::Size(), test.size) << test.width << "x" << test.height << " " << test.precision;
    }
}

TEST_F(ScenePresentation, ScriptsReadTheSpecialDevicesOfTheConfiguration) {
    const Ref<QualityManager> quality = QualityManager::Instance();
    // The iPad list repeats a name and has a row without one. The count of 1 that the script reads
    // shows that the repeat is dropped and the empty row adds nothing.
    quality->LoadJson(R"({"IphoneXSuit": [{"DeviceName": "iPhone10,3"}], "IpadSuit": [{"DeviceName": "iPad8,1"},
                          {"DeviceName": "iPad8,1"}, {}], "AndroidSuit": [{"DeviceName": "vivo-x"}]})");
    const Ref<LuaManager> scripts = mLaunch->AddComponent<LuaManager>();
    // Lists are indexed from 1 in the script, so [1] is the first name. The answer is left in the
    // global "seen" for the C++ side to read back.
    scripts->ExcuteLua(R"(
        local quality = QualityManager.Instance()
        seen = table.concat({quality.mIphoneXSuitList[1], #quality.mIpadSuitList, quality.mAndroidSuitList[1]}, " "))");
    EXPECT_EQ(scripts->GetGlobalLuaValue<std::string>("seen"), "iPhone10,3 1 vivo-x");
}

TEST_F(ScenePresentation, SceneEffectsFollowTheEffectQuality) {
    const auto effects = Spawn<SceneEffect>();
    const auto high = effects->mHighEffect.Add(SceneObject::Create("High"));
    const auto middle = effects->mMiddleEffect.Add(SceneObject::Create("Middle"));
    // Both lists and the setting are in place before the first steps, in which the component
    // applies the quality.
    mPrefs->SetEffectQuality("Mid");
    Step(2);
    EXPECT_FALSE(high->ActiveSelf());
    EXPECT_TRUE(middle->ActiveSelf());
    mPrefs->SetEffectQuality("Low");
    // The new setting takes hold through this event and at once, as no step comes between it and
    // the check.
    mEvents->DispatchEvent(Events::GameOption_QualityChange);
    EXPECT_FALSE(middle->ActiveSelf());
}

TEST_F(ScenePresentation, FilmsShowOneAtATimeWithTheWatchdogOff) {
    std::filesystem::create_directories(Folders::Packaged());
    // A 4:2:0 frame has one full plane of brightness and two quarter-size planes of colour, so 16
    // * 16 * 3 / 2 = 384 bytes. Two frames at F2:1, two a second, make a film of one second.
    const std::string frame = "FRAME\n" + std::string(16 * 16 * 3 / 2, '\x80');
    // The temporary stream closes at the end of its statement, so both films are complete on disk
    // before they are played.
    for (const std::string name : {"/Intro.mp4", "/CG_PreBattle.mp4"})
        std::ofstream(Folders::Packaged() + name) << "YUV4MPEG2 W16 H16 F2:1 Ip C420jpeg\n" << frame << frame;

    const Ref<MoviePlayerManager> movies = MoviePlayerManager::Instance();
    const Ref<NetManager> net = NetManager::Instance();
    // A playing film changes this value, so finding 7 afterwards shows that the call with control
    // mode 4 began none.
    net->BeatDuration = 7;
    movies->PlayMovie("Intro", static_cast<MovieFullScreenMovieControlMode>(4));
    EXPECT_EQ(net->BeatDuration, 7);

    int completions = 0;
    movies->PlayMovie("Intro", MovieFullScreenMovieControlMode::Hidden);
    Step(2);
    // Asked for two steps into the first film, so the two would overlap if both kept their
    // players.
    movies->PlayMovie("CG_PreBattle", MovieFullScreenMovieControlMode::Hidden, [&] { ++completions; });
    // The condition is run again as the steps go by, so the limit of one player is checked
    // throughout. BeatDuration is -1 while a film shows, and leaving -1 marks the end.
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_LE(SceneObject::FindComponents<VideoPlayer>().Count(), 1);
        return net->BeatDuration != -1;
    }));
    // The end sets 0 and does not bring back the earlier 7.
    EXPECT_EQ(net->BeatDuration, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mSender->TakeCustoms().size(), 1u);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScenePresentation, APlayersStoryIsTranslatedWaitsToBePlayedAndCanBePaused) {
    // The row and the table's entry are the same shared object, so the fields filled in below
    // reach the table.
    const auto row = StoryData::mConfigDic[1] = MakeShared<StoryItem>();
    row->Path = "Cutscene/Duel";
    row->Lan = 1;
    const Ref<StoryPlayManager> stories = StoryPlayManager::Instance();
    // There is no player yet, so the story does not start.
    stories->Play(1, false);
    EXPECT_FALSE(stories->PlayCGing);

    AddPlayer(1);
    bool prepared = false;
    // Set before Play, so that the end of the preparation cannot be missed.
    stories->onPrepareStory = [&] { prepared = true; };
    stories->Play(1, false);
    ASSERT_TRUE(StepUntil([&] { return prepared; }, 100));
    EXPECT_TRUE(GameSoundManager::Instance()->UpdateMuteAudio);
    // Prepared is not yet playing: the length reads 0 until ManualPlay, though the sound flag is
    // already up.
    EXPECT_EQ(stories->StoryLength(), 0);
    stories->ManualPlay();
    EXPECT_EQ(stories->StoryLength(), 2);

    const Ref<SceneObject> hidden = SceneObject::Create("Subtitles");
    Spawn<HideObjectWhileCGPause>()->children.Add(hidden->Transform());
    stories->Pause();
    // Three seconds outlast the story's two, so it can still be playing only because the pause
    // holds it.
    StepSeconds(3);
    EXPECT_TRUE(stories->PlayCGing);
    EXPECT_FALSE(hidden->ActiveSelf());
    stories->Resume();
    // This is more than the whole length of 2, so the end is reached wherever the pause fell, and
    // the sound flag goes down with it.
    StepSeconds(2.2);
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_FALSE(stories->PlayCGing);
    EXPECT_FALSE(GameSoundManager::Instance()->UpdateMuteAudio);
}

}  // namespace
}  // namespace kage
