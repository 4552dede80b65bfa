/*
 * Sizes and places rectangles from what their content asks for. ArrangeNow sorts the enabled
 * controllers by depth and runs their Arrange for x, then for y: a fitter turns its own object's
 * wish into a size, while a group turns its children's wishes into slots and writes them to the
 * children. LayoutSize::Of and a line's Measure call each other down the tree, so wishes are
 * computed afresh at each level. Between runs a group keeps only the plan it last applied.
 */
#include "engine/canvas/layout.h"

#include <ranges>

#include "engine/canvas/graphic.h"

namespace kage {
namespace {

using detail::IfEnabled;

List<Ref<LayoutController>> gControllers;

int Depth(Ref<SceneTransform> transform) {
    int depth = 0;
    for (; transform; transform = transform->Parent()) ++depth;
    return depth;
}

// Rounds up: 7 cells in lines of 3 make 6 / 3 + 1 = 3 lines. Zero has its own case because -1 / 3
// truncates to 0 and would give 1.
int DivideUp(int count, int divisor) { return count == 0 ? 0 : (count - 1) / divisor + 1; }

}  // namespace

LayoutSize LayoutSize::Of(Ref<RectTransform> rectangle, int axis) {
    if (axis != 0 && axis != 1) ThrowBadIndex(axis, 2);
    const detail::CanvasParts& parts = rectangle->Parts();
    LayoutSize size;
    if (const LayoutGroup* group = IfEnabled(parts.layoutGroup)) {
        size = group->Measure(axis);
    } else if (Graphic* graphic = IfEnabled(parts.graphic)) {
        size.preferred = graphic->PreferredSize(axis);
    }
    if (const LayoutElement* element = IfEnabled(parts.layoutElement)) {
        if (element->minSize[axis] >= 0) size.min = element->minSize[axis];
        if (element->preferredSize[axis] >= 0) size.preferred = element->preferredSize[axis];
        if (element->flexibleSize[axis] >= 0) size.flexible = element->flexibleSize[axis];
    }
    // A minimum of 50 over a preferred 30 gives 50 for both. LineLayout::Plan needs this order to
    // grow children from one to the other.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void LayoutController::ArrangeNow(Ref<SceneTransform> root) {
    struct Job {
        int depth;
        bool isGroup;
        Ref<LayoutController> controller;
    };
    std::vector<Job> jobs;
    for (const Ref<LayoutController> controller : gControllers) {
        if (!controller || (root && !controller->Transform()->IsChildOf(root))) continue;
        jobs.push_back({Depth(controller->Transform()), static_cast<bool>(controller.As<LayoutGroup>()), controller});
    }
    // An object has its size before it places its children.
    std::ranges::sort(jobs, {}, [](const Job& job) { return std::pair(job.depth, job.isGroup); });

    // Widths are done before heights because a height can follow from a width: a flexible grid can
    // find its columns from the width, and its rows from those.
    for (const int axis : {0, 1}) {
        // A group may leave its children the size that their own fitters give them, so those go first.
        for (const Job& job : jobs | std::views::reverse) {
            if (!job.isGroup) job.controller->Arrange(axis);
        }
        // Fitters run again here, from the outside in, as a group above may have just changed
        // them. At equal depth the fitter goes first, so a group on the same object plans with the
        // fitted size.
        for (const Job& job : jobs) job.controller->Arrange(axis);
    }
}

void LayoutController::OnEnabled() { gControllers.Add(this); }
void LayoutController::OnDisabled() { gControllers.Remove(this); }

void ContentFitter::Arrange(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const Ref<RectTransform> rectangle = Rectangle();
    const LayoutSize wish = LayoutSize::Of(rectangle, axis);
    Vector2 size = rectangle->Size();
    size[axis] = mode == FitMode::Min ? wish.min : wish.preferred;
    if (size != rectangle->Size()) rectangle->SetSize(size);
}

void LayoutGroup::OnEnabled() {
    LayoutController::OnEnabled();
    // With nothing remembered, the first Arrange after enabling writes to the children even if its
    // plan equals the earlier one.
    mApplied = {};
}

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
    const SceneTransform& own = *Transform();
    std::vector<Ref<RectTransform>> members;
    members.reserve(own.ChildCount());
    for (int index = 0; index < own.ChildCount(); ++index) {
        const Ref<RectTransform> child = RectTransform::Of(own.GetChild(index));
        if (!child || !child->Object()->ActiveSelf()) continue;
        const LayoutElement* element = IfEnabled(child->Parts().layoutElement);
        if (!element || !element->ignoreLayout) members.push_back(child);
    }
    return members;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(int axis) const { return Rectangle()->Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::AlignedStart(int axis, float size) const {
    return (axis == 0 ? padding.left : padding.top) + (Room(axis) - size) * LeadingShare(childAlignment)[axis];
}

void LayoutGroup::Arrange(int axis) {
    std::vector<Slot> plan = Plan(axis);
    if (plan == mApplied[axis]) return;
    for (const auto& [child, start, length] : plan) {
        Vector2 size = child->Size(), position = child->AnchoredPosition();
        size[axis] = length;
        // Slots count down from the top while y grows upwards. A start of 10, a length of 40 and a
        // pivot of 0.5 give x = 10 + 20 = 30, but y = -10 - 20 = -30.
        position[axis] = axis == 0 ? start + length * child->Pivot().x : -start - length * (1 - child->Pivot().y);
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(size);
        child->SetAnchoredPosition(position);
    }
    mApplied[axis] = std::move(plan);
}

LayoutSize LineLayout::WishOf(Ref<RectTransform> child, int axis) const {
    const float present = child->Size()[axis];
    LayoutSize wish =
        (axis == 0 ? controlWidth : controlHeight) ? LayoutSize::Of(child, axis) : LayoutSize{present, present, 0};
    if (axis == 0 ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

LayoutSize LineLayout::Measure(int axis) const {
    const std::vector<Ref<RectTransform>> members = Members();
    const auto join = [&](float& total, float part) { total = axis == mAxis ? total + part : std::max(total, part); };
    LayoutSize total;
    for (const Ref<RectTransform> child : members) {
        const LayoutSize wish = WishOf(child, axis);
        join(total.min, wish.min);
        join(total.preferred, wish.preferred);
        join(total.flexible, wish.flexible);
    }
    // size() is unsigned, so without the test an empty group would wrap to a huge gap. Flexible is
    // a weight, not a length, and gets no gaps.
    const float gaps = PaddingAlong(axis) + (axis == mAxis && !members.empty() ? spacing * (members.size() - 1) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

std::vector<LayoutGroup::Slot> LineLayout::Plan(int axis) const {
    const bool controls = axis == 0 ? controlWidth : controlHeight;
    std::vector<Slot> plan;
    const auto add = [&](Ref<RectTransform> child, float start, float room) {
        const float size = controls ? room : child->Size()[axis];
        plan.push_back({child, start + (room - size) * LeadingShare(childAlignment)[axis], size});
    };

    if (axis != mAxis) {
        for (const Ref<RectTransform> child : Members()) {
            const LayoutSize wish = WishOf(child, axis);
            // In a room of 100 a child that prefers 140 gets 100, but with a minimum of 120 it
            // gets 120 and overflows.
            const float room =
                std::max(wish.min, wish.flexible > 0 ? Room(axis) : std::min(Room(axis), wish.preferred));
            add(child, AlignedStart(axis, room), room);
        }
        return plan;
    }

    // Every child gets its minimum; then all grow together to what they prefer; then the flexible share the rest.
    const LayoutSize total = Measure(axis);
    const float length = Rectangle()->Size()[axis];
    // The totals include the padding, and so does length. Between totals of 100 and 200, a length
    // of 150 gives 0.5, and a child between 40 and 80 gets 60.
    const float growth = total.preferred > total.min ? Math::InverseLerp(total.min, total.preferred, length) : 0;
    // With a length of 300, 200 preferred and a flexible total of 2, each unit of flexible is
    // worth 50.
    const float share = total.flexible > 0 ? std::max(length - total.preferred, 0.0f) / total.flexible : 0;
    const float used = total.flexible > 0 ? length : std::min(length, total.preferred);
    float start = AlignedStart(axis, used - PaddingAlong(axis));
    for (const Ref<RectTransform> child : Members()) {
        const LayoutSize wish = WishOf(child, axis);
        const float room = Math::Lerp(wish.min, wish.preferred, growth) + wish.flexible * share;
        add(child, start, room);
        start += room + spacing;
    }
    return plan;
}

std::array<int, 2> GridLayout::Shape(int cellCount) const {
    // The axis along which the count is given, or found from the room.
    const int given = constraint == GridConstraint::Flexible ? columnsFirst : constraint == GridConstraint::FixedRows;
    int count = std::max(constraintCount, 1);
    if (constraint == GridConstraint::Flexible) {
        // n cells have n - 1 gaps, so one gap is added to the room before dividing: 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a
        // cell that just fits.
        const float fitting = (Room(given) + spacing[given] + 0.001f) / (cellSize[given] + spacing[given]);
        // The cap by the cell count comes before the conversion, since a float too large for an
        // int cannot be converted.
        count = fitting >= 1 ? static_cast<int>(std::min<float>(fitting, std::max(cellCount, 1))) : 1;
    }
    std::array<int, 2> shape;
    shape[given] = count;
    shape[1 - given] = DivideUp(cellCount, count);
    return shape;
}

float GridLayout::Span(int axis, int cellCount) const {
    return cellCount == 0 ? 0 : cellCount * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

LayoutSize GridLayout::Measure(int axis) const {
    const float size = PaddingAlong(axis) + Span(axis, Shape(static_cast<int>(Members().size()))[axis]);
    return {size, size, 0};
}

std::vector<LayoutGroup::Slot> GridLayout::Plan(int axis) const {
    const std::vector<Ref<RectTransform>> members = Members();
    const int count = static_cast<int>(members.size());
    if (count == 0) return {};

    const int filled = columnsFirst;
    // No more than the cells there are, so that two cells in a grid three wide are aligned as two.
    // The count is at least 1 here, which keeps this divisor from being zero.
    const int inLine = std::min(Shape(count)[filled], count);
    const float start = AlignedStart(axis, Span(axis, axis == filled ? inLine : DivideUp(count, inLine)));
    std::vector<Slot> plan;
    for (int index = 0; index < count; ++index) {
        const int cell = axis == filled ? index % inLine : index / inLine;
        plan.push_back({members[index], start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]});
    }
    return plan;
}

}  // namespace kage
