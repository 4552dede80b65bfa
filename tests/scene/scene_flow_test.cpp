// Switching, entering and what runs in a scene, with real bundles and a recording connection.
#include "app/core/client_event_define.h"
#include "app/core/global_data.h"
#include "app/tools/local_player.h"
#include "camera/snow_effect.h"
#include "config/core/game_data.h"
#include "config/world/captions_data.h"
#include "config/world/dungeon_data.h"
#include "config/world/story_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scenes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "resources/res_manager.h"
#include "scene/day_night.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_loaded.h"
#include "scene/movie_text_player.h"
#include "scene/multi_entry_checker.h"
#include "scene/story_play_manager.h"
#include "scene/switch_scene_manager.h"
#include "scene/weather_manager.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

// Stands in for the main loop.
class Loop : public Component {
    void OnFrame() override {
        TimerManager::Instance()->OnUpdate();
        IResManager::Instance()->OnUpdate();
        LoadingManager::Instance()->OnUpdate();
        SceneFuncChecker::Instance()->OnUpdate();
        WeatherManager::Instance()->OnUpdate();
    }
};

class SceneFlow : public AppTest {
protected:
    SceneFlow() {
        mFiles.Add("scenes/Start.scene", R"({"children": [{"name": "Stage"}]})");
        mFiles.Add("scenes/10600001.scene", R"({"children": [{"name": "Village"}]})");
        mFiles.Add("scenes/10610002.scene", R"({"children": [{"name": "Cave"}]})");
        mFiles.Add("assets/Scenes/10600001/root.prefab", R"({"name": "root", "children": [{"name": "MainLight"}]})");
        mFiles.Add("assets/Prefab/Effect/Common/fog.prefab", R"({"name": "fog"})");
        mFiles.Add("assets/Cutscene/Plain.prefab", R"({"name": "Plain"})");
        mFiles.Add("assets/Cutscene/Duel.prefab",
                   R"({"name": "Duel", "components": [{"class": "Cutscene", "Length": 1}]})");
        mFiles.Start(mEngine);
        AddSceneManagers(*mLaunch);
        mLaunch->AddComponent<Loop>();
        NetManager::Instance()->GameClient = MakeShared<GameClient>();
        NetManager::Instance()->GameSender = mSender;
        GameData::mSceneInfoDic.Set(1, MakeShared<GameDefine::SceneInfo>());
        GameData::mSceneInfoDic.Set(2, MakeShared<GameDefine::SceneInfo>());
        Step(2);
    }

    static Ref<LoadingManager> Loading() { return LoadingManager::Instance(); }
    bool FinishSwitch() {
        return StepUntil([] { return !Loading()->IsLoading; }, 300);
    }

    static void Enter(int id, std::string resource) {
        const auto scene = NetManager::Instance()->GameClient->CreateScene();
        scene->UpdateProperty("ID", Var(VarType::Int, id));
        scene->UpdateProperty("SceneType", Var(VarType::Int, 1));
        scene->UpdateProperty("Resource", Var(VarType::String, resource));
        GameSceneManager::Instance()->on_entry_scene({});
    }

    // The weather is unlocked at level 10.
    Ref<RoleObject> AddPlayer(int level) {
        UnLockData::mUnLockDataDic.Set(31, MakeShared<UnLockItemData>());
        UnLockData::mUnLockDataDic.At(31)->level = 10;
        const auto player = UnitObjectManager::Instance()->mRoleObject = Spawn<RoleObject>();
        player->DataObject = MakeShared<GameSceneObj>();
        player->DataObject->UpdateProperty("Level", Var(VarType::Int, level));
        return player;
    }

    ResourceFiles mFiles{mFolder.Path()};
    Shared<RecordingSender> mSender = RecordingSender::Install();
    LogCapture mLog;
};

TEST_F(SceneFlow, AnEntryLeadsThroughTheEmptySceneAndItsRepeatIsAReconnection) {
    const auto roles = RecordEvents(Events::LoginCreateRolePanel);
    const auto reconnects = RecordEvents(Events::Reconnect);
    Loading()->LoadLevel("Start");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(SceneObject::Find("Stage"));
    EXPECT_EQ(roles->Count(), 1);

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
    EXPECT_EQ(mSender->TakeHex().size(), 1u);

    Enter(1, "10600001");
    EXPECT_FALSE(Loading()->IsLoading);
    EXPECT_EQ(reconnects->Count(), 1);
    EXPECT_EQ(mSender->TakeHex().size(), 1u);
}

TEST_F(SceneFlow, ABadEntryIsRefusedEvenWhenRepeated) {
    const std::pair<int, const char*> entries[] = {{9, "10600001"}, {1, "Elsewhere"}, {2, "1060/../x"}};
    for (const auto& [id, resource] : entries) {
        mLog.Clear();
        Enter(id, resource);
        Enter(id, resource);
        EXPECT_EQ(mLog.Errors().size(), 2u) << resource;
        EXPECT_FALSE(Loading()->IsLoading);
        EXPECT_TRUE(mSender->TakeHex().empty());
    }
}

