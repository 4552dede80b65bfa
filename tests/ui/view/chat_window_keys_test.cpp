// The sample's chat window, its template and its script, under a finger and a keyboard: what the player types while
// the window is open goes into its line, and never to the game's keys, whichever tab he taps between two words.
#include <gmock/gmock.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "resources/res_manager.h"
#include "social/chat_dataprovider.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"

namespace kage {
namespace {

constexpr std::string_view kRoot = "content/LC/ChatMainLeftPanel/";

class ChatWindowKeys : public WithPanelFiles<WithCanvas<AppTest>> {
protected:
    ChatWindowKeys() {
        for (const std::string path :
             {"lib/widgets.lua", "lib/sound.lua", "assets/Sound/ui/Click.wav.lua",
              "assets/Prefab/UI/ChatMainPanel.prefab.lua", "assets/Prefab/UI/ChatCommonItem.prefab.lua",
              "assets/Prefab/UI/ChatSimpleItem.prefab.lua", "scripts/world/ChatMainPanelCtrl.lua",
              "scripts/world/ChatCommonItemCtrl.lua", "scripts/world/ChatSimpleItemCtrl.lua"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='ChatMainPanel' Layer='1' UseLua='2'/></UIPanel>");
        StartPanels();
    }
    ~ChatWindowKeys() override { ChatDataprovider::currentChannel = 0; }

    Ref<IView> Window() const { return mGui->GetView("ChatMainPanel"); }
    Ref<InputField> Line() const { return Window()->GetChild<InputField>(std::string(kRoot) + "Send/Line"); }

    void TapOn(const std::string& path) {
        const Ref<RectTransform> box = Window()->GetChildRectTransform(std::string(kRoot) + path);
        ASSERT_TRUE(box) << path;
        const std::array<Vector3, 4> corners = box->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.f;
        Tap({middle.x, middle.y});
    }

    void Type(std::string_view text) {
        for (const char letter : text) {
            const Key key = static_cast<Key>(letter);
            InputFeed::KeyDown(key);
            InputFeed::Text(std::string(1, letter));
            Step();
            // The game polls its keys as the frame begins, before the keys are let go of.
            if (!Input::IsKeyForText(key)) mKeysToTheGame += letter;
            InputFeed::KeyUp(key);
            Step();
        }
    }

    std::string mKeysToTheGame;
};

TEST_F(ChatWindowKeys, WhatIsTypedAfterATabGoesOnIntoTheLineAndNotToTheGame) {
    LogCapture log;
    mGui->CreateView("ChatMainPanel");
    ASSERT_TRUE(mGui->HasView("ChatMainPanel")) << testing::PrintToString(log.Lines());
    Step(2);
    TapOn("Send/Line");
    ASSERT_TRUE(Line()->IsEditing());
    Type("hi");

    // A sending channel's tab, then the system tab, which has no line, then a sending one again.
    TapOn("Nearby");
    EXPECT_EQ(ChatDataprovider::currentChannel, 2);
    EXPECT_TRUE(Line()->IsEditing());
    Type("hk");
    TapOn("System");
    EXPECT_FALSE(Line()->IsEditing());
    TapOn("World");
    EXPECT_EQ(ChatDataprovider::currentChannel, 11);
    Type("ju");

    EXPECT_EQ(Line()->Text(), "hihkju");
    EXPECT_EQ(mKeysToTheGame, "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage
