// Switching, entering and what runs in a scene, with real bundles and a recording connection.
#include "camera/box_rain.h"
#include "camera/snow_effect.h"
#include "common/global_data.h"
#include "common/timer_manager.h"
#include "config/world/captions_data.h"
#include "config/world/dungeon_data.h"
#include "config/world/story_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "game_tools/game_tools.h"
#include "scene/day_night.h"
#include "scene/login_loaded.h"
#include "scene/movie_text_player.h"
#include "scene/multi_entry_checker.h"
#include "scene/story_play_manager.h"
#include "scene/switch_scene_manager.h"
#include "scene_fixture.h"

namespace kage {
namespace {

// Follows one entry from the start scene to the village, then sends the same entry again. The
// recorders are set up before the first switch, since loading Start already raises the role
// panel's event.
TEST_F(SceneFlow, AnEntryLeadsThroughTheEmptySceneAndItsRepeatIsAReconnection) {
    const auto roles = RecordEvents(Events::LoginCreateRolePanel);
    const auto reconnects = RecordEvents(Events::Reconnect);
    Loading()->LoadLevel("Start");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(SceneObject::Find("Stage"));
    EXPECT_EQ(roles->Count(), 1);

    // While this flag is set the switch waits in the empty scene. Three seconds later the current
    // scene's name is still the old one and nothing has been sent to the server.
    Loading()->DisposingAB = true;
    Enter(1, "10600001");
    StepSeconds(3);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    EXPECT_EQ(Loading()->CurrentSceneName, "Start");
    EXPECT_TRUE(mSender->TakeHex().empty());
    Loading()->DisposingAB = false;
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(SceneObject::Find("Village"));
    EXPECT_TRUE(GameSceneManager::Instance()->mainLight);
    EXPECT_EQ(GameSceneManager::Instance()->SceneModel(), SceneMode::NormalScene);
    EXPECT_EQ(Loading()->Progress, 1);
    // Taking the messages also empties the record, so the count of one after the repeated entry is
    // that entry's own message.
    EXPECT_EQ(mSender->TakeHex().size(), 1u);

    // The same id and resource as the scene already entered: no switch starts, the reconnect event
    // is raised and one message goes out.
    Enter(1, "10600001");
    EXPECT_FALSE(Loading()->IsLoading);
    EXPECT_EQ(reconnects->Count(), 1);
    EXPECT_EQ(mSender->TakeHex().size(), 1u);
}

TEST_F(SceneFlow, ABadEntryIsRefusedEvenWhenRepeated) {
    // Id 9 has no scene row. Ids 1 and 2 have one, so those two entries are refused for their
    // resource names.
    const std::pair<int, const char*> entries[] = {{9, "10600001"}, {1, "Elsewhere"}, {2, "1060/../x"}};
    for (const auto& [id, resource] : entries) {
        mLog.Clear();
        Enter(id, resource);
        // A refused entry must not be remembered as the current scene, or this repeat would pass
        // for a reconnection and send a message. Two errors show that both were refused.
        Enter(id, resource);
        EXPECT_EQ(mLog.Errors().size(), 2u) << resource;
        EXPECT_FALSE(Loading()->IsLoading);
        EXPECT_TRUE(mSender->TakeHex().empty());
    }
}

// The id and the form of the name pass the entry check, so the failure comes during the load. The
// switch must still end, or the entry into the cave after it could not be carried out.
TEST_F(SceneFlow, ASceneThatTheApplicationLacksIsLoggedAndEndsTheSwitch) {
    Enter(1, "10609999");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(mLog.Contains("10609999.scene"));
    Enter(2, "10610002");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(SceneObject::Find("Cave"));
}

TEST_F(SceneFlow, ANewTargetAtAnyMomentOfASwitchIsReached) {
    for (const std::string target : {"10610002", "Start"}) {
        // Interrupts the switch after 28 to 45 frames, one moment per round, so the second target
        // arrives in 18 different states of the first switch. Each round starts from the scene
        // that the last one reached.
        for (int frames = 28; frames < 46; ++frames) {
            Loading()->LoadLevel("10600001");
            Step(frames);
            Loading()->LoadLevel(target);
            ASSERT_TRUE(FinishSwitch()) << frames;
            EXPECT_EQ(Scenes::ActiveName(), target) << frames;
            EXPECT_FALSE(Loading()->IsLoadingLevel) << frames;
        }
    }
}

TEST_F(SceneFlow, ASlowMotionRunningAtASwitchEndsWithTheScene) {
    Loading()->LoadLevel("Start");
    ASSERT_TRUE(FinishSwitch());
    GameTools::SetTimeScale(0.2f);
    // This timer is still waiting when the switch begins. Were it left over, it could change the
    // time scale again in the next scene, which a look at the scale alone would not show.
    TimerManager::Instance()->AddOnceTimerScale(60, TimerWeight4);
    Loading()->LoadLevel("10600001");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TimerManager::Instance()->HasHighWeightTimer(TimerWeight0)) << "no timer left to change it again";
}

// The fixture has no files for the stage's models. The count reaches 6 within the dispatch, with
// no frame stepped, so it counts loads that failed as well.
TEST_F(SceneFlow, MissingStageModelsDoNotBlockTheRolePanel) {
    const auto stage = Spawn<LoginLoaded>();
    mEvents->DispatchEvent(Events::LoginCreateRolePanel);
    EXPECT_EQ(stage->LoadCount, 6);
    EXPECT_FALSE(stage->IsCreate);
    EXPECT_TRUE(mLog.Contains("CameraCreate did not load"));
}

TEST_F(SceneFlow, EachModeRaisesItsOwnEvents) {
    const auto controls = RecordEvents(Events::ShowControlByScene);
    const auto reveals = RecordEvents(Events::HideLoading);
    const auto friends = RecordEvents(Events::AutoRecommendFriendEvent);
    using enum SceneMode;
    // Each row holds the mode, then how often the control, reveal and friend events are raised by
    // switching to it. The last two rows enter the normal scene twice in a row: the friend event
    // comes with the first entry and not with the second.
    const std::tuple<SceneMode, int, int, int> steps[] = {
        {ChapterScene, 1, 0, 0}, {QueltoBattleScene, 0, 0, 0}, {SmallBattPre, 0, 0, 0}, {SmallBattReal, 1, 0, 0},
        {JailScene, 0, 1, 0},    {TowerScene, 1, 1, 0},        {NormalScene, 1, 1, 1},  {NormalScene, 1, 1, 0}};
    for (const auto& step : steps) {
        SwitchSceneManager::SwitchScene(std::get<0>(step));
        EXPECT_EQ(std::tuple(SwitchSceneManager::sCurrentMode, controls->Count(), reveals->Count(), friends->Count()),
                  step);
        // Cleared after each switch, so a row's numbers are its own and not a running total.
        for (const auto& recorded : {controls, reveals, friends}) recorded->Clear();
    }
}

TEST_F(SceneFlow, ADoorIsOfferedOnceForEachApproach) {
    const auto door = MakeShared<MultiDataItem>();
    door->ID = 77;
    // The door is filed under scene 1, the id entered below.
    MultiSceneData::mTargetScenceDoor.Set(1, MakeShared<RowList<MultiDataItem>>(RowList<MultiDataItem>{door}));
    SceneFuncChecker::Instance()->AddChecker(1, MakeShared<MultiEntryChecker>());
    Enter(1, "10600001");
    ASSERT_TRUE(FinishSwitch());
    // Recorded before the player is added, so the first offer cannot be missed.
    const auto offers = RecordEvents(Events::OnCheckTeamEntryValidated);
    AddPlayer(1);
    // The player stands at the door for 60 frames and still gets a single offer.
    Step(60);
    EXPECT_EQ(*offers, List<Any>{77});
    // Moves the door instead of the player: at x = 2 it is out of reach, which ends the approach,
    // and at x = 1 it is within reach again, which makes the second offer.
    door->location.x = 2;
    Step(20);
    door->location.x = 1;
    Step(20);
    EXPECT_EQ(offers->Count(), 2);
}

TEST_F(SceneFlow, NightFallsOnlyForAPlayerWithTheFeatureAndChangesTheLook) {
    const auto environment = Spawn<Environment>();
    const auto night = WeatherManager::Instance()->DayNight = Spawn<DayNight>();
    // A second DayNight beside a living one comes back as null.
    EXPECT_FALSE(Spawn<DayNight>());
    night->nightLightmaps.Add(MakeShared<RenderTexture>(1, 1));
    night->rootGo = SceneObject::Create("Root");
    const auto loaded = RecordEvents(Events::SceneLoaded);

    // Below the unlock level the order leaves the blend at 0, yet the scene still counts as loaded
    // and its event is raised.
    AddPlayer(9);
    WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 2, 0));
    StepSeconds(1.1);
    EXPECT_EQ(night->blend, 0);
    EXPECT_EQ(loaded->Count(), 1);

    AddPlayer(10);
    WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 2, 1));
    // The fade lasts one second, so 15 frames of a thirtieth each bring it to 0.5. The 20 frames
    // after that carry it past its end, where the night keyword is on and the day's root is
    // hidden.
    Step(15);
    EXPECT_NEAR(night->blend, 0.5, 0.01);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(DayNight::DAY_NIGHT_BLENDING));
    Step(20);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(DayNight::NIGHT_KEYWORD));
    EXPECT_FALSE(night->rootGo->ActiveSelf());
    EXPECT_EQ(environment->fogEnd, 200);
    // Disabling gives the scene its day fog back, 300 in place of the night's 200.
    night->SetEnabled(false);
    EXPECT_EQ(environment->fogEnd, 300);
}

