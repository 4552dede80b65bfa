/*
 * Renders canvases to a texture and checks single pixels or counts pixels of a colour, to show
 * what masks, scrolling, sorting and fading leave visible. The fixture first covers the 400 by 300
 * canvas with a backdrop, so whatever a test adds later is drawn over it and a hidden graphic
 * shows up as backdrop. Fill adds the coloured images, Disc gives them a round shape, and Shoot
 * supplies the picture that GetPixel and Count read.
 */
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/shadow.h"
#include "engine/canvas/text_label.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// Both colours lie further than the matching tolerance from the pure colours that the tests count,
// so no pixel of them is taken for a red, green or blue one.
constexpr Color kBackdrop{0.1f, 0.1f, 0.2f};
constexpr Color kRowColor{0.2f, 0.4f, 0.5f};

class CanvasPixelsTest : public WithCanvas<RenderTest> {
protected:
    CanvasPixelsTest() : WithCanvas(400, 300) { Fill({0, 0, 400, 300}, kBackdrop); }

    Ref<Image> Fill(Rect area, Color color, Ref<Component> parent = nullptr) {
        const Ref<Image> image = Add(area, parent);
        image->SetColor(color);
        return image;
    }

    // Makes a white disc whose transparency lies in its soft edge and corners. The middle of
    // pixels 0 to 63 is 31.5; alpha is full up to a distance of 30, one half at 30.5 and zero from
    // 31 on. The borders of 31 leave a strip of 2 pixels to stretch when the sprite is sliced, so
    // the corners stay round on a wide row.
    static Shared<Sprite> Disc() {
        const auto texture = MakeShared<Texture>(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                texture->SetPixel(x, y, {1, 1, 1, Math::Clamp01(31 - std::hypot(x - 31.5f, y - 31.5f))});
            }
        }
        return Sprite::Create(texture, {0, 0, 64, 64}, {}, 100, {31, 31, 31, 31});
    }

    // Counts the pixels of the area that match within a tolerance of 0.08. The upper bounds are
    // exclusive, so an area of 20 by 90 that matches throughout gives exactly 1800. The area has
    // to lie inside the picture, as it is not clipped here.
    static int Count(const Texture& picture, Rect area, Color color) {
        const auto matcher = IsColor(color, 0.08f);
        int count = 0;
        for (int y = area.y; y < area.YMax(); ++y) {
            for (int x = area.x; x < area.XMax(); ++x) count += matcher.Matches(picture.GetPixel(x, y));
        }
        return count;
    }
};

TEST_F(CanvasPixelsTest, AMaskedListShowsItsTextOnlyInsideTheViewport) {
    const auto view = Add<ScrollView>({20, 50, 360, 200});
    view->Object()->AddComponent<Mask>();
    // Without inertia the content rests where the finger leaves it, which the exact rows below
    // depend on.
    view->horizontal = view->inertia = false;
    // The column starts with no height at the viewport's top edge; with its pivot on top, the
    // fitter makes it grow downwards.
    const auto column = Add<ColumnLayout>({0, 200, 360, 0}, view);
    column->Rectangle()->SetPivot({0.5f, 1});
    column->spacing = 4;
    column->Object()->AddComponent<ContentFitter>()->verticalFit = FitMode::Preferred;
    view->content = column->Rectangle();

    const Shared<Sprite> rounded = Disc();
    for (const char* text : {"<color=yellow>Scrolled half away</color>", "The quick <b>brown</b> <i>fox</i> jumps",
                             "<color=#00ff00>忍者の里 隐村任务</color> <size=14>Lv. 12</size>",
                             "<size=14>A longer line of small print, which has to wrap at the end of its row.</size>",
                             "<color=red>Below the fold</color>", "<color=red>Out of sight</color>"}) {
        // Rows are 52 high and 56 apart. Before scrolling, their tops are at 250, 194, 138, 82, 26
        // and -30, so the two rows with red text begin below the viewport's lower edge at 50.
        const Ref<Image> row = Fill({0, 0, 360, 52}, kRowColor, column);
        row->SetSprite(rounded);
        row->SetType(ImageType::Sliced);
        const auto label = Add<TextLabel>({20, 0, 320, 52}, row);
        label->SetFontSize(22);
        label->SetAlignment(Alignment::Left);
        label->SetText(text);
        label->Object()->AddComponent<Outline>();
    }
    const Rect inside{20, 50, 360, 200};
    EXPECT_EQ(Count(*Shoot(), inside, Color::Red()), 0);

    // The finger travels 48 but the content 28: the first move only starts the drag, and scrolling
    // counts from 120 to 148. The second row thus moves from 142 to 170, and the first now reaches
    // up to 278, cut off at 250.
    Press({200, 100}), MoveTo({200, 120}), MoveTo({200, 148});
    const Shared<Texture> picture = Shoot();
    EXPECT_THAT(picture->GetPixel(340, 249), IsColor(kRowColor));
    EXPECT_GT(Count(*picture, {20, 240, 360, 10}, {1, 1, 0}), 50);
    EXPECT_GT(Count(*picture, {20, 170, 360, 52}, Color::White()), 200);
    EXPECT_GT(Count(*picture, {20, 114, 360, 52}, Color::Green()), 100);
    EXPECT_EQ(Count(*picture, {0, 250, 400, 50}, kBackdrop), 400 * 50);
    EXPECT_EQ(Count(*picture, {0, 0, 400, 50}, kBackdrop), 400 * 50);
    // The backdrop, six rows and their outlined texts together take three calls, so rows and
    // labels have to be batched. A change that breaks batching fails here even if the picture
    // stays right.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(CanvasPixelsTest, ShapedMasksNestAndEnd) {
    const auto addMask = [&](Rect area, Ref<Component> parent) {
        const Ref<Image> shape = Fill(area, Color::Blue(), parent);
        shape->SetSprite(Disc());
        return shape->Object()->AddComponent<Mask>();
    };
    // The discs are centred on (100, 100) and (200, 100), each with a radius of about 97, since
    // the second area is relative to the first. Being nested, the inner mask lets through only
    // what lies in both.
    const Ref<Mask> outer = addMask({0, 0, 200, 200}, nullptr), inner = addMask({100, 0, 200, 200}, outer);
    // The inner shape still clips, but its own blue is not drawn.
    inner->showGraphic = false;
    Fill({-100, 0, 400, 300}, Color::Red(), inner);
    // Added outside both masks, this bar crosses the edges of the discs and must still come out
    // whole.
    Fill({140, 0, 20, 90}, Color::Green());

    const Shared<Texture> picture = Shoot();
    EXPECT_THAT(picture->GetPixel(150, 100), IsColor(Color::Red()));
    // About 80 from the outer centre but 124 from the inner one, so the outer disc's own blue
    // shows. The next two points lie in the inner disc alone and stay backdrop.
    EXPECT_THAT(picture->GetPixel(105, 180), IsColor(Color::Blue()));
    EXPECT_THAT(picture->GetPixel(190, 190), IsColor(kBackdrop));
    EXPECT_THAT(picture->GetPixel(250, 100), IsColor(kBackdrop));
    EXPECT_EQ(Count(*picture, {140, 0, 20, 90}, Color::Green()), 20 * 90);
}

