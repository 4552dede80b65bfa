// The sample's player plate, as its template lays it out and its plate class sets its name: the bar under the name.
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "support/base/folders.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "support/game/resource_files.h"
#include "ui/hud/hud_manager.h"

namespace kage {
namespace {

class PlayerPlateBars : public WithCanvas<RenderTest> {
protected:
    PlayerPlateBars() : WithCanvas(400, 300) {
        for (const char* path : {"assets/Prefab/HUD/HUDUI.prefab.lua", "lib/plates.lua"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Start(mEngine);
    }

    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
};

// A plate stacked over a nearer one stands the gap over the nearer name and, beyond that, as far as its bar hangs
// under its own name, so that the bar reads as its own (HUD::BarsDrop). Hung 27 units under the name, the bar put the
// name of a player behind another some 100 pixels over his head; it hangs just under the name, well within the gap,
// so the stacked name stands just over the nearer plate and its bar still reads nearer it than the name below.
TEST_F(PlayerPlateBars, TheBarHangsJustUnderTheName) {
    const Ref<SceneObject> plate = mFiles.Instantiate("Prefab/HUD/HUDUI");
    ASSERT_TRUE(plate);
    plate->SetActive(true);
    const Ref<SceneTransform> frame = plate->Transform()->Find("Frame/AllowClose");
    const Ref<TextLabel> name = frame->Find("Name")->Object()->GetComponent<TextLabel>();
    const Ref<RectTransform> bar = RectTransform::Of(frame->Find("HPbg"));
    ASSERT_TRUE(name && bar);
    // As the plate class sets the local player's name, its foot 10 units over the plate's place.
    name->SetText("<color=#4dd2ff><size=20>Mika</size></color>");
    const float height = name->PreferredHeight();
    ASSERT_GT(height, 0);
    RectTransform::Of(name->Transform())->SetAnchoredPosition({0, height / 2 + 10});
    const float foot = frame->InverseTransformPoint(name->Transform()->Position()).y - height / 2;
    const Rect own = bar->LocalRect();
    const float top = frame->InverseTransformPoint(bar->TransformPoint({0, own.YMax(), 0})).y;
    EXPECT_GT(foot, top) << "the bar lies on the name";
    EXPECT_LE(foot - top, HUDManager::kPlateGap / 3) << "the bar hangs far under its name";
}

}  // namespace
}  // namespace kage