// At these frame rates the frames' seconds, summed in floats, bring a fade of one second to a rounding short of its
// end; it still ends on the end.
TEST_F(SceneFlow, ADuskEndsInFullNightWhateverTheFrameRate) {
    const auto night = WeatherManager::Instance()->DayNight = Spawn<DayNight>();
    AddPlayer(10);
    for (const int rate : {30, 50, 60, 75, 120}) {
        SCOPED_TRACE(rate);
        WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 2, 1));
        // Two frames more than a second holds at each rate, such as 32 at 30 a second. The blend
        // is compared exactly, as a fade that stopped a rounding short of 1 would leave the scene
        // blending.
        Step(rate + 2, 1.0 / rate);
        EXPECT_EQ(night->blend, 1);
        // The fourth value is the time of day, 2 for night and 1 for day, so this order runs the
        // same fade backwards.
        WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 1, 1));
        Step(rate + 2, 1.0 / rate);
        EXPECT_EQ(night->blend, 0);
    }
}

// A scene may wake its day and night before its environment; the day's fog is still the scene's own.
TEST_F(SceneFlow, TheDayFogIsTheScenesEvenWhenItsEnvironmentWakesLater) {
    // Built dormant so that nothing wakes until the whole tree stands. The DayNight is on the
    // parent and the environment on a child added after it.
    const Ref<SceneObject> scene = SceneObject::CreateDormant("Scene");
    const auto night = scene->AddComponent<DayNight>();
    night->nightLightmaps.Add(MakeShared<RenderTexture>(1, 1));
    night->nightFogEnd = 100;
    const auto environment = SceneObject::Create("Sky", scene->Transform())->AddComponent<Environment>();
    environment->fogColor = Color::Red();
    environment->fogEnd = 300;
    scene->Wake();
    Step();

    // The DayNight must not have left an environment of its own beside the scene's, or the fog
    // would be read from and written to the wrong one.
    EXPECT_EQ(SceneObject::FindComponents<Environment>().Count(), 1);
    night->blend = 0.5f;
    Step();
    // Halfway between the day's 300 and the night's 100.
    EXPECT_EQ(environment->fogEnd, 200);
    EXPECT_EQ(environment->fogColor, Color::Lerp(Color::Red(), Color::Black(), 0.5f));

    // The rain's fog controller, which adds the rain's terms every frame, carries the night on rather than the day.
    LinearFogController::Init();
    LinearFogController::fogEndAdditive = -20;
    night->blend = 1;
    Step(2);
    // The night's 100 with the rain's -20 added. Had the controller kept the day's fog as its
    // base, this would be 280.
    EXPECT_EQ(environment->fogEnd, 80);
    EXPECT_EQ(environment->fogColor, Color::Black());
    // The term is static and outlives the test, so it is set back and the controller's object is
    // destroyed.
    LinearFogController::fogEndAdditive = 0;
    SceneObject::Destroy(SceneObject::Find("LinearFog"));
}

