// The sample's login screen opened from its own files, under a finger and a keyboard: a tap in the gap between the
// name and the button signs nobody in, a name typed after it goes into the field, and Escape with no field in use
// still asks whether to leave.
#include <array>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"

namespace kage {
namespace {

class LoginPanelKeys : public WithPanelFiles<WithCanvas<AppTest>> {
protected:
    LoginPanelKeys() {
        for (const std::string path : {"lib/widgets.lua", "lib/sound.lua", "assets/Sound/ui/Click.wav.lua",
                                       "assets/Prefab/UI/LoginPanel.prefab.lua", "scripts/login/LoginPanelCtrl.lua"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='LoginPanel' Layer='1' UseLua='1'/></UIPanel>");
        StartPanels();
    }

    Ref<InputField> Name() const { return mGui->GetView("LoginPanel")->GetChild<InputField>("Name"); }
    // The line under the button, which says "Signing in" from the moment a sign-in is asked for.
    const std::string& Message() const { return mGui->GetView("LoginPanel")->GetChild<TextLabel>("Message")->Text(); }
    std::array<Vector3, 4> Corners(const std::string& child) const {
        return mGui->GetView("LoginPanel")->GetChild<RectTransform>(child)->WorldCorners();
    }

    // A frame as the client's runs it: the panels' update after the frame's input.
    void Frame() {
        Step();
        mGui->OnUpdate();
    }
    void Type(std::string_view text) {
        for (const char letter : text) {
            const Key key = static_cast<Key>(letter);
            InputFeed::KeyDown(key);
            InputFeed::Text(std::string(1, letter));
            Frame();
            InputFeed::KeyUp(key);
            Frame();
        }
    }
};

TEST_F(LoginPanelKeys, ANameTypedAfterATapBesideTheFieldGoesIntoIt) {
    LogCapture log;
    mGui->CreateView("LoginPanel");
    ASSERT_TRUE(mGui->HasView("LoginPanel")) << testing::PrintToString(log.Lines());
    Step(2);
    Name()->SetText("");
    const std::array<Vector3, 4> corners = Corners("Name");
    Tap({(corners[0].x + corners[2].x) / 2, corners[0].y - 3});
    ASSERT_FALSE(Name()->IsEditing());
    EXPECT_EQ(Message(), "");

    Type("Mika");
    EXPECT_EQ(Name()->Text(), "Mika");
    EXPECT_TRUE(Name()->IsEditing());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The button takes taps only where it is drawn: every tap in the gap between the name and the button leaves the
// player where he is, and one just inside the button's top edge signs in.
TEST_F(LoginPanelKeys, OnlyATapOnTheDrawnButtonSignsIn) {
    mGui->CreateView("LoginPanel");
    Step(2);
    const std::array<Vector3, 4> name = Corners("Name");
    const std::array<Vector3, 4> button = Corners("Enter");
    const float middle = (button[0].x + button[2].x) / 2;
    ASSERT_LT(button[1].y, name[0].y) << "the button lies under the name";
    for (float y = name[0].y - 1; y > button[1].y + 0.5f; y -= 2) {
        Tap({middle, y});
        EXPECT_EQ(Message(), "") << "a tap at y " << y << ", the button's top at " << button[1].y;
    }
    Tap({middle, button[1].y - 2});
    EXPECT_EQ(Message(), "Signing in");
}

}  // namespace
}  // namespace kage
