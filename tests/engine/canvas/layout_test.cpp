/*
 * Builds small canvas trees, runs frames with Step and compares the resulting rectangles with
 * figures worked out by hand. The canvas is 400 by 300 with y pointing up, and Area turns an
 * element's world corners into a box that can be compared exactly. Anchors and offsets are checked
 * straight after they are set, while the tests of rows, columns, grids and fitters run a Step
 * before they measure.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/text_label.h"
#include "engine/render/camera.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

using LayoutTest = CanvasTest;

// On the screen, to a hundredth of a pixel.
std::array<float, 4> Area(Ref<Component> element) {
    const auto corners = RectTransform::Of(element->Transform())->WorldCorners();
    // Corners 0 and 2 lie opposite each other, lower left and upper right, so they serve as the
    // least and greatest points.
    const Rect area = Rect::MinMax(corners[0].XY(), corners[2].XY());
    std::array values{area.x, area.y, area.width, area.height};
    for (float& value : values) value = std::round(value * 100) / 100;
    return values;
}
using Box = std::array<float, 4>;

TEST_F(LayoutTest, RectanglesFollowTheirAnchors) {
    const auto parent = Add<RectTransform>({100, 100, 200, 100});
    const auto child = Add<RectTransform>({}, parent);
    // Hangs the child from the parent's top edge and stretches it with the width. The parent spans
    // x 100 to 300 and y 100 to 200, so the child runs from 110 to 290 and from 170 to 200.
    child->SetAnchors({0, 1}, {1, 1});
    child->SetOffsets({10, -30}, {-10, 0});
    EXPECT_EQ(Area(child), (Box{110, 170, 180, 30}));

    // The parent is resized about its centre (200, 150), so its left edge moves to 150 and its top
    // to 250; the child keeps its offsets from those edges.
    parent->SetSizeDelta({100, 200});
    EXPECT_EQ(Area(child), (Box{160, 220, 80, 30}));
    // The parent's centre is 100 below the top edge that the child is anchored to.
    child->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{0, -100}));

    // With false, the anchored position and size delta carry over: the centre lies at 300 - 100 =
    // 200, the width is 400 - 20.
    child->SetParent(mCanvas->Transform(), false);
    EXPECT_EQ(Area(child), (Box{10, 185, 380, 30}));
    child->SetParent(parent, true);
    EXPECT_EQ(child->Position(), (Vector3{200, 200, 0}));
}

TEST_F(LayoutTest, APanelKeepsItsOwnPlacementThoughItWasARootCanvasFirst) {
    const auto panel = Spawn<RectTransform>();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsets({20, 0}, {0, 0});
    panel->Object()->AddComponent<Canvas>();
    Step();
    panel->SetParent(mCanvas->Transform(), false);
    Step();
    EXPECT_EQ(Area(panel), (Box{20, 0, 380, 300}));
}

TEST_F(LayoutTest, AScaledCanvasFillsTheViewOfItsCamera) {
    const auto scaler = mCanvas->Object()->AddComponent<CanvasScaler>();
    // The width decides: 400 pixels show 800 units, so 300 pixels show 600, and the 100 has no
    // say.
    scaler->referenceResolution = {800, 100};
    const auto camera = Spawn<Camera>();
    camera->Transform()->SetPosition({5, 6, 7});
    camera->Transform()->SetEulerAngles({20, 30, 0});
    mCanvas->SetMode(CanvasMode::Camera);
    mCanvas->SetWorldCamera(camera);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        Step();
        EXPECT_EQ(mCanvas->Rectangle()->Size(), (Vector2{800, 600}));
        Vector2 local;
        // The pixel is 100 right of and 150 below the middle of the screen, doubled by the scale.
        ASSERT_TRUE(mCanvas->Rectangle()->ScreenToLocal({300, 0}, camera, local));
        EXPECT_LT(Vector2::Distance(local, {200, -300}), 0.1f);
    }
}

TEST_F(LayoutTest, ARowSharesItsRoomAndLeavesMovedChildrenAloneUntilSomethingChanges) {
    const auto row = Add<RowLayout>({0, 0, 400, 100});
    row->padding = {10, 10, 0, 20};
    row->spacing = 20;
    row->controlWidth = row->controlHeight = row->expandHeight = true;
    const auto fixed = Add<LayoutElement>({}, row), flexible = Add<LayoutElement>({}, row);
    // The fixed child ends at 10 + 100; after the spacing of 20 the flexible one takes what is
    // left, 390 - 130 = 260.
    fixed->preferredSize.x = 100;
    flexible->flexibleSize.x = 1;
    Step();
    EXPECT_EQ(Area(fixed), (Box{10, 20, 100, 80}));
    EXPECT_EQ(Area(flexible), (Box{130, 20, 260, 80}));

    // A bare move asks for no new layout, so the offset survives the Step; hiding the sibling
    // does, and wipes it out.
    flexible->Transform()->Translate({5, 0, 0});
    Step();
    EXPECT_EQ(Area(flexible)[0], 135);
    fixed->Object()->SetActive(false);
    Step();
    EXPECT_EQ(Area(flexible), (Box{10, 20, 380, 80}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithWrappedTextInOneFrame) {
    const auto column = Add<ColumnLayout>({0, 0, 60, 10});
    column->controlWidth = column->controlHeight = true;
    column->Object()->AddComponent<ContentFitter>()->verticalFit = FitMode::Preferred;
    // The width of 500 must give way to the column's 60 before the height is measured, or the text
    // would not wrap.
    const auto label = Add<TextLabel>({0, 0, 500, 1}, column);
    const float line = label->PreferredHeight();
    label->SetText("three short lines");
    Step();
    EXPECT_NEAR(column->Rectangle()->Size().y, 3 * line, 3);
    label->SetText("one");
    Step();
    EXPECT_EQ(column->Rectangle()->Size().y, line);
}

TEST_F(LayoutTest, AGridFillsRowsOrColumns) {
    // Three columns fit exactly: 3 * 50 + 2 * 10 = 170. The fifth cell is second in the second
    // row, at y 300 - 40 - 10 - 40 = 210.
    const auto grid = Add<GridLayout>({0, 0, 170, 300});
    grid->cellSize = {50, 40};
    grid->spacing = {10, 10};
    Ref<RectTransform> last;
    for (int cell = 0; cell < 5; ++cell) last = Add<RectTransform>({}, grid);
    Step();
    EXPECT_EQ(Area(last), (Box{60, 210, 50, 40}));
    EXPECT_EQ(LayoutSize::Of(grid->Rectangle(), 1).preferred, 90);

    // Filled downwards in two rows, the fifth cell opens the third column at the top.
    grid->columnsFirst = true;
    grid->constraint = GridConstraint::FixedRows;
    Step();
    EXPECT_EQ(Area(last), (Box{120, 260, 50, 40}));
}

}  // namespace
}  // namespace kage
