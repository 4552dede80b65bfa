// The sample's floating combat digits as their sheet draws them: each digit ringed by a dark rim wide enough to
// survive the number's size on the screen, where it is drawn at about half its pixels, so that pale digits read over
// the grey-blue ground of a night.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "support/game/sample_files_test.h"

namespace kage {
namespace {

// Pixels of the sheet around every pixel of ink that must be ink or dark: two, which are one on the screen.
constexpr int kRimWidth = 2;
// The rim's colour may be at most this bright in each channel, and at least this opaque.
constexpr float kDarkest = 0.2f;
constexpr float kOpaque = 0.95f;

class NumberDigitsRim : public SampleFilesTest {
protected:
    NumberDigitsRim()
        : SampleFilesTest({"assets/Prefab/HUD/ImageNum.prefab.lua", "assets/Textures/HUD/digits.files.lua"}) {}
};

TEST_F(NumberDigitsRim, EveryDigitIsRingedByAWideDarkRim) {
    const Ref<SceneObject> digit = mFiles.Instantiate("Prefab/HUD/ImageNum");
    ASSERT_TRUE(digit);
    const Ref<Image> image = digit->GetComponent<Image>();
    ASSERT_TRUE(image && image->Sprite() && image->Sprite()->texture);
    const Shared<Texture> sheet = image->Sprite()->texture;
    const auto ink = [&](int x, int y) {
        const Color pixel = sheet->GetPixel(x, y);
        return pixel.a > kOpaque && std::max({pixel.r, pixel.g, pixel.b}) > 0.5f;
    };
    int inked = 0, thin = 0;
    for (int y = 0; y < sheet->Height(); ++y) {
        for (int x = 0; x < sheet->Width(); ++x) {
            if (!ink(x, y)) continue;
            ++inked;
            for (int dy = -kRimWidth; dy <= kRimWidth; ++dy) {
                for (int dx = -kRimWidth; dx <= kRimWidth; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= sheet->Width() || ny >= sheet->Height() || ink(nx, ny)) continue;
                    const Color around = sheet->GetPixel(nx, ny);
                    if (around.a < kOpaque || std::max({around.r, around.g, around.b}) > kDarkest) ++thin;
                }
            }
        }
    }
    ASSERT_GT(inked, 0);
    EXPECT_EQ(thin, 0) << "pixels beside the digits' ink that are neither ink nor a dark rim";
}

}  // namespace
}  // namespace kage