// Graphics wholly outside a mask are left out of the drawing, and those after them still draw where they are.
TEST_F(CanvasPixelsTest, WhatAMaskHidesWhollyLeavesTheRestInPlace) {
    const Ref<Image> window = Fill({100, 100, 200, 100}, Color::Blue());
    window->Object()->AddComponent<Mask>();
    // Hidden and visible squares alternate, so each visible one follows one that is left out.
    // Shifted by the window's 100, they start at x 10, 120, 310 and 220, while the window spans
    // 100 to 300.
    for (const float x : {-90.0f, 20.0f, 210.0f, 120.0f}) {
        const bool inside = x > 0 && x < 200;
        Fill({x, 20, 50, 50}, inside ? Color::Green() : Color::Red(), window);
    }

    const Shared<Texture> picture = Shoot();
    EXPECT_EQ(Count(*picture, {0, 0, 400, 300}, Color::Red()), 0);
    EXPECT_EQ(Count(*picture, {120, 120, 50, 50}, Color::Green()), 50 * 50);
    EXPECT_EQ(Count(*picture, {220, 120, 50, 50}, Color::Green()), 50 * 50);
    EXPECT_EQ(Count(*picture, {0, 0, 400, 300}, Color::Green()), 2 * 50 * 50);
}

TEST_F(CanvasPixelsTest, SortingAndFadingHoldThroughACamera) {
    const auto camera = Spawn<Camera>();
    camera->Transform()->SetEulerAngles({10, 20, 0});
    mCanvas->SetMode(CanvasMode::Camera);
    mCanvas->SetWorldCamera(camera);
    const auto group = Add<CanvasGroup>({0, 0, 400, 300});
    // The red panel has a canvas of its own inside the group, yet without overrideSorting it keeps
    // its place in the tree and the later blue image covers it.
    const auto panel = Fill({0, 0, 100, 100}, Color::Red(), group)->Object()->AddComponent<Canvas>();
    Fill({0, 0, 100, 100}, Color::Blue());
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor(Color::Blue()));

    panel->overrideSorting = true;
    panel->SetSortingOrder(4000);
    // Raised above the blue, the panel still fades with the group it sits in: half red over blue
    // gives (0.5, 0, 0.5).
    group->SetAlpha(0.5f);
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor({0.5f, 0, 0.5f}));
    panel->Rectangle()->SetAnchoredPosition({9999, 9999});
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor(Color::Blue()));
    // With no layer left to see, the camera draws not even the backdrop.
    camera->cullingMask = 0;
    EXPECT_THAT(Shoot()->GetPixel(50, 50), IsColor(camera->backgroundColor));
}

}  // namespace
}  // namespace kage
