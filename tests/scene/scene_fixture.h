// The scene managers under a main loop, with real bundles and a recording connection.
#pragma once

#include "common/client_event_define.h"
#include "config/core/game_data.h"
#include "config/world/un_lock_data.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/weather_manager.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"
#include "ui/view/ui_panel_data.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;

// Stands in for the main loop.
class Loop : public Component {
    // Each stepped frame updates these managers once. Timers come first and resources before the
    // loading manager, so a switch is updated after the bundles it waits for.
    void OnFrame() override {
        TimerManager::Instance()->OnUpdate();
        IResManager::Instance()->OnUpdate();
        LoadingManager::Instance()->OnUpdate();
        SceneFuncChecker::Instance()->OnUpdate();
        WeatherManager::Instance()->OnUpdate();
    }
};

// Builds a small game on disk and in memory for each test. A test drives it through Enter or the
// loading manager, steps frames until the switch ends, then looks at the scene objects, the
// recorded events, the messages sent and the log.
class SceneFlow : public AppTest {
protected:
    // The order matters: the files are written before the resources start, the managers are added
    // before the loop that updates them, and the scene rows are in place before a test can call
    // Enter.
    SceneFlow() {
        mFiles.Add("scenes/Start.scene", R"({"children": [{"name": "Stage"}]})");
        mFiles.Add("scenes/10600001.scene", R"({"children": [{"name": "Village"}]})");
        mFiles.Add("scenes/10610002.scene", R"({"children": [{"name": "Cave"}]})");
        mFiles.Add("assets/Scenes/10600001/root.prefab", R"({"name": "root", "children": [{"name": "MainLight"}]})");
        mFiles.Add("assets/Prefab/Effect/Common/fog.prefab", R"({"name": "fog"})");
        mFiles.Add("assets/Prefab/Effect/Common/mist.prefab", R"({"name": "mist"})");
        mFiles.Add("assets/Cutscene/Lan/en/Cutscene/Duel.prefab",
                   R"({"name": "Duel", "components": [{"class": "Cutscene", "Length": 2}]})");
        // Has no Cutscene component, so a story that points to it loads its prefab and still
        // fails.
        mFiles.Add("assets/Cutscene/Plain.prefab", R"({"name": "Plain"})");
        mFiles.Add(
            "assets/Cutscene/Meet.prefab",
            R"({"name": "Meet", "components": [{"class": "Cutscene", "Length": 1, "Groups": [{"name": "Role"}]}]})");
        // Two seconds of film, in four frames of 16 by 16.
        std::string film = "YUV4MPEG2 W16 H16 F2:1 Ip C420jpeg\n";
        // A 4:2:0 frame of 16 by 16 takes 384 bytes: 256 for brightness and 64 for each of the two
        // colour planes.
        for (int frame = 0; frame < 4; ++frame) film += "FRAME\n" + std::string(16 * 16 * 3 / 2, '\x80');
        mFiles.Add("assets/Video/cg/Meet.mp4", film);
        mFiles.Add("assets/Cutscene/Duel.prefab",
                   R"({"name": "Duel", "components": [{"class": "Cutscene", "Length": 1}]})");
        for (const std::string panel : {"LoadingPanel", "MainPanel", "JoyStickPanel"}) {
            mFiles.Add("assets/Prefab/UI/" + panel + ".prefab", R"({"name": "Panel"})");
            mFiles.Add("scripts/" + panel + "Ctrl.lua", "function start() end");
        }
        mFiles.Start(mEngine);
        AddSceneManagers(*mLaunch);
        mLaunch->AddComponent<Loop>();
        NetManager::Instance()->GameClient = MakeShared<GameClient>();
        NetManager::Instance()->GameSender = mSender;
        // Ids 1 and 2 are the known scenes; an entry with another id, such as 9, is refused.
        GameData::mSceneInfoDic.Set(1, MakeShared<GameDefine::SceneInfo>());
        GameData::mSceneInfoDic.Set(2, MakeShared<GameDefine::SceneInfo>());
        Step(2);
    }
    // The scene rows and a test's panel rows are the process's: a loading panel scripted in one test would want a
    // script host in the next.
    ~SceneFlow() override {
        GameData::mSceneInfoDic.Clear();
        UIPanelData::Clear();
    }

    static Ref<LoadingManager> Loading() { return LoadingManager::Instance(); }
    // Tells that the switch has ended, not that its target was reached: a switch to a scene with
    // no file ends too. Tests therefore check the scene itself afterwards.
    bool FinishSwitch() {
        return StepUntil([] { return !Loading()->IsLoading; }, 300);
    }

    // The entry message is passed with no arguments, so the id, type and resource have to be set
    // on the client's scene before the manager is called.
    static void Enter(int id, std::string resource) {
        const auto scene = NetManager::Instance()->GameClient->CreateScene();
        scene->UpdateProperty("ID", Var(VarType::Int, id));
        scene->UpdateProperty("SceneType", Var(VarType::Int, 1));
        scene->UpdateProperty("Resource", Var(VarType::String, resource));
        GameSceneManager::Instance()->on_entry_scene({});
    }

    // The weather is unlocked at level 10.
    Ref<RoleObject> AddPlayer(int level) {
        // Row 31 holds the level that the weather and night orders are checked against. The level
        // itself is enough: a player of 10 passes and one of 9 does not.
        UnLockData::mUnLockDataDic.Set(31, MakeShared<UnLockItemData>());
        UnLockData::mUnLockDataDic.At(31)->level = 10;
        // Each call makes a new unit and puts it in the place of the former local player, so a
        // test can change the level by calling again.
        const auto player = UnitObjectManager::Instance()->mRoleObject = Spawn<RoleObject>();
        player->DataObject = MakeShared<GameSceneObj>();
        player->DataObject->UpdateProperty("Level", Var(VarType::Int, level));
        return player;
    }

    // Members are set up before the constructor's body runs, so the files have their folder and
    // the recording sender exists when the body hands it to the NetManager.
    ResourceFiles mFiles{mFolder.Path()};
    Shared<RecordingSender> mSender = RecordingSender::Install();
    LogCapture mLog;
};

}  // namespace kage
