// The area of a block of the main screen that pointers stand clear of: what it draws and a player sees, cut by its
// masks, in the pointers' root's space.
#include "screens/main/screen_blocks.h"

#include <gmock/gmock.h>

#include "engine/canvas/mask.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

class ScreenBlocksTest : public CanvasTest {
protected:
    Ref<Image> Picture(Rect area, Ref<Component> parent, Color color = Color::White()) {
        const Ref<Image> image = Add(area, parent);
        image->SetColor(color);
        return image;
    }

    // The whole screen, about its centre.
    Ref<RectTransform> mRoot = Add<RectTransform>({0, 0, 400, 300});
    Ref<RectTransform> mHolder = Add<RectTransform>({0, 0, 400, 300});
    Ref<RectTransform> mBlock = Add<RectTransform>({10, 100, 100, 100}, mHolder);
};

TEST_F(ScreenBlocksTest, ABlockIsWhatItShowsCutByItsMasks) {
    // Nothing drawn yet: its own rectangle is no picture.
    EXPECT_FALSE(DrawnBounds(mBlock, *mRoot, nullptr));

    Picture({0, 0, 50, 20}, mBlock);
    // A hit area, a hidden picture and a faded group, none of which a player sees.
    Picture({0, 0, 100, 100}, mBlock, Color::Clear());
    Picture({0, 0, 300, 300}, mBlock)->Object()->SetActive(false);
    const Ref<RectTransform> faded = Add<RectTransform>({0, 0, 100, 100}, mBlock);
    faded->Object()->AddComponent<CanvasGroup>()->SetAlpha(0);
    Picture({0, 0, 300, 300}, faded);
    // A map picture far larger than the window that shows it.
    const Ref<Image> window = Picture({60, 0, 40, 40}, mBlock);
    window->Object()->AddComponent<Mask>();
    Picture({-500, -500, 1000, 1000}, window);

    const std::optional<Rect> bounds = DrawnBounds(mBlock, *mRoot, nullptr);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, Rect::MinMax({-190, -50}, {-90, -10}));

    // A group above the block that fades it out, as a cleared screen does.
    mHolder->Object()->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(DrawnBounds(mBlock, *mRoot, nullptr));
}

}  // namespace
}  // namespace kage
