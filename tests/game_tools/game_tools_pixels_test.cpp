/*
 * Draws a red button on a small canvas and reads the rendered frame back, to check greying by its
 * pixels and screenshot files by their bytes.
 */
#include "app/automated_run.h"
#include "base/files.h"
#include "engine/core/folders.h"
#include "engine/render/texture.h"
#include "game_tools/game_tools.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

class ToolPixelsTest : public WithCanvas<RenderTest> {
protected:
    // The button is made by its member initialiser, which runs before this body, so it can be
    // coloured here.
    ToolPixelsTest() : WithCanvas(400, 300) { mButton->SetColor(kRed); }

    static constexpr Color kRed{1, 0, 0};
    Ref<Image> mButton = Add({0, 0, 100, 100});
};

TEST_F(ToolPixelsTest, AGreyButtonIsDrawnGreyUntilItIsRestored) {
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor(kRed));
    GameTools::SetButtonGray(mButton, true);
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor({0.3f, 0.3f, 0.3f}));
    GameTools::SetButtonGray(mButton, false);
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor(kRed));
}

TEST_F(ToolPixelsTest, ScreenshotsHoldTheFrame) {
    // Asked for before the frame is drawn. Shoot then renders it, and the file must hold that same
    // frame.
    GameTools::GameToolShareCaptureScreen("share");
    const Bytes frame = Shoot()->EncodePng();
    AutomatedRun::Screenshot(mFolder / "run.png");
    EXPECT_EQ(ReadFile(Folders::Data() + "/share.png"), frame);
    EXPECT_EQ(ReadFile(mFolder / "run.png"), frame);
}

}  // namespace
}  // namespace kage
