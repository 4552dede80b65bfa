// The red that the sample's combat screen lays over the world, drawn for real: a hit at any health only tints the
// picture and is soon gone, and the overlay of low health stands out from it.
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/render/texture.h"
#include "sample_combat_screen.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "ui/widgets/gui_tweens.h"

namespace kage {
namespace {

constexpr Color kWorld{0.5f, 0.5f, 0.5f};

class HurtFlashPicture : public WithCanvas<RenderTest> {
protected:
    HurtFlashPicture() : WithCanvas(400, 300) {
        Add({0, 0, 400, 300})->SetColor(kWorld);
        mPanel = PlaceSampleCombatScreen(mCanvas);
        if (!mPanel) return;
        // Only the overlays, shown as a hit shows them, lie over the world.
        for (int index = 0; index < mPanel->Transform()->ChildCount(); ++index) {
            mPanel->Transform()->GetChild(index)->Object()->SetActive(false);
        }
    }

    // The overlay as a hit shows it: from its start colour toward its end.
    Ref<GUITweenColor> Flash(std::string_view name) {
        const Ref<SceneTransform> overlay = mPanel ? mPanel->Transform()->Find(name) : nullptr;
        const Ref<GUITweenColor> tween = overlay ? overlay->Object()->GetComponent<GUITweenColor>() : nullptr;
        if (!tween) return nullptr;
        overlay->Object()->SetActive(true);
        tween->Stop(true);
        tween->DoColor();
        return tween;
    }

    Color Middle() { return Shoot()->GetPixel(200, 150); }

    Ref<SceneObject> mPanel;
};

TEST_F(HurtFlashPicture, AHitTintsThePictureForAMomentAndLowHealthReddensItMore) {
    ASSERT_TRUE(mPanel);
    EXPECT_THAT(Middle(), IsColor(kWorld)) << "no overlay";

    ASSERT_TRUE(Flash("Blood"));
    const Color hit = Middle();
    EXPECT_GT(hit.r - hit.g, 0.03f) << "the hit shows";
    // The world stays what it was under the tint: a bite at full health is not a red screen.
    EXPECT_GT(hit.g, kWorld.g - 0.08f) << "the hit";
    StepSeconds(0.35);
    EXPECT_THAT(Middle(), IsColor(kWorld)) << "soon gone";
    mPanel->Transform()->Find("Blood")->Object()->SetActive(false);

    ASSERT_TRUE(Flash("BloodDead"));
    const Color low = Middle();
    EXPECT_GT(low.r - low.g, (hit.r - hit.g) * 1.5f) << "low health stands out from a hit";
}

}  // namespace
}  // namespace kage
