/*
 * Boots the whole client, in some tests on to the login scene, and checks start-up, pauses,
 * restarts, the mapping of world points to the canvas and scripted runs. The fixture offers two
 * depths of boot: BootToMain stops once Main exists, while BootToLogin steps on until the Start
 * scene has finished loading. Much of the state is held in singletons and static tables, so the
 * tests set it directly and then watch the log, the scene or the exit code. Scene and string files
 * go in before the boot.
 */
#include "app/main.h"

#include "app/automated_run.h"
#include "app/re_boot.h"
#include "base/files.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "config/core/create_role_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "lua_host/lua_manager.h"
#include "scene/loading_manager.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "support/game/client_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_event_listener.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class MainTest : public ClientTest {
protected:
    static Ref<Main> TheMain() { return SceneObject::FindComponent<Main>(); }
    // Both halves are needed: the name alone does not say that the load has ended, and an idle
    // manager may still be in another scene.
    static bool IsAtLogin() {
        return LoadingManager::Instance()->CurrentSceneName == "Start" && !LoadingManager::Instance()->IsLoading;
    }
    // ASSERT_TRUE can only be used in a function that returns void, and its failure leaves this
    // helper, not the test that called it. The captured errors are printed to show why the login
    // was not reached.
    void BootToLogin() {
        BootToMain();
        ASSERT_TRUE(StepUntil(IsAtLogin, 1000)) << testing::PrintToString(mLog.Errors());
    }

    LogCapture mLog;
};

TEST_F(MainTest, StartsTheScriptsAndThenLoadsATableEachFrame) {
    mFiles.Add("builtin/Lua/main.lua", "function main() sawManagers = FindPathManager.Instance() ~= nil end");
    BootToMain();
    EXPECT_TRUE(LuaManager::Instance()->GetGlobalLuaValue<bool>("sawManagers"));

    // Counts frames exactly: the create-role table is missing after seven and present after eight,
    // and Main is inited after the tenth. A table added ahead of it in the load order would shift
    // these numbers.
    Step(7);
    EXPECT_FALSE(CreateRoleData::DataLoaded());
    Step();
    EXPECT_TRUE(CreateRoleData::DataLoaded());
    Step();
    EXPECT_FALSE(TheMain()->IsInited());
    Step();
    EXPECT_TRUE(TheMain()->IsInited());
    EXPECT_TRUE(StepUntil([] { return !ScreenPart("content")->ActiveInHierarchy(); }, 100));
}

TEST_F(MainTest, NamesATableThatFailsAndTriesAgain) {
    // Removed before the boot, so that the first try already misses it. The other tables still
    // load, and the message names just this one.
    RemoveFile(mFolder / "content/tables/create_role.xml");
    BootToMain();
    Step(10);
    EXPECT_FALSE(TheMain()->IsInited());
    EXPECT_TRUE(mLog.Contains("without these tables: CreateRoleData"));
    EXPECT_EQ(ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(), "Error [CreateRoleData]");

    // Stands in for a table that loads at last, as the file is not put back. Without it the second
    // try would stop at the same table.
    CreateRoleData::createRoleDataLoaded = true;
    Click(ScreenPart("content/CC/NetError/OK"));
    Step(10);
    EXPECT_TRUE(TheMain()->IsInited());
}

TEST_F(MainTest, TellsOfPausesAndResumes) {
    BootToMain();
    std::vector<int> events;
    for (const uint16_t id : {ClientEventDefine::OnApplicationPause, ClientEventDefine::OnApplicationResume}) {
        // The id is captured by value because each listener needs its own; the list is shared by
        // reference, so it records the order of the two events.
        ClientEventManager::Instance()->AddEventListener(id, [&events, id](const Any&) { events.push_back(id); });
    }
    Engine::Pause(true);
    Engine::Pause(false);
    EXPECT_THAT(events, testing::ElementsAre(136, 137));
}

TEST_F(MainTest, AnOverLongPauseEndsTheSessionOnceNoSceneIsLoading) {
    BootToLogin();
    GlobalData::PauseTime = 60;
    // The long frame falls between the two Pause calls, so its length is the length of the pause.
    // The ordinary frame after it gives Main the chance to act on what it found.
    const auto pauseFor = [&](double seconds) {
        Engine::Pause(true);
        Step(1, seconds);
        Engine::Pause(false);
        Step();
    };
    // The limit is 60 s. Here 61 s pass without a player, then 59 s with one, then 61 s with one
    // while a scene loads; none of the three may end the session yet.
    pauseFor(61);
    const Ref<RoleObject> player = Spawn<RoleObject>();
    UnitObjectManager::Instance()->mRoleObject = player;
    pauseFor(59);
    LoadingManager::Instance()->IsLoading = true;
    pauseFor(61);
    EXPECT_FALSE(mLog.Contains("Back2LoginPanel"));

    // The last pause is remembered, not dropped: one frame after loading ends, with no new pause,
    // the session is closed.
    LoadingManager::Instance()->IsLoading = false;
    Step();
    EXPECT_TRUE(mLog.Contains("Back2LoginPanel"));
}

