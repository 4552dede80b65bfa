// The sample world's camera table as the mini map's camera button walks its three view modes.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "camera/camera_test.h"
#include "support/base/folders.h"
#include "support/game/table_files.h"

namespace kage {
namespace {

using CameraViewModes = CameraTest;

// A tap on the button changes the mode and nothing else the player could see, unless each mode's row of the table
// places the camera apart from the others.
TEST_F(CameraViewModes, EachOfTheSamplesViewModesShowsTheVillageFromAPlaceOfItsOwn) {
    TableFiles tables;
    const std::optional<std::string> xml = ReadTextFile(SourceFolder() / "sample/tables/cameraparam.xml");
    ASSERT_TRUE(xml);
    tables.AddXml("cameraparam", *xml);
    CameraParamData().Init();

    struct View {
        CameraMode mode;
        float pitch;
        float distance;
    };
    std::vector<View> views;
    for (const CameraMode mode : {CameraMode_25DLock, CameraMode_25, CameraMode_3D}) {
        mManager->ChangeCameraMode(mode, true);
        ASSERT_TRUE(StepUntil(
            [&] {
                mManager->OnLateUpdate();
                return !mManager->mIsSwitchCameraMode;
            },
            300))
            << mode;
        const float pitch = -std::asin(mCamera->Transform()->Forward().y) * Math::kRadToDeg;
        views.push_back({mode, pitch, Distance()});
    }
    // Apart by what a player sees at a glance: a tilt of a few degrees, or a step nearer or farther.
    constexpr float kTilt = 5, kStep = 1;
    for (size_t a = 0; a < views.size(); ++a) {
        for (size_t b = a + 1; b < views.size(); ++b) {
            EXPECT_TRUE(std::abs(views[a].pitch - views[b].pitch) >= kTilt ||
                        std::abs(views[a].distance - views[b].distance) >= kStep)
                << "modes " << views[a].mode << " and " << views[b].mode << " both look down " << views[a].pitch
                << " degrees from " << views[a].distance << " m";
        }
    }
    // The two 2.5D modes look down on the player, the fixed one the most; the 3D one looks along the ground.
    EXPECT_GT(views[0].pitch, views[1].pitch);
    EXPECT_GT(views[1].pitch, views[2].pitch);
}

}  // namespace
}  // namespace kage
