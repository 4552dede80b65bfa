/*
 * Checks the layout of a buff tip as plain arithmetic: each case gives three text sizes and a
 * place, and shared expectations derive the background, the name strip and the positions from
 * them.
 */
#include "ui/widgets/buff_tip.h"

#include <gtest/gtest.h>

namespace kage {
namespace {

struct TipCase {
    const char* what;
    BuffTipTexts texts;
    BuffTipPlace place;
    // The width before the background adds its 40: the largest of the name's width plus 60, the
    // description's width cut at 250, and the time text's width. In the first case 80 + 60 = 140
    // beats 100 and 90.
    float width;
    Vector2 position;
};

TEST(BuffTip, TheWidestTextSizesTheTipAndADescriptionWrapsAt250) {
    constexpr BuffTipPlace beside{{20, 50}};
    constexpr BuffTipPlace leftOf{{0, 60}, true};
    const TipCase cases[] = {
        {"the name and its margin", {{80, 20}, {100, 16}, {90, 18}}, beside, 140, {20, 50}},
        {"a long description, cut", {{40, 20}, {400, 48}, {90, 18}}, beside, 250, {20, 50}},
        {"a long time text", {{40, 20}, {120, 16}, {300, 18}}, leftOf, 300, {-300, 60}},
        {"left of the slot by its width", {{40, 20}, {400, 48}, {90, 18}}, leftOf, 250, {-250, 60}},
    };
    for (const TipCase& c : cases) {
        const BuffTipLayout layout = LayOutBuffTip(c.texts, c.place);
        EXPECT_FLOAT_EQ(layout.backgroundSize.x, c.width + 40) << c.what;
        EXPECT_FLOAT_EQ(layout.backgroundSize.y, c.texts.description.y + c.texts.time.y + c.texts.name.y + 36)
            << c.what;
        EXPECT_FLOAT_EQ(layout.nameStripSize.x, c.texts.name.x + 60) << c.what;
        EXPECT_FLOAT_EQ(layout.nameStripSize.y, 37) << c.what;
        // The time text stands below the description, one line lower for each line it wraps to.
        EXPECT_FLOAT_EQ(layout.timePosition.x, 12.5f) << c.what;
        // A description 48 high is 32 above the single line of 16, so its time text stands at
        // -64.7.
        EXPECT_FLOAT_EQ(layout.timePosition.y, -32.7f - (c.texts.description.y - 16)) << c.what;
        EXPECT_FLOAT_EQ(layout.position.x, c.position.x) << c.what;
        EXPECT_FLOAT_EQ(layout.position.y, c.position.y) << c.what;
    }
}

}  // namespace
}  // namespace kage
