// A bag of 1,000 icons from one atlas, every fifth with a count on it: few draw calls, and no work while it is still.
#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "support/measure.h"

using namespace kage;

namespace {

constexpr int kIcons = 1000;
constexpr int kColumns = 40;
constexpr float kCellSize = 28;
constexpr double kFrameSeconds = 1.0 / 30;

// Returns the last icon.
Ref<Image> FillBag(Ref<Canvas> canvas) {
    // Every sprite is cut from this one texture, so the icons need no texture change between them.
    const auto atlas = MakeShared<Texture>(256, 256);
    Ref<Image> icon;
    for (int index = 0; index < kIcons; ++index) {
        icon = SceneObject::Create("Icon", canvas->Transform())->AddComponent<Image>();
        // The atlas holds 8 by 8 cells of 32 pixels, so the sprites repeat every 64 icons: index
        // 70 gives {192, 0}, the same cell as index 6.
        icon->SetSprite(Sprite::Create(atlas, {index % 8 * 32.0f, index / 8 % 8 * 32.0f, 32, 32}));
        // With both anchors on one corner, the offsets below are plain distances from it. Index 85
        // lands at {140, 56}.
        icon->Rectangle()->SetAnchors({0, 0}, {0, 0});
        const Vector2 corner{index % kColumns * kCellSize, index / kColumns * kCellSize};
        icon->Rectangle()->SetOffsets(corner, corner + Vector2{kCellSize - 2, kCellSize - 2});
        if (index % 5 != 0) continue;

        const auto count = SceneObject::Create("Count", icon->Transform())->AddComponent<TextLabel>();
        count->Rectangle()->SetSizeDelta(icon->Rectangle()->Size());
        count->SetAlignment(Alignment::BottomRight);
        // Runs from 0 to 99, so a label has one or two digits.
        count->SetText(fmt::format("{}", index / 10));
    }
    return icon;
}

}  // namespace

int main() {
    Engine engine(Engine::ClockKind::Manual);
    const Ref<Image> icon = FillBag(SceneObject::Create("Canvas")->AddComponent<Canvas>());
    // The statistics read below come from this first frame, which has to build the whole bag.
    engine.Step(kFrameSeconds);
    const int drawCalls = Graphics::Statistics().drawCalls;
    ReportAtMost("canvas_batches", drawCalls, 8);
    // Two triangles for each icon and at least one two-triangle glyph for each of the 200 counts,
    // 2,400 in all, which shows that the few draws did not come from missing content.
    ReportAtLeast("canvas_batches.triangles", Graphics::Statistics().triangles, 2 * (kIcons + kIcons / 5));

    // The counters are compared by difference, which leaves out the building done in the first
    // frame.
    const CanvasStatistics before = Canvas::Statistics();
    for (int frame = 0; frame < 10; ++frame) engine.Step(kFrameSeconds);
    const CanvasStatistics after = Canvas::Statistics();
    ReportAtMost("canvas_batches.rebuilds",
                 after.graphicsBuilt - before.graphicsBuilt + after.layersBatched - before.layersBatched, 0);
    ReportAtMost("canvas_batches.allocations", AllocationsIn(&Canvas::UpdateAll), 0);

    const double still = SecondsPerCall(&Canvas::UpdateAll);
    const double moving = SecondsPerCall([&] {
        // Turning the icon on each call gives every timed update a change to handle. It is icon
        // 999, which carries no count.
        icon->Transform()->Rotate({0, 0, 1});
        Canvas::UpdateAll();
    });
    fmt::print(stderr, "canvas_batches: an update takes {:.0f} us unchanged, {:.0f} us with an icon turning\n",
               still * 1e6, moving * 1e6);
    return BenchmarkStatus();
}