TEST_F(SceneFlow, ANewTargetAtAnyMomentOfASwitchIsReached) {
    for (const std::string target : {"10610002", "Start"}) {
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
    const std::tuple<SceneMode, int, int, int> steps[] = {
        {ChapterScene, 1, 0, 0}, {QueltoBattleScene, 0, 0, 0}, {SmallBattPre, 0, 0, 0}, {SmallBattReal, 1, 0, 0},
        {JailScene, 0, 1, 0},    {TowerScene, 1, 1, 0},        {NormalScene, 1, 1, 1},  {NormalScene, 1, 1, 0}};
    for (const auto& step : steps) {
        SwitchSceneManager::SwitchScene(std::get<0>(step));
        EXPECT_EQ(std::tuple(SwitchSceneManager::sCurrentMode, controls->Count(), reveals->Count(), friends->Count()),
                  step);
        for (const auto& recorded : {controls, reveals, friends}) recorded->Clear();
    }
}

TEST_F(SceneFlow, ADoorIsOfferedOnceForEachApproach) {
    const auto door = MakeShared<MultiDataItem>();
    door->ID = 77;
    MultiSceneData::mTargetScenceDoor.Set(1, MakeShared<RowList<MultiDataItem>>(RowList<MultiDataItem>{door}));
    SceneFuncChecker::Instance()->AddChecker(1, MakeShared<MultiEntryChecker>());
    Enter(1, "10600001");
    ASSERT_TRUE(FinishSwitch());
    const auto offers = RecordEvents(Events::OnCheckTeamEntryValidated);
    AddPlayer(1);
    Step(60);
    EXPECT_EQ(*offers, List<Any>{77});
    door->location.x = 2;
    Step(20);
    door->location.x = 1;
    Step(20);
    EXPECT_EQ(offers->Count(), 2);
}

TEST_F(SceneFlow, NightFallsOnlyForAPlayerWithTheFeatureAndChangesTheLook) {
    const auto environment = Spawn<Environment>();
    const auto night = WeatherManager::Instance()->DayNight = Spawn<DayNight>();
    EXPECT_FALSE(Spawn<DayNight>());
    night->nightLightmaps.Add(MakeShared<RenderTexture>(1, 1));
    night->rootGo = SceneObject::Create("Root");
    const auto loaded = RecordEvents(Events::SceneLoaded);

    AddPlayer(9);
    WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 2, 0));
    StepSeconds(1.1);
    EXPECT_EQ(night->blend, 0);
    EXPECT_EQ(loaded->Count(), 1);

    AddPlayer(10);
    WeatherManager::Instance()->on_daynight_change(VarList::Of(0, 365, 2, 2, 1));
    Step(15);
    EXPECT_NEAR(night->blend, 0.5, 0.01);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(DayNight::DAY_NIGHT_BLENDING));
    Step(20);
    EXPECT_TRUE(Shader::Globals()->IsKeywordEnabled(DayNight::NIGHT_KEYWORD));
    EXPECT_FALSE(night->rootGo->ActiveSelf());
    EXPECT_EQ(environment->fogEnd, 200);
    night->SetEnabled(false);
    EXPECT_EQ(environment->fogEnd, 300);
}

TEST_F(SceneFlow, AWeatherEffectFollowsTheLastOrderGivenWhileItLoads) {
    AddPlayer(10);
    const auto order = [](int show) {
        WeatherManager::Instance()->on_weather_change(
            VarList::Of(0, 366, 1, show, std::string("fog"), std::string("1,2,3,90")));
    };
    for (const int show : {1, 0}) order(show);
    ASSERT_FALSE(SceneObject::Find("fog_weather"));
    for (const int show : {1, 1}) order(show);
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("fog_weather") != nullptr; }));
    Step(10);
    EXPECT_EQ(SceneObject::Find("fog_weather")->Transform()->Position(), (Vector3{1, 2, 3}));
    order(0);
    EXPECT_FALSE(SceneObject::Find("fog_weather"));
}

TEST_F(SceneFlow, AStoryReportsItsEndOrItsFailure) {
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
        EXPECT_EQ(stories->PlayCGing, id != 1) << id;
        stories->Stop();
    }
}

TEST_F(SceneFlow, CaptionsWaitOutAPauseAndStartOverAtTheFirstLine) {
    const auto lines = MakeShared<RowList<TimelineList>>();
    lines->Add(MakeShared<TimelineList>(TimelineList{1, 0, 1000, "a"}));
    lines->Add(MakeShared<TimelineList>(TimelineList{2, 1000, 1000, "b"}));
    CaptionsData::mCaptionItemDic.Set(5, MakeShared<CaptionItem>(CaptionItem{5, lines}));
    CaptionsData::mCaptionTextDic = {{"a", "First"}, {"b", "Second"}};
    const auto label = Spawn<TextLabel>();
    const auto captions = label->Object()->AddComponent<MovieTextPlayer>();
    captions->PlayMovieText(5);
    captions->SetPause(true);
    StepSeconds(5);
    captions->SetPause(false);
    StepSeconds(1.5);
    EXPECT_EQ(label->Text(), "Second");
    captions->PlayMovieText(5);
    Step(2);
    EXPECT_EQ(label->Text(), "First");
}

}  // namespace

}  // namespace kage
