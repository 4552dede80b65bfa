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
#include "ui/view/chat_window_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"

namespace kage {
namespace {

class ChatWindowKeys : public WithChatWindow<AppTest> {
protected:
    Ref<InputField> Line() const { return Window()->GetChild<InputField>(std::string(kRoot) + "Send/Line"); }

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

// The window takes the typing as it opens, and again when it is shown after a close, even if it was closed on the
// system tab, which has no line.
TEST_F(ChatWindowKeys, AWindowThatOpensTakesTheTypingAtOnce) {
    LogCapture log;
    mGui->CreateView("ChatMainPanel");
    ASSERT_TRUE(mGui->HasView("ChatMainPanel")) << testing::PrintToString(log.Lines());
    Step();
    Type("hl");
    EXPECT_EQ(Line()->Text(), "hl");

    Step(30);
    TapOn("System");
    mGui->HideView("ChatMainPanel");
    Step(2);
    mGui->ShowView("ChatMainPanel");
    Step();
    Type("jk");

    EXPECT_EQ(Line()->Text(), "hljk");
    EXPECT_EQ(mKeysToTheGame, "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage
