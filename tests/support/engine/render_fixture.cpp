/*
 * Steps the engine, captures what it drew and offers a colour matcher to check the pixels with.
 * The engine belongs to the base class and so exists before the window is made, and outlives it.
 */
#include "support/engine/render_fixture.h"

#include "base/files.h"

namespace kage {
namespace {

std::string Describe(Color color) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b); }

struct ColorMatcher {
    using is_gtest_matcher = void;

    bool MatchAndExplain(Color actual, std::ostream* out) const {
        // The stream is null when the framework wants only the verdict.
        if (out) *out << "which is " << Describe(actual);
        const Color error = actual - expected;
        // The worst channel decides, and alpha is not looked at: with a tolerance of 0.02, red off
        // by 0.01 passes, while blue alone off by 0.03 fails.
        return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance;
    }
    void DescribeTo(std::ostream* out) const { *out << "is near " << Describe(expected); }
    void DescribeNegationTo(std::ostream* out) const { *out << "is not near " << Describe(expected); }

    Color expected;
    float tolerance;
};

}  // namespace

RenderTest::RenderTest(int width, int height)
    : mWindow({.mode = WindowMode::Offscreen, .width = width, .height = height}) {}

Shared<Texture> RenderTest::Shoot() {
    Step();
    const Shared<Texture> picture = Graphics::CaptureScreen();
    if (const char* folder = std::getenv("KAGE_SCREENSHOTS")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Counted up before use, so a test's first picture ends in _1 and later ones do not
        // overwrite it.
        WriteFile(std::filesystem::path(folder) / fmt::format("{}_{}.png", test, ++mShots), picture->EncodePng());
    }
    return picture;
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) { return ColorMatcher{expected, tolerance}; }

}  // namespace kage