TEST_F(SceneFlow, RainAndSnowNeedTheFeatureAndTheirRenderers) {
    const Ref<WeatherManager> weather = WeatherManager::Instance();
    // The last value tells whether the change fades in over a second (1) or is there at once (0).
    const auto order = [&](WEATHER_TYPE type, int fades) {
        weather->on_weather_change(VarList::Of(0, 366, 0, static_cast<int>(type), 0, 0, 0, fades));
    };
    AddPlayer(10);
    // The player's level is high enough, but no rain renderer is in the scene yet, so the weather
    // stays at none.
    order(WEATHER_TYPE_RAIN, 0);
    EXPECT_EQ(weather->WeatherType, WEATHER_TYPE_NONE);

    const auto rain = Spawn<BoxRain>();
    const auto snow = Spawn<SnowEffect>();
    order(WEATHER_TYPE_SNOW, 1);
    Step(15);
    EXPECT_FALSE(rain->Enabled());
    EXPECT_NEAR(snow->blend, 0.5, 0.01);
    // No frame is stepped between the order and the check: without a fade the snow is at full
    // strength straight away.
    order(WEATHER_TYPE_SNOW, 0);
    EXPECT_EQ(snow->blend, 1);
    order(WEATHER_TYPE_RAIN, 0);
    StepSeconds(1.1);
    EXPECT_TRUE(rain->Enabled());
    EXPECT_EQ(snow->blend, 0);

    AddPlayer(9);
    // A player without the feature does not just fail to start rain: the order also takes away the
    // rain that is already running.
    order(WEATHER_TYPE_RAIN, 0);
    EXPECT_FALSE(rain->Enabled());
}

