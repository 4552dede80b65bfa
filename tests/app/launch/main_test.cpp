/*
 * Boots the client as far as its Main component and steps it frame by frame, checking the order of
 * start-up, the retry after a failed table, the pause events, the change of language and scripted
 * runs. Files are added or removed before BootToMain, so that the boot already sees them. A
 * scripted run ends by making the engine quit, and the test then takes the exit code from
 * mEngine.Run().
 */
#include "app/launch/main.h"

#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/player_prefs_manager.h"
#include "app/launch/automated_run.h"
#include "app/launch/re_boot.h"
#include "app/scripting/lua_manager.h"
#include "base/files.h"
#include "config/core/create_role_data.h"
#include "engine/canvas/text_label.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "support/game/client_fixture.h"

namespace kage {
namespace {

class MainTest : public ClientTest {
protected:
    static Ref<Main> TheMain() { return SceneObject::FindComponent<Main>(); }
    LogCapture mLog;
};

TEST_F(MainTest, StartsTheScriptsAndThenLoadsATableEachFrame) {
    mFiles.Add("builtin/Lua/main.lua", "function main() sawManagers = FindPathManager.Instance() ~= nil end");
    BootToMain();
    EXPECT_TRUE(LuaManager::Instance()->GetGlobalLuaValue<bool>("sawManagers"));

    // The create-role table is there after the eighth frame, and Main is inited two frames later:
    // 7 + 1 + 1 + 1 = 10, the number of frames that the next test allows each try.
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
    RemoveFile(mFolder / "content/tables/create_role.xml");
    BootToMain();
    Step(10);
    EXPECT_FALSE(TheMain()->IsInited());
    EXPECT_TRUE(mLog.Contains("without these tables: CreateRoleData"));
    EXPECT_EQ(ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(), "Error [CreateRoleData]");

    // The file is still gone, so the table is marked as loaded by hand; the click on OK then
    // starts the second try.
    CreateRoleData::createRoleDataLoaded = true;
    Click(ScreenPart("content/CC/NetError/OK"));
    Step(10);
    EXPECT_TRUE(TheMain()->IsInited());
}

TEST_F(MainTest, TellsOfPausesAndResumes) {
    BootToMain();
    std::vector<int> events;
    for (const uint16_t id : {ClientEventDefine::OnApplicationPause, ClientEventDefine::OnApplicationResume}) {
        ClientEventManager::Instance()->AddEventListener(id, [&events, id](const Any&) { events.push_back(id); });
    }
    Engine::Pause(true);
    Engine::Pause(false);
    EXPECT_THAT(events, testing::ElementsAre(136, 137));
}

TEST_F(MainTest, ARestartFallsBackToTheEnglishStrings) {
    mFiles.Add("builtin/Local/vi/InitString.xml", "<InitStrings><s ID='UI_OK' Value='Vâng'/></InitStrings>");
    BootToMain();
    // The th strings have no file, so the look-up gives back the id. That also shows that the row
    // from the vi round was dropped.
    for (const auto& [language, ok] : {std::pair{"vi", "Vâng"}, {"th", "UI_OK"}}) {
        PlayerPrefsManager::Instance()->SetSelectLanguage(language);
        const Ref<ReBoot> reBoot = Spawn<ReBoot>();
        // A scene load during the restart would otherwise destroy the component that carries it
        // out.
        reBoot->Object()->KeepAcrossScenes();
        StepSeconds(2.2);
        EXPECT_EQ(GlobalData::GetInitString("UI_OK"), ok);
    }
    EXPECT_TRUE(mLog.Contains("load InitString error:Local/th/InitString"));
    EXPECT_EQ(GlobalData::GetInitString("UI_Error_Text2"), "Error ");
}

TEST_F(MainTest, AScriptWaitsPressesKeysAndQuitsWithItsCode) {
    BootToMain();
    // The frame between the key press and the assert lets the press reach InputManager. The last
    // line must not run, as Quit ends the script where it stands.
    AutomatedRun::Start({.script = R"(
        Run.WaitSeconds(0.1)
        Run.KeyDown(Key.J)
        Run.WaitFrames(1)
        assert(InputManager.Instance():GetJDown())
        Run.Click("UIRoot/CanvasUI")
        Run.Quit(7)
        error("ran on"))"});
    ASSERT_TRUE(StepUntil(Engine::IsQuitting, 50));
    EXPECT_EQ(mEngine.Run(), 7) << testing::PrintToString(mLog.Errors());
}

TEST_F(MainTest, AScriptErrorFailsTheRun) {
    BootToMain();
    // Find keeps looking for 0.2 s before it raises the error, so the quit comes some frames after
    // the start.
    AutomatedRun::Start({.script = "Run.Find('Nowhere', 0.2)", .scriptName = "play.lua"});
    ASSERT_TRUE(StepUntil(Engine::IsQuitting, 50));
    EXPECT_EQ(mEngine.Run(), 1);
    EXPECT_TRUE(mLog.Contains("waited in vain for Nowhere"));
}

TEST_F(MainTest, AScriptThatOutlastsTheFramesFailsTheRun) {
    BootToMain();
    // The script wants 100 frames and may have 3, so the limit ends it in mid-wait and the exit
    // code is 1.
    AutomatedRun::Start({.script = "Run.WaitFrames(100)", .frameLimit = 3});
    Step(3);
    ASSERT_TRUE(Engine::IsQuitting());
    EXPECT_EQ(mEngine.Run(), 1);
}

}  // namespace
}  // namespace kage
