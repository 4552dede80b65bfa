// The sample's cool-down seconds as the combat screen's template gives them: smooth digits at the size they are drawn,
// tall enough to read over a button, rather than a small pixel font blown up, whose blocks read as noise.
#include <set>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "sample_combat_screen.h"
#include "ui/widgets/custom_image_number.h"

namespace kage {
namespace {

// Pixels of the canvas: a digit shorter than this is hard to read at a glance over a button in a fight.
constexpr float kReadableHeight = 28;
// Alpha levels within one digit. A hard-edged pixel font has three (clear, rim and ink); a smooth face's edges fade
// through many.
constexpr size_t kSmoothLevels = 16;

class CooldownDigits : public SampleCombatScreenTest {};

TEST_F(CooldownDigits, AreSmoothAndReadableAtTheSizeTheyAreDrawn) {
    const Ref<SceneObject> panel = Panel();
    ASSERT_TRUE(panel);
    const Ref<SceneTransform> digitsAt = panel->Transform()->Find("RB/CD/CDNum");
    ASSERT_TRUE(digitsAt);
    const Ref<CustomImageNumber> digits = digitsAt->Object()->GetComponent<CustomImageNumber>();
    ASSERT_TRUE(digits);
    EXPECT_EQ(digitsAt->LocalScale(), Vector3::One()) << "the digits are magnified from a smaller picture";

    ASSERT_EQ(digits->numbers.Count(), 11) << "the digits 0 to 9 and the comma";
    for (int digit = 0; digit < 10; ++digit) {
        const Shared<Sprite> sprite = digits->numbers[digit];
        ASSERT_TRUE(sprite && sprite->texture) << digit;
        EXPECT_GE(sprite->NativeSize().y * digitsAt->LocalScale().y, kReadableHeight) << digit;
        std::set<int> levels;
        const Rect rect = sprite->rect;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
                levels.insert(static_cast<int>(sprite->texture->GetPixel(x, y).a * 255 + 0.5f));
        }
        EXPECT_GE(levels.size(), kSmoothLevels) << digit << ": its edges are hard pixel steps";
    }
}

}  // namespace
}  // namespace kage