TEST_F(SceneFlow, AWeatherEffectFollowsTheLastOrderGivenWhileItLoads) {
    AddPlayer(10);
    const auto order = [](int show, std::string effect) {
        // A third value of 1 makes this an order for an effect, not for rain or snow. The first
        // three numbers of the text are the position at which the effect is placed.
        WeatherManager::Instance()->on_weather_change(VarList::Of(0, 366, 1, show, effect, std::string("1,2,3,90")));
    };
    // All four orders are given before a frame runs, while neither effect has loaded. Mist is
    // shown and then withdrawn, and fog is asked for twice.
    for (const int show : {1, 0}) order(show, "mist");
    for (const int show : {1, 1}) order(show, "fog");
    ASSERT_FALSE(SceneObject::Find("fog_weather"));
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("fog_weather") != nullptr; }));
    // Gives a late mist time to appear, so that its absence means the withdrawal was kept.
    Step(10);
    EXPECT_FALSE(SceneObject::Find("mist_weather"));
    EXPECT_EQ(SceneObject::Find("fog_weather")->Transform()->Position(), (Vector3{1, 2, 3}));
    order(0, "fog");
    // Finding none also shows that the two orders for fog made one object, as a second copy would
    // still be found under this name.
    EXPECT_FALSE(SceneObject::Find("fog_weather"));
}

TEST_F(SceneFlow, AStoryReportsItsEndOrItsFailure) {
    // Story 1 has a cutscene, story 2 a prefab without one, and story 3 no row at all; the last
    // two must report an error instead of leaving the caller waiting.
    for (const auto& [id, path] : {std::pair(1, "Cutscene/Duel"), std::pair(2, "Cutscene/Plain")}) {
        StoryData::mConfigDic.Set(id, MakeShared<StoryItem>());
        StoryData::mConfigDic.At(id)->Path = path;
    }
    const Ref<StoryPlayManager> stories = StoryPlayManager::Instance();
    for (const int id : {1, 2, 3}) {
        std::optional<bool> failed;
        stories->onPlayStoryFinish = [&](bool error) { failed = error; };
        stories->PlayCommonCG(id);
        ASSERT_TRUE(StepUntil([&] { return failed.has_value(); })) << id;
        EXPECT_EQ(*failed, id != 1) << id;
        // After a failure the manager still counts as playing until Stop is called, so each round
        // stops it before the next story begins.
        EXPECT_EQ(stories->PlayCGing, id != 1) << id;
        stories->Stop();
    }
}

TEST_F(SceneFlow, CaptionsWaitOutAPauseAndStartOverAtTheFirstLine) {
    const auto lines = MakeShared<RowList<TimelineList>>();
    // A line holds its number, its start and length in milliseconds, and the key of its text: "a"
    // fills the first second and "b" the next.
    lines->Add(MakeShared<TimelineList>(TimelineList{1, 0, 1000, "a"}));
    lines->Add(MakeShared<TimelineList>(TimelineList{2, 1000, 1000, "b"}));
    CaptionsData::mCaptionItemDic.Set(5, MakeShared<CaptionItem>(CaptionItem{5, lines}));
    CaptionsData::mCaptionTextDic = {{"a", "First"}, {"b", "Second"}};
    const auto label = Spawn<TextLabel>();
    const auto captions = label->Object()->AddComponent<MovieTextPlayer>();
    captions->PlayMovieText(5);
    captions->SetPause(true);
    // Five seconds would run past both lines if the pause didn't hold the clock. The 1.5 seconds
    // after it then fall between 1000 and 2000, in the second line.
    StepSeconds(5);
    captions->SetPause(false);
    StepSeconds(1.5);
    EXPECT_EQ(label->Text(), "Second");
    // Playing the same captions again while the second line shows has to reset the clock, or the
    // label would stay at "Second".
    captions->PlayMovieText(5);
    Step(2);
    EXPECT_EQ(label->Text(), "First");
}

}  // namespace

}  // namespace kage
