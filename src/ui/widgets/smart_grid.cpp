/*
 * Shows a long run of equal items by moving a block of cells along with the scroll. A cell's
 * position is the only record of its item: SlotCentre turns an index into a place and getRealIndex
 * turns it back. Attach subscribes to the scroll view, InitValue then reads the children and the
 * axis, and after that each scroll event calls WrapContent, where Wrapped picks the cells that
 * jump. SmartGrid lengthens its content as cells jump forward, while SmartGridEx sizes it from the
 * item count.
 */
#include "ui/widgets/smart_grid.h"

#include "base/numbers.h"
#include "engine/canvas/scroll_view.h"

namespace kage {

Rect ViewIn(const SceneTransform& grid, const SceneTransform& scrollView, Vector2 size) {
    const auto corner = [&](Vector2 offset) {
        return grid.InverseTransformPoint(scrollView.TransformPoint({offset.x, offset.y, 0})).XY();
    };
    return Rect::MinMax(corner(-size / 2), corner(size / 2));
}

void RecyclingGrid::Attach(Ref<RectTransform> rectangle, Delegate<void(Vector2)> onScrolled) {
    mRTrans = rectangle;
    // SmartGridEx attaches both on creation and in RePosition; returning here keeps the handler
    // from being added twice.
    if (mScroll) return;
    mScroll = rectangle->Object()->GetComponentInParent<ScrollView>();
    if (mScroll) mScroll->onValueChanged.Add(std::move(onScrolled));
}

void RecyclingGrid::Detach() {
    if (mScroll) mScroll->onValueChanged.Clear();
}

void RecyclingGrid::InitValue() {
    ConstraintCount = PerLine();
    minIndex = std::min(minIndex, maxIndex);
    mAxis = mScroll->horizontal ? 0 : 1;
    // Only culling depends on this size: the centre of the view is the scroll view's pivot
    // whatever the size.
    SR_size = mRTrans->Size();
    mRTrans->SetPivot({0, 1});
    mRTrans->SetAnchors({0, 1}, {0, 1});
    startPos = mRTrans->LocalPosition().XY();
    mChild = mRTrans->Children();
}

void RecyclingGrid::ResetPosition() {
    if (mRTrans) mRTrans->SetLocalPosition({startPos.x, startPos.y, 0});
}

int RecyclingGrid::LinesFor(int items) const { return CeilToInt(static_cast<double>(items) / PerLine()); }

// With 3 to a line and cells of 100, index 5 in rows is column 2, row 1, centred at (250, -150);
// in columns it is at (150, -250).
Vector3 RecyclingGrid::SlotCentre(int index) const {
    int column = index % PerLine(), row = index / PerLine();
    if (!HasRows()) std::swap(column, row);
    return {(column + 0.5f) * cell_x, -(row + 0.5f) * cell_y, 0};
}

// Undoes SlotCentre: (250, -150) gives ceil(2.5) - 1 = 2 and ceil(1.5) - 1 = 1, so 1 * 3 + 2 = 5.
// A cell a little off its centre still gives the same index.
int RecyclingGrid::getRealIndex(Vector3 position) const {
    const int column = CeilToInt(position.x / cell_x) - 1;
    const int row = CeilToInt(-position.y / cell_y) - 1;
    return HasRows() ? row * PerLine() + column : column * PerLine() + row;
}

Rect RecyclingGrid::View() const { return ViewIn(*mRTrans, *mScroll->Transform(), SR_size); }

// The block is as long as all the cells laid out: 12 cells, 3 to a line and 100 high, make 400.
// With the centre at -450, a cell at -150 is 300 away, more than half the block, so it goes to
// -550; in the first column its item changes from 3 to 15.
std::optional<Vector3> RecyclingGrid::Wrapped(Vector3 position, Vector2 centre) const {
    const float block = static_cast<float>(HasRows() ? cell_y : cell_x) * LinesFor(mChild.Count());
    const float distance = position[mAxis] - centre[mAxis];
    if (std::abs(distance) <= block / 2) return std::nullopt;
    position[mAxis] -= Math::Sign(distance) * block;
    // While there is no limit, indices below 0 pass too and reach the callback.
    return InRange(getRealIndex(position)) ? std::optional(position) : std::nullopt;
}

void SmartGrid::OnFrame() {
    SetEnabled(false);
    RePosition();
}

void SmartGrid::RePosition() {
    Attach(Rectangle(), {this, &SmartGrid::OnScrolled});
    InitValue();
    for (int i = 0; i < mChild.Count(); ++i) {
        const Ref<SceneTransform> cell = mChild[i];
        if (!cell) continue;
        const bool hasItem = i >= minIndex && i < maxIndex;
        cell->SetLocalPosition(SlotCentre(i));
        cell->Object()->SetActive(hasItem);
        if (hasItem) {
            GrowContent(SlotCentre(i));
            onInitializeItem(cell->Object(), i, i);
        } else {
            // Culling would show it again.
            cullContent = false;
        }
    }
}

void SmartGrid::GrowContent(Vector3 cellPosition) {
    const float line = static_cast<float>(PerLine() * (HasRows() ? cell_x : cell_y));
    // For a cell centred at -450 and 100 high the height is 500, so the content ends at its lower
    // edge.
    mRTrans->SetSizeDelta(HasRows() ? Vector2{line, cell_y / 2 - cellPosition.y}
                                    : Vector2{cellPosition.x + cell_x, line});
}

void SmartGrid::WrapContent() {
    if (!mScroll) return;
    const Rect view = View();
    const float margin = static_cast<float>(mAxis == 0 ? cell_x : cell_y);
    for (int i = 0; i < mChild.Count(); ++i) {
        const Ref<SceneTransform> cell = mChild[i];
        if (!cell) continue;
        const Vector3 from = cell->LocalPosition();
        if (const std::optional<Vector3> to = Wrapped(from, view.Center())) {
            // GrowContent sets the size outright, so calling it for a backward jump would shorten
            // the content.
            if (to->x > from.x || to->y < from.y) GrowContent(*to);
            cell->SetLocalPosition(*to);
            onInitializeItem(cell->Object(), i, getRealIndex(*to));
        }
        // Tested again because the callback may have destroyed the cell.
        if (cullContent && cell) {
            const float at = cell->LocalPosition()[mAxis];
            cell->Object()->SetActive(at > view.Min()[mAxis] - margin && at < view.Max()[mAxis] + margin);
        }
    }
}

void SmartGrid::ForceUpdateData() {
    for (int i = 0; i < mChild.Count(); ++i) {
        if (!mChild[i]) continue;
        const int item = getRealIndex(mChild[i]->LocalPosition());
        if (InRange(item)) onInitializeItem(mChild[i]->Object(), i, item);
    }
}

void SmartGridEx::OnFrame() {
    SetEnabled(false);
    RePosition();
}

void SmartGridEx::SetLength(int length) {
    if (std::exchange(maxIndex, length) != length) ResetChildPosition();
}

void SmartGridEx::RePosition() {
    // Owners fill grids that have never been active.
    Attach(Rectangle(), {this, &SmartGridEx::OnScrolled});
    InitValue();
    ResetChildPosition();
}

void SmartGridEx::ResetChildPosition() {
    ResizeContent(maxIndex);
    // Taking the grid's own offset away keeps the block by the view when the grid is already
    // scrolled: with an offset of 300 and cells 100 high, the first cell goes to -350 instead of
    // -50.
    const Vector3 scrolled{0, Rectangle()->AnchoredPosition().y, 0};
    for (int i = 0; i < mChild.Count(); ++i) {
        const Ref<SceneTransform> cell = mChild[i];
        if (!cell) continue;
        if (!bfixed) cell->SetLocalPosition(SlotCentre(i) - scrolled);
        cell->Object()->SetActive(InRange(i));
        if (InRange(i) && UpdateData) onInitializeItem(cell->Object(), i, i);
    }
}

void SmartGridEx::ResizeContent(int count) {
    float columns = static_cast<float>(PerLine()), rows = static_cast<float>(LinesFor(count));
    if (!HasRows()) std::swap(columns, rows);
    Rectangle()->SetSizeDelta({columns * cell_x, rows * cell_y});
}

void SmartGridEx::WrapContent() {
    if (!mScroll) return;
    const Vector2 centre = View().Center();
    UpdateOffset();
    for (int i = 0; i < mChild.Count(); ++i) {
        const Ref<SceneTransform> cell = mChild[i];
        const std::optional<Vector3> to = cell ? Wrapped(cell->LocalPosition(), centre) : std::nullopt;
        if (!to) continue;
        // The cell may have been hidden for want of an item.
        cell->Object()->SetActive(true);
        cell->SetLocalPosition(*to);
        if (UpdateData) onInitializeItem(cell->Object(), i, getRealIndex(*to));
    }
}

void SmartGridEx::UpdateOffset() {
    if (!updateOffset) return;
    // A line partly scrolled past counts: 250 over cells of 100 reports 3.
    onUpdateIndex(CeilToInt(std::abs(Rectangle()->AnchoredPosition()[mAxis]) / (mAxis == 0 ? cell_x : cell_y)));
}

void SmartGridEx::ForceUpdateData() {
    for (int i = 0; i < mChild.Count(); ++i) {
        const Ref<SceneTransform> cell = mChild[i];
        if (!cell) continue;
        const int item = getRealIndex(cell->LocalPosition());
        cell->Object()->SetActive(InRange(item));
        if (InRange(item)) onInitializeItem(cell->Object(), i, item);
    }
}

void SmartGridEx::ScrollTo(int index) {
    if (index <= minIndex || index > maxIndex) index = 1;
    const float linesBefore = static_cast<float>(LinesFor(index) - 1);
    if (HasRows()) {
        // The cells go down by as much as the grid goes up, so they stay in view but stand for
        // other items. For item 7 with 3 to a line and cells of 100, the grid goes from 0 to 200
        // and the cell at -50 to -250, which is row 2; ForceUpdateData then reports the new items.
        const float rise = linesBefore * cell_y - Transform()->LocalPosition().y;
        Transform()->SetLocalPosition({0, linesBefore * cell_y, 0});
        for (const Ref<SceneTransform> cell : mChild) {
            if (cell) cell->SetLocalPosition(cell->LocalPosition() - Vector3{0, rise, 0});
        }
    } else {
        Transform()->SetLocalPosition({-linesBefore * cell_x, 0, 0});
    }
    ForceUpdateData();
}

}  // namespace kage
