// The red that the sample's combat screen lays over the world, drawn for real: a hit at any health only tints the
// picture and is soon gone, low health reddens the screen's edges and leaves its middle clear, and neither covers a
// panel.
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
constexpr Color kStatus{0.1f, 0.3f, 0.2f};
// Where panels start to sort, a thousand apart: the player's status is shown before the combat screen, which ranks
// above it.
constexpr int kLowestPanelOrder = 4000, kCombatScreenOrder = 5000;

float Redness(Color color) { return color.r - color.g; }

class HurtFlashPicture : public WithCanvas<RenderTest> {
protected:
    HurtFlashPicture() : WithCanvas(400, 300) {
        Add({0, 0, 400, 300})->SetColor(kWorld);
        mPanel = PlaceSampleCombatScreen(mCanvas);
        if (!mPanel) return;
        const Ref<Canvas> own = mPanel->AddComponent<Canvas>();
        own->overrideSorting = true;
        own->SetSortingOrder(kCombatScreenOrder);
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

    Ref<SceneObject> mPanel;
};

TEST_F(HurtFlashPicture, AHitTintsThePictureForAMomentAndLowHealthReddensItsEdgesForLonger) {
    ASSERT_TRUE(mPanel);
    const auto middle = [&] { return Shoot()->GetPixel(200, 150); };
    const auto edge = [&] { return Shoot()->GetPixel(4, 150); };
    EXPECT_THAT(middle(), IsColor(kWorld)) << "no overlay";

    ASSERT_TRUE(Flash("Blood"));
    const Color hit = middle();
    EXPECT_GT(Redness(hit), 0.03f) << "the hit shows";
    // The world stays what it was under the tint: a bite at full health is not a red screen.
    EXPECT_GT(hit.g, kWorld.g - 0.08f) << "the hit";
    StepSeconds(0.35);
    EXPECT_THAT(middle(), IsColor(kWorld)) << "soon gone";
    mPanel->Transform()->Find("Blood")->Object()->SetActive(false);

    ASSERT_TRUE(Flash("BloodDead"));
    EXPECT_THAT(middle(), IsColor(kWorld)) << "the player, in the middle, stays clear";
    EXPECT_GT(Redness(edge()), Redness(hit) * 3) << "low health stands out from a hit";
    EXPECT_GT(Redness(Shoot()->GetPixel(4, 4)), Redness(edge()) * 0.9f) << "a corner";
    StepSeconds(0.5);
    EXPECT_GT(Redness(edge()), Redness(hit) * 2) << "it holds for a moment";
    StepSeconds(1.2);
    EXPECT_THAT(edge(), IsColor(kWorld)) << "and is gone once the blows stop";
}

// The player's status in the corner, where the red is deepest, is a panel of its own, and so are the fight buttons.
TEST_F(HurtFlashPicture, TheRedLiesUnderEveryPanel) {
    ASSERT_TRUE(mPanel);
    const Ref<Image> status = Add({0, 240, 120, 300});
    status->SetColor(kStatus);
    const Ref<Canvas> statusPanel = status->Object()->AddComponent<Canvas>();
    statusPanel->overrideSorting = true;
    statusPanel->SetSortingOrder(kLowestPanelOrder);
    // A button of the combat screen's own, at its lower right.
    const Ref<SceneObject> button = SceneObject::Create("Button", mPanel->Transform());
    const Ref<RectTransform> place = button->AddComponent<RectTransform>();
    place->SetAnchors({1, 0}, {1, 0});
    place->SetOffsets({-60, 0}, {0, 60});
    button->AddComponent<Image>()->SetColor(kStatus);

    for (const char* overlay : {"Blood", "BloodDead"}) {
        ASSERT_TRUE(Flash(overlay)) << overlay;
        const auto picture = Shoot();
        EXPECT_GT(Redness(picture->GetPixel(200, 2)), 0.03f) << overlay << ": the world beside the status";
        EXPECT_THAT(picture->GetPixel(2, 298), IsColor(kStatus)) << overlay << ": the status";
        EXPECT_THAT(picture->GetPixel(398, 2), IsColor(kStatus)) << overlay << ": the button";
        mPanel->Transform()->Find(overlay)->Object()->SetActive(false);
    }
}

}  // namespace
}  // namespace kage