TEST_F(MainTest, ARestartForgetsTheSessionAndTheTablesAndComesBackToTheLogin) {
    mFiles.Add("scenes/ReBoot.scene.lua", R"(return Scene { Object "Restarter" { ReBoot {} } })");
    BootToLogin();
    // Held to show at the end that the restart goes through the same Main and does not build a
    // second one.
    const Ref<Main> before = TheMain();
    GlobalData::LoginStr = "token";
    // A row that no file holds, so it cannot come back when the strings are read again. Once it is
    // forgotten, the look-up returns the id, Stale, in place of the text.
    GlobalData::AddInitString("Stale", "text");

    GameTools::ReStart();
    EXPECT_EQ(GlobalData::LoginStr, "");
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("Restarter") != nullptr; }, 10));
    // The login state from before the restart could still satisfy IsAtLogin, so the test first
    // waits for the new load to begin.
    ASSERT_TRUE(StepUntil([] { return LoadingManager::Instance()->IsLoading; }, 100));
    EXPECT_EQ(GlobalData::GetInitString("Stale"), "Stale");
    EXPECT_TRUE(StepUntil(IsAtLogin, 1000)) << testing::PrintToString(mLog.Errors());
    EXPECT_FALSE(SceneObject::Find("Restarter"));
    EXPECT_EQ(TheMain(), before);
}

TEST_F(MainTest, AWorldPointLandsOnTheExtensionCanvas) {
    BootToLogin();
    const Ref<Camera> camera = Spawn<Camera>();
    camera->Object()->SetTag("MainCamera");
    const Vector2 corner = GUIManager::Instance()->ExtendRect->LocalRect().Max();
    // With an empty rectangle the corner would be the origin, and the comparison below would prove
    // little.
    ASSERT_GT(corner.x, 0);
    // Takes the world point seen at the far corner of the screen, 10 units from the camera; mapped
    // back, it must land on the matching corner of the canvas, within 0.1.
    const Vector3 seenThere = camera->ScreenToWorldPoint({Screen::Size().x, Screen::Size().y, 10});
    EXPECT_LT(Vector2::Distance(GameTools::World3D2Screen2D(seenThere), corner), 0.1f);
}

TEST_F(MainTest, ARestartFallsBackToTheEnglishStrings) {
    mFiles.Add("builtin/Local/vi/InitString.xml", "<InitStrings><s ID='UI_OK' Value='Vâng'/></InitStrings>");
    BootToMain();
    // The order matters: vi leaves its own text behind, and th, which has no file, must then show
    // the bare id and not the text of the round before.
    for (const auto& [language, ok] : {std::pair{"vi", "Vâng"}, {"th", "UI_OK"}}) {
        PlayerPrefsManager::Instance()->SetSelectLanguage(language);
        const Ref<ReBoot> reBoot = Spawn<ReBoot>();
        reBoot->Object()->KeepAcrossScenes();
        StepSeconds(2.2);
        EXPECT_EQ(GlobalData::GetInitString("UI_OK"), ok);
    }
    EXPECT_TRUE(mLog.Contains("load InitString error:Local/th/InitString"));
    EXPECT_EQ(GlobalData::GetInitString("UI_Error_Text2"), "Error ");
}

TEST_F(MainTest, AScriptWaitsPressesKeysClicksAndQuitsWithItsCode) {
    BootToMain();
    const Ref<SceneObject> button = SceneObject::Create("Button", SceneObject::Find("UIRoot/CanvasUI")->Transform());
    // The button must have a place and a size on the canvas, since the script clicks it by its
    // path and the click has to land on it.
    button->AddComponent<RectTransform>()->SetOffsets({100, 50}, {140, 70});
    button->AddComponent<Image>();
    int clicks = 0;
    GUIEventListener::Get(button)->onClick = [&](Ref<SceneObject>) { ++clicks; };
    // Quit must stop the script before its last line, which would raise an error. The exit code 7
    // shows that the assert on the key held, and the counter that the click arrived exactly once.
    AutomatedRun::Start({.script = R"(
        Run.WaitSeconds(0.1)
        Run.KeyDown(Key.J)
        Run.WaitFrames(1)
        assert(InputManager.Instance():GetJDown())
        Run.Click("UIRoot/CanvasUI/Button")
        Run.Quit(7)
        error("ran on"))"});
    ASSERT_TRUE(StepUntil(Engine::IsQuitting, 50));
    EXPECT_EQ(mEngine.Run(), 7) << testing::PrintToString(mLog.Errors());
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainTest, AScriptErrorFailsTheRun) {
    BootToMain();
    // Nothing is called Nowhere, so Find gives up after 0.2 s. The error becomes exit code 1 and
    // its text goes to the log.
    AutomatedRun::Start({.script = "Run.Find('Nowhere', 0.2)", .scriptName = "play.lua"});
    ASSERT_TRUE(StepUntil(Engine::IsQuitting, 50));
    EXPECT_EQ(mEngine.Run(), 1);
    EXPECT_TRUE(mLog.Contains("waited in vain for Nowhere"));
}

TEST_F(MainTest, AScriptThatOutlastsTheFramesFailsTheRun) {
    BootToMain();
    AutomatedRun::Start({.script = "Run.WaitFrames(100)", .frameLimit = 3});
    // Exactly as many frames as the limit allows, so the engine must be quitting by the last of
    // them and not one later.
    Step(3);
    ASSERT_TRUE(Engine::IsQuitting());
    EXPECT_EQ(mEngine.Run(), 1);
}

}  // namespace
}  // namespace kage
