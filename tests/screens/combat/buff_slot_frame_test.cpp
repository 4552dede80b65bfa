// The sample's own-buff bar on the combat screen: each slot frames its icon, so that an icon alone over the scene
// reads as a slot of the screen's, and the frames of neighbouring slots stand apart.
#include <optional>

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "sample_combat_screen.h"

namespace kage {
namespace {

constexpr int kSlots = 12;

class BuffSlotFrame : public SampleCombatScreenTest {};

// A child's rectangle in its slot's parent, the bar.
Rect InBar(const Ref<SceneTransform>& slot, std::string_view child) {
    const Ref<RectTransform> part = RectTransform::Of(slot->Find(child));
    Rect rect = part->LocalRect();
    const Vector2 at = RectTransform::Of(slot)->AnchoredPosition() + part->AnchoredPosition();
    rect.x += at.x;
    rect.y += at.y;
    return rect;
}

TEST_F(BuffSlotFrame, EachBuffsIconStandsInAFrameApartFromItsNeighbours) {
    const Ref<SceneObject> panel = Panel();
    ASSERT_TRUE(panel);
    std::optional<Rect> before;
    for (int index = 0; index < kSlots; ++index) {
        const Ref<SceneTransform> slot = panel->Transform()->Find("RB/RB/Buff/BuffItem" + std::to_string(index));
        ASSERT_TRUE(slot) << index;
        const Ref<SceneTransform> frame = slot->Find("Frame");
        ASSERT_TRUE(frame && frame->Object()->GetComponent<Image>()) << index << ": no frame";
        EXPECT_LT(frame->SiblingIndex(), slot->Find("_Icon")->SiblingIndex()) << index << ": the frame covers the icon";
        EXPECT_FALSE(frame->Object()->GetComponent<Image>()->hitTarget) << index << ": the frame takes the icon's taps";
        const Rect outer = InBar(slot, "Frame"), icon = InBar(slot, "_Icon");
        EXPECT_TRUE(outer.x < icon.x && outer.y < icon.y && outer.XMax() > icon.XMax() && outer.YMax() > icon.YMax())
            << index << ": the frame does not ring the icon";
        if (before) {
            EXPECT_FALSE(outer.Overlaps(*before)) << index << ": its frame meets the slot beside it";
        }
        before = Rect{outer.x - 1, outer.y, outer.width + 2, outer.height};
    }
}

}  // namespace
}  // namespace kage
