// One line of items of different sizes, shown with a few cells: the grid's children at its first wrap.
#pragma once

#include "ui/widgets/smart_grid.h"

namespace kage {

// An item's place, and the cell that shows it. It is also the base of the renderers of SmartGridInstance.
class SmartCustomGridItem {
public:
    // Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vector3, 4>;

    virtual ~SmartCustomGridItem() = default;

    static Shared<SmartCustomGridItem> CreatItem(ArrangeType type, Vector3 center, Vector3 size);
    // Works `board` out.
    void Init();
    // Whether it is in, or touches, a view with those corners.
    bool CheckActive(const Corners& corners) const;
    Vector3 GetMinPos() const { return board[0]; }
    Vector3 GetNextPos() const { return board[type == ArrangeType::Horizontal ? 1 : 2]; }

    void SetActive(bool flag, int index, Ref<SceneObject> object);
    // Whether it has a cell. One that somebody has hidden is shown again.
    PROPERTY bool isActive();
    int GetGridItemIndex() const { return tranIndex; }

    virtual void setData(const Any& /*data*/) {}
    virtual Any getData() const { return {}; }
    virtual void destroy() {}
    virtual void select(bool /*selected*/) {}

    // The top left corner, in the grid's space.
    Vector3 center;
    Vector3 size;
    Corners board{};
    ArrangeType type = ArrangeType::Horizontal;
    // The key of its cell.
    int tranIndex = -1;
    Ref<SceneObject> cellObject;
    Ref<SceneObject> owner;

private:
    bool _isActive = false;
};

class SmartCustomGrid : public CanvasComponent {
public:
    // The gap between items along the line, and their offset across it.
    SAVED int delat_x = 10;
    SAVED int delat_y = 10;
    SAVED ArrangeType arrangeType = ArrangeType::Horizontal;
    // A cell begins to show an item, and ceases to.
    OnInitializeItem onInitItem;
    OnInitializeItem onResetItem;
    // With the value of the vertical scroll bar, if there is one.
    Delegate<void(float)> onUpdateScroll;
    // The grid's local position, as the grid itself sets it.
    Vector3 CenterPos;

    // After the last item if `forward`, else before the first.
    void AddSmartCustomGridItem(Vector3 size, bool forward);
    void RemoveSmartCustomGridItemAtFirst();
    void ClearSmartCustomGridItem();

    void WrapContent();
    // Calls onInitItem again for every item that has a cell.
    void UpdateAllItem();
    // To be called when the scroll view has changed size.
    void ReCheckRect();
    void ScrollonValueChanged(Vector2 delta);

    void TestSmartCustomGridItem();
    void TestInitValue() { InitValue(); }

private:
    struct Cell {
        Ref<SceneTransform> transform;
        // The item that it showed before it was freed.
        int lastItem = -1;
    };

    void OnCreated() override { InitValue(); }
    void OnDestroyed() override;

    void InitValue();
    void InitList();
    void OnScrolled(Vector2) { WrapContent(); }
    void MeasureView();
    bool IsVisible(int item) const { return mGrids.HasIndex(item) && mGrids[item]->CheckActive(conner_local); }
    Vector3 PlaceFor(Vector3 size, bool forward) const;

    // These two do nothing to an item that has a cell already, or has none.
    void ShowGridItem(int item);
    void HideGridItem(int item);
    void BindCell(int key, int item);
    void FreeCell(int key);
    int GetFreeItemIndex(int item);

    Ref<ScrollView> mScroll;
    List<Cell> mCells;
    List<int> mFreeChild;
    List<Shared<SmartCustomGridItem>> mGrids;
    // The items believed to be in view.
    int firstIndex = 0;
    int lastIndex = 0;
    Vector2 SR_size;
    SmartCustomGridItem::Corners conner_local{};
    bool inited = false;
};

}  // namespace kage
