#include "pack/film_writer.h"

#include <gtest/gtest.h>

namespace kage::pack {
namespace {

// A dawn sky, a gradient from the top, with a hard-edged sun, a thin line and a one-pixel star: what an intro film
// draws. The picture drawn by blocks must equal the one drawn pixel by pixel, for far fewer questions.
TEST(FilmFrames, AreDrawnFromAGridExceptAtTheirEdges) {
    const FilmShape shape{.width = 320, .height = 180, .framesPerSecond = 1, .frameCount = 1};
    int asked = 0;
    const FilmPixel pixel = [&](int x, int y, int) {
        ++asked;
        const float dx = x - 200.f, dy = y - 60.f;
        if (dx * dx + dy * dy < 40 * 40) return Color{1, 0.6f, 0.2f};
        if (y == 120 && x >= 16 && x <= 40) return Color{0, 0, 0};
        if (x == 16 && y == 16) return Color{1, 1, 1};
        return Color{0.1f, 0.2f, 0.2f + 0.6f * y / 179};
    };
    const std::vector<Color> drawn = DrawFilmFrame(shape, 0, pixel);
    ASSERT_EQ(drawn.size(), 320u * 180u);
    EXPECT_LT(asked, 320 * 180 / 4);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const Color want = pixel(x, y, 0), got = drawn[static_cast<size_t>(shape.height - 1 - y) * shape.width + x];
            ASSERT_NEAR(got.r, want.r, 1.0 / 255) << x << "," << y;
            ASSERT_NEAR(got.g, want.g, 1.0 / 255) << x << "," << y;
            ASSERT_NEAR(got.b, want.b, 1.0 / 255) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace kage::pack
