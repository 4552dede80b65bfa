// Automatic layout: groups that place their children, and fitters that size an object after its content.
#pragma once

#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas_component.h"

namespace kage {

// What an object asks for along one axis: 0 is x, 1 is y.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    // Its share of what room is left over.
    float flexible = 0;

    // The wish of the object's graphic, overridden by that of its group, overridden by its LayoutElement.
    static LayoutSize Of(Ref<RectTransform> rectangle, int axis);
};

struct Padding {
    SAVED float left = 0;
    SAVED float right = 0;
    SAVED float top = 0;
    SAVED float bottom = 0;
};

// Overrides what its object asks for. Negative values override nothing.
class LayoutElement final : public CanvasComponent {
public:
    SAVED bool ignoreLayout = false;
    SAVED Vector2 minSize{-1, -1};
    SAVED Vector2 preferredSize{-1, -1};
    SAVED Vector2 flexibleSize{-1, -1};
};

// Controllers run at the end of every frame, outer ones first: all widths, and then all heights.
class LayoutController : public CanvasComponent {
public:
    // Runs those at and below `root` at once, for code that needs the result in this frame.
    static void ArrangeNow(Ref<SceneTransform> root);
    static void ArrangeAll() { ArrangeNow(nullptr); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    virtual void Arrange(int axis) = 0;
};

enum class FitMode { Unconstrained, Min, Preferred };

class ContentFitter final : public LayoutController {
public:
    SAVED FitMode horizontalFit = FitMode::Unconstrained;
    SAVED FitMode verticalFit = FitMode::Unconstrained;

private:
    void Arrange(int axis) override;
};

// Places its active children. It touches them only when the outcome differs from the last one, so a child that a tween
// or a finger has moved stays there until then.
class LayoutGroup : public LayoutController {
public:
    SAVED Padding padding;
    SAVED Alignment childAlignment = Alignment::TopLeft;

    NO_SCRIPT virtual LayoutSize Measure(int axis) const = 0;

protected:
    // A child's extent along an axis, from the group's left or top edge.
    struct Slot {
        Ref<RectTransform> child;
        float start = 0;
        float size = 0;

        bool operator==(const Slot&) const = default;
    };

    void OnEnabled() override;

    std::vector<Ref<RectTransform>> Members() const;
    float PaddingAlong(int axis) const;
    // The group's size without the padding.
    float Room(int axis) const;
    // Where content of that size starts, once aligned.
    float AlignedStart(int axis, float size) const;

private:
    virtual std::vector<Slot> Plan(int axis) const = 0;
    void Arrange(int axis) final;

    std::array<std::vector<Slot>, 2> mApplied;
};

// One row or one column.
class LineLayout : public LayoutGroup {
public:
    SAVED float spacing = 0;
    // Whether the group sizes its children after their wishes, or leaves them the size they have.
    SAVED bool controlWidth = false;
    SAVED bool controlHeight = false;
    // Whether every child takes a share of the spare room.
    SAVED bool expandWidth = false;
    SAVED bool expandHeight = false;

    NO_SCRIPT LayoutSize Measure(int axis) const override;

protected:
    explicit LineLayout(int axis) : mAxis(axis) {}

private:
    std::vector<Slot> Plan(int axis) const override;
    LayoutSize WishOf(Ref<RectTransform> child, int axis) const;

    int mAxis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

// Cells of one size, from the top left.
class GridLayout final : public LayoutGroup {
public:
    SAVED Vector2 cellSize{100, 100};
    SAVED Vector2 spacing;
    SAVED bool columnsFirst = false;
    SAVED GridConstraint constraint = GridConstraint::Flexible;
    SAVED int constraintCount = 2;

    NO_SCRIPT LayoutSize Measure(int axis) const override;

private:
    std::vector<Slot> Plan(int axis) const override;
    // Columns and rows.
    std::array<int, 2> Shape(int cellCount) const;
    float Span(int axis, int cellCount) const;
};

}  // namespace kage
