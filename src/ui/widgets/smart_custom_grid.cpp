/*
 * Lays items of differing sizes in one line and lends a small set of cells to those in view. In an
 * active grid, adding, removing or scrolling leads to WrapContent, which measures the view in the
 * grid's space and moves the window from firstIndex to lastIndex. An item coming into view takes a
 * key from mFreeChild and one leaving gives it back; the key indexes mCells. The cells are
 * collected once, at the first wrap, so children added later are not used.
 */
#include "ui/widgets/smart_custom_grid.h"

#include "common/log_manager.h"
#include "engine/canvas/scroll_view.h"

namespace kage {

namespace {

SmartCustomGridItem::Corners CornersOf(Vector3 topLeft, float width, float height) {
    return {topLeft, topLeft + Vector3{width, 0, 0}, topLeft + Vector3{0, -height, 0},
            topLeft + Vector3{width, -height, 0}};
}

}  // namespace

Shared<SmartCustomGridItem> SmartCustomGridItem::CreatItem(ArrangeType type, Vector3 center, Vector3 size) {
    const auto item = MakeShared<SmartCustomGridItem>();
    item->type = type;
    item->center = center;
    item->size = size;
    item->Init();
    return item;
}

void SmartCustomGridItem::Init() { board = CornersOf(center, size.x, size.y); }

// Compares only along the line, edges included: a horizontal item from 10 to 110 still counts when
// the view starts at 110.
bool SmartCustomGridItem::CheckActive(const Corners& corners) const {
    if (type == ArrangeType::Horizontal) return board[3].x >= corners[0].x && board[0].x <= corners[3].x;
    if (type == ArrangeType::Vertical) return board[0].y >= corners[3].y && board[3].y <= corners[0].y;
    return true;
}

void SmartCustomGridItem::SetActive(bool flag, int index, Ref<SceneObject> object) {
    _isActive = flag;
    tranIndex = index;
    cellObject = object;
}

// Asking also updates: an item whose cell has been destroyed drops its flag, so the next wrap can
// bind another one.
bool SmartCustomGridItem::isActive() {
    if (!cellObject) _isActive = false;
    if (_isActive) cellObject->SetActive(true);
    return _isActive;
}

void SmartCustomGrid::InitValue() {
    mScroll = Object()->GetComponentInParent<ScrollView>();
    ReCheckRect();
    Rectangle()->SetPivot({0, 1});
    Rectangle()->SetAnchors({0, 1}, {0, 1});
    for (const auto method : {&SmartCustomGrid::OnScrolled, &SmartCustomGrid::ScrollonValueChanged}) {
        if (!mScroll->onValueChanged.Contains({this, method})) mScroll->onValueChanged.Add({this, method});
    }
}

void SmartCustomGrid::OnDestroyed() {
    if (mScroll) mScroll->onValueChanged.Clear();
}

void SmartCustomGrid::ReCheckRect() {
    if (mScroll) SR_size = mScroll->Rectangle()->Size();
}

void SmartCustomGrid::MeasureView() {
    const Rect view = ViewIn(*Transform(), *mScroll->Transform(), SR_size);
    conner_local = CornersOf({view.x, view.YMax(), 0}, view.width, view.height);
}

void SmartCustomGrid::InitList() {
    inited = true;
    mFreeChild.Clear();
    for (const Ref<SceneTransform> child : Transform()->Children()) {
        mFreeChild.Add(mCells.Count());
        mCells.Add({child});
    }
    firstIndex = lastIndex = 0;

    MeasureView();
    // With no items yet, IsVisible fails for each index, so all cells are hidden.
    for (int i = 0; i < mCells.Count(); ++i) {
        if (IsVisible(i)) {
            mFreeChild.Remove(i);
            lastIndex = i;
            BindCell(i, i);
        } else {
            FreeCell(i);
        }
    }
}

// Works from the neighbour at that end. Vertical with gaps of 10: after an item from 0 to -50 the
// next starts at -60, while one of height 50 put in front starts at 60, so that its bottom lies 10
// above 0. Horizontal: the first item starts at 10 and, if it is 100 wide, the next at 120.
Vector3 SmartCustomGrid::PlaceFor(Vector3 size, bool forward) const {
    const Vector3 gap{static_cast<float>(delat_x), static_cast<float>(delat_y), 0};
    const bool empty = mGrids.IsEmpty();
    if (arrangeType == ArrangeType::Vertical) {
        if (forward) return {gap.x, empty ? 0 : mGrids.Last()->GetNextPos().y - gap.y, 0};
        return {gap.x, (empty ? 0 : mGrids[0]->GetMinPos().y + gap.y) + size.y, 0};
    }
    if (forward) return {empty ? 0 : mGrids.Last()->GetNextPos().x + gap.x, gap.y, 0};
    return {(empty ? 0 : mGrids[0]->GetMinPos().x) - gap.x - size.x, gap.y, 0};
}

void SmartCustomGrid::AddSmartCustomGridItem(Vector3 size, bool forward) {
    if (arrangeType == ArrangeType::Vertical) ++(forward ? lastIndex : firstIndex);
    const auto item = SmartCustomGridItem::CreatItem(arrangeType, PlaceFor(size, forward), size);
    mGrids.Insert(forward ? mGrids.Count() : 0, item);
    if (Object()->ActiveSelf()) WrapContent();
}

void SmartCustomGrid::RemoveSmartCustomGridItemAtFirst() {
    if (mGrids.IsEmpty()) return;
    const Shared<SmartCustomGridItem> item = mGrids.RemoveAt(0);
    if (item->isActive()) FreeCell(item->tranIndex);

    // The remaining items keep their places in the grid, so the grid moves up instead: removing
    // one of height 50 with a gap of 10 adds 60.
    if (arrangeType == ArrangeType::Vertical) CenterPos.y += item->size.y + delat_y;
    Transform()->SetLocalPosition(CenterPos);
    firstIndex = std::max(firstIndex - 1, 0);
    lastIndex = std::min(lastIndex, mGrids.Count() - 1);
    if (Object()->ActiveSelf()) WrapContent();
}

void SmartCustomGrid::ClearSmartCustomGridItem() {
    CenterPos = {};
    Transform()->SetLocalPosition({});
    mGrids.Clear();
    mFreeChild.Clear();
    // InitList does not run again, so the free keys are rebuilt here.
    for (int key = 0; key < mCells.Count(); ++key) mFreeChild.Add(key);
    for (const Ref<SceneTransform> child : Transform()->Children()) child->Object()->SetActive(false);
    firstIndex = lastIndex = 0;
}

void SmartCustomGrid::WrapContent() {
    if (!mScroll) return;
    if (!inited) InitList();
    if (mGrids.IsEmpty() || mCells.IsEmpty() || !Object()->ActiveSelf()) return;

    MeasureView();
    // Adding the first item to a vertical grid raises lastIndex to 1 while only index 0 exists.
    firstIndex = Math::Clamp(firstIndex, 0, mGrids.Count() - 1);
    lastIndex = Math::Clamp(lastIndex, 0, mGrids.Count() - 1);

    // IsVisible is false for -1, which ends the walk at the front. Items are shown here before the
    // later passes free any cells, so scrolling back needs spare ones.
    for (int i = firstIndex; IsVisible(i); --i) {
        firstIndex = i;
        ShowGridItem(i);
    }

    // Narrows the window to its visible run. From 2 to 6 with only 4 and 5 in view, 2 and 3 are
    // hidden, firstIndex becomes 4, and 6 sets lastIndex to 5, which also ends the loop.
    bool seekingFirst = false, seekingLast = false;
    for (int i = firstIndex; i <= lastIndex; ++i) {
        if (IsVisible(i)) {
            if (std::exchange(seekingFirst, false)) firstIndex = i;
            seekingLast = true;
            ShowGridItem(i);
        } else {
            seekingFirst = true;
            if (seekingLast) lastIndex = i - 1;
            HideGridItem(i);
        }
    }

    // Runs to the last item, so those that the shortened loop above left out are hidden too.
    for (int i = lastIndex; i < mGrids.Count(); ++i) {
        if (IsVisible(i)) {
            lastIndex = i;
            ShowGridItem(i);
        } else {
            HideGridItem(i);
        }
    }
}

int SmartCustomGrid::GetFreeItemIndex(int item) {
    // Prefers the free cell that last showed this item, if there is one, to the first free key.
    const int former = mFreeChild.FindIndex([&](int key) { return mCells[key].lastItem == item; });
    if (former >= 0) {
        mCells[mFreeChild[former]].lastItem = -1;
        return mFreeChild.RemoveAt(former);
    }
    if (!mFreeChild.IsEmpty()) return mFreeChild.RemoveAt(0);
    LogManager::LogError(" Error !!!!! SmartCustom Have No FreeItem");
    return mCells.Count() - 1;
}

void SmartCustomGrid::ShowGridItem(int item) {
    if (!mGrids[item]->isActive()) BindCell(GetFreeItemIndex(item), item);
}

void SmartCustomGrid::BindCell(int key, int item) {
    const Ref<SceneTransform> cell = mCells[key].transform;
    const Shared<SmartCustomGridItem> shown = mGrids[item];
    if (!cell) return;
    cell->SetLocalPosition(shown->GetMinPos());
    cell->SetLocalScale(Vector3::One());
    cell->Object()->SetActive(true);
    // Marked before the callback, so a wrap started from there does not bind the item twice.
    shown->SetActive(true, key, cell->Object());
    onInitItem(cell->Object(), key, item);
}

void SmartCustomGrid::FreeCell(int key) {
    mFreeChild.AddUnique(key);
    if (const Ref<SceneTransform> cell = mCells[key].transform) cell->Object()->SetActive(false);
}

void SmartCustomGrid::HideGridItem(int item) {
    const Shared<SmartCustomGridItem> hidden = mGrids.Get(item);
    if (!hidden || !hidden->isActive()) return;
    // SetActive overwrites the key and the cell, and both are still needed to free the cell and
    // report it.
    const int key = hidden->tranIndex;
    const Ref<SceneObject> cell = hidden->cellObject;
    hidden->SetActive(false, -1, nullptr);
    FreeCell(key);
    mCells[key].lastItem = item;
    onResetItem(cell, key, item);
}

void SmartCustomGrid::UpdateAllItem() {
    for (int i = 0; i < mGrids.Count(); ++i) {
        const Shared<SmartCustomGridItem> item = mGrids[i];
        if (item->isActive()) onInitItem(item->cellObject, item->tranIndex, i);
    }
}

void SmartCustomGrid::ScrollonValueChanged(Vector2) {
    if (mScroll && mScroll->VerticalScrollBar()) onUpdateScroll(mScroll->VerticalScrollBar()->Value());
}

void SmartCustomGrid::TestSmartCustomGridItem() {
    constexpr float kHeight = 50;
    AddSmartCustomGridItem({0, kHeight, 0}, false);
    const Ref<RectTransform> rectangle = Rectangle();
    rectangle->SetLocalPosition(rectangle->LocalPosition() - Vector3{0, kHeight + delat_y, 0});
    rectangle->SetSizeDelta(rectangle->SizeDelta() - Vector2{0, kHeight + delat_y});
}

}  // namespace kage
