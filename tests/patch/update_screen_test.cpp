/*
 * Drives the update screen through ConnectResServerManager and reads the result back from the
 * scene by path. Each test starts from a client that has reached Main, calls the manager's Show
 * methods in the order under test, and checks which parts are active and what their texts say.
 */
#include "common/global_data.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_label.h"
#include "patch/connect_res_server_manager.h"
#include "support/game/client_fixture.h"

namespace kage {
namespace {

class UpdateScreen : public ClientTest {
protected:
    UpdateScreen() { BootToMain(); }

    static Ref<ConnectResServerManager> Manager() { return ConnectResServerManager::Instance(); }
    static std::string TextOf(std::string_view path) { return ScreenPart(path)->GetComponent<TextLabel>()->Text(); }
    static bool Shows(std::string_view path) { return ScreenPart(path)->ActiveInHierarchy(); }
};

TEST_F(UpdateScreen, DialogsReplaceEachOtherAndCallBack) {
    std::string answers;
    Manager()->InitString();
    Manager()->ShowNetError(
        0, [&] { answers += "retry "; }, [&] { answers += "quit "; });
    EXPECT_EQ(TextOf("content/CC/NetError/Title"), "UI_Error_Title");
    EXPECT_EQ(TextOf("content/CC/NetError/Text2"), "Error [0]");
    EXPECT_FALSE(Shows("content/CB/ConnectingText"));
    Click(ScreenPart("content/CC/NetError/Cancel"));

    Manager()->ShowNetError(404, nullptr, nullptr);
    // The second call replaces the first one's text and callback, so the single click on OK below
    // adds "load" once. With "quit " from the Cancel above, that makes "quit load".
    for (const std::string size : {"1.5", "2"}) {
        Manager()->ShowResLoad(
            size, [&] { answers += "load"; }, nullptr);
        EXPECT_EQ(TextOf("content/CC/ResLoad/SizeText"), size + " MB");
    }
    EXPECT_FALSE(Shows("content/CC/NetError"));
    EXPECT_TRUE(Shows("content/CB/Loading"));
    Click(ScreenPart("content/CC/ResLoad/OK"));
    EXPECT_FALSE(Shows("content/CC/ResLoad"));
    EXPECT_EQ(answers, "quit load");
}

TEST_F(UpdateScreen, SaysThatADownloadStalledUntilItMovesAgain) {
    Manager()->InitString();
    const std::string connecting = TextOf("content/CB/ConnectingText/Text");
    Manager()->ShowUpdating(1, 10);
    Manager()->ShowStalled();
    EXPECT_TRUE(Shows("content/CB/ConnectingText"));
    EXPECT_TRUE(Shows("content/CB/Loading"));
    EXPECT_EQ(TextOf("content/CB/ConnectingText/Text"), GlobalData::GetInitString("UI_Load_Stalled"));
    // Without this, the check after ShowConnecting could pass with the stalled text still in
    // place.
    EXPECT_NE(connecting, GlobalData::GetInitString("UI_Load_Stalled"));

    Manager()->ShowUpdating(2, 10);
    EXPECT_FALSE(Shows("content/CB/ConnectingText"));
    Manager()->ShowConnecting();
    EXPECT_EQ(TextOf("content/CB/ConnectingText/Text"), connecting);
}

TEST_F(UpdateScreen, ShowsProgressUntilItIsUnloaded) {
    // 1152 / 1024 is 1.125: the text cuts it to two decimals, while the slider gets the unrounded
    // 1.125 / 10.
    Manager()->ShowUpdating(1152 / 1024.0f, 10);
    EXPECT_EQ(TextOf("content/CB/Loading/Text"), "1.12 of 10");
    EXPECT_FLOAT_EQ(ScreenPart("content/CB/Loading/Slider")->GetComponent<Slider>()->Value(), 0.1125f);

    const Ref<SceneObject> content = ScreenPart("content");
    Manager()->Unload();
    Step();
    // The reference turns false once the object behind it is destroyed, here after one frame.
    EXPECT_FALSE(content);
    // Both calls must be harmless with the screen gone.
    Manager()->Unload();
    Manager()->ShowNetError(0, nullptr, nullptr);
}

}  // namespace
}  // namespace kage
