// Grids that show a long run of equally sized items with a few cells. The cells are the grid's children; one that is
// scrolled far enough out of view jumps to the other end of the block and is told which item it now shows.
#pragma once

#include "ui/widgets/cell_renderer.h"

namespace kage {

class ScrollView;

// The direction of one line of cells. These grids scroll across their lines; SmartCustomGrid scrolls along its only
// one.
enum class ArrangeType { Horizontal, Vertical };

// A cell, its place among the grid's children, and the index of its item, both from 0.
using OnInitializeItem = Delegate<void(Ref<SceneObject> cell, int index, int realIndex)>;

// A window of that size about the scroll view's pivot, in the grid's space.
Rect ViewIn(const SceneTransform& grid, const SceneTransform& scrollView, Vector2 size);

// The settings and the geometry that the two grids share.
class RecyclingGrid {
public:
    SAVED int cell_x = 100;
    SAVED int cell_y = 100;
    // Items are minIndex up to but not including maxIndex. While the two are equal there is no limit.
    SAVED int minIndex = 0;
    SAVED int maxIndex = 0;
    SAVED ArrangeType arrangeType = ArrangeType::Horizontal;
    // Cells in a line.
    SAVED int ConstraintCount = 0;
    OnInitializeItem onInitializeItem;

    // Back to where it was when it was last initialised.
    void ResetPosition();

protected:
    RecyclingGrid() = default;

    void Attach(Ref<RectTransform> rectangle, Delegate<void(Vector2)> onScrolled);
    void Detach();
    void InitValue();

    int PerLine() const { return std::max(ConstraintCount, 1); }
    int LinesFor(int items) const;
    bool HasRows() const { return arrangeType == ArrangeType::Horizontal; }
    bool InRange(int index) const { return minIndex == maxIndex || (index >= minIndex && index < maxIndex); }
    Vector3 SlotCentre(int index) const;
    int getRealIndex(Vector3 position) const;
    Rect View() const;
    // Where a cell at `position` is to jump, if it is too far from the view's centre and there is an item to show.
    std::optional<Vector3> Wrapped(Vector3 position, Vector2 centre) const;

    Ref<RectTransform> mRTrans;
    Ref<ScrollView> mScroll;
    List<Ref<SceneTransform>> mChild;
    // The one along which the scroll view moves: 0 is x, 1 is y.
    int mAxis = 1;

private:
    Vector2 SR_size;
    Vector2 startPos;
};

// Its content grows as cells wrap forward. Enabling it asks for one RePosition in the next frame.
class SmartGrid : public CanvasComponent, public RecyclingGrid {
public:
    // Hides the cells that are out of view.
    SAVED bool cullContent = false;

    virtual void RePosition();
    void WrapContent();
    // Tells every cell its item again.
    void ForceUpdateData();

private:
    void OnFirstFrame() override { RePosition(); }
    void OnFrame() override;
    void OnDestroyed() override { Detach(); }

    void OnScrolled(Vector2) { WrapContent(); }
    void GrowContent(Vector3 cellPosition);
};

// Its content is sized for all items at once. Enabling it asks for one RePosition in the next frame.
class SmartGridEx : public ISelectItem, public RecyclingGrid {
public:
    // With the number of lines scrolled past.
    using OnUpdateIndex = Delegate<void(int)>;

    // Whether placing and wrapping call onInitializeItem.
    SAVED bool UpdateData = true;
    // Whether onUpdateIndex is told how many lines have been scrolled past.
    SAVED bool updateOffset = false;
    OnUpdateIndex onUpdateIndex;
    // Placing leaves the cells where they are.
    SAVED bool bfixed = false;

    PROPERTY int Length() const { return maxIndex; }
    void SetLength(int length);

    virtual void RePosition();
    void WrapContent();
    // Tells every cell its item again, and hides those that have none.
    void ForceUpdateData();
    // The first item is 1.
    void ScrollTo(int index);
    void ResizeContent(int count);
    void UpdateOffset();

private:
    void OnCreated() override { Attach(Rectangle(), {this, &SmartGridEx::OnScrolled}); }
    void OnFrame() override;
    void OnDestroyed() override { Detach(); }

    void OnScrolled(Vector2) { WrapContent(); }
    void ResetChildPosition();
};

}  // namespace kage
