// A tree of nodes shown as indented rows of pooled cells.
#pragma once

#include "ui/widgets/cell_renderer.h"

namespace kage {

class ScrollView;
class TreeView;

struct TreeViewData {
    Any Data;
    std::string Name;
    Any Conf;
    int Type = 0;
    List<Shared<TreeViewData>> Children;
    int ID = 0;
    // The selection that outlasts a rebuild. On a top-level node with children it asks the build to open it.
    bool DefaultSelect = false;
    bool RedPoint = false;

    // These look at the direct children only.
    void AddChild(Shared<TreeViewData> child) { Children.Add(std::move(child)); }
    bool Contain(int id) const { return GetChildByID(id) != nullptr; }
    Shared<TreeViewData> GetChildByID(int id) const;
    Shared<TreeViewData> GetChildByIndex(int index) const { return Children.Get(index); }
    PROPERTY bool HasChildren() const { return !Children.IsEmpty(); }
    PROPERTY bool HasSelect() const;
};

class TreeViewCellRenderer : public CellRenderer, public ClickHandler {
public:
    Ref<TreeView> Owner;
    // Nothing, and 0, for a top-level row.
    Ref<TreeViewCellRenderer> Parent;
    int Hierarchy = 0;

    PROPERTY Shared<TreeViewData> Data() const { return mData; }
    void SetData(Shared<TreeViewData> node);
    PROPERTY bool IsExpanding() const { return mIsExpanding; }
    void SetIsExpanding(bool expanding);
    void SetStyle(std::string name, std::string type) { mSetStyle(std::move(name), std::move(type)); }
    // Collapses it, and lays the tree out.
    void Close();

    int GetChildCount() const { return mChildren.Count(); }
    Ref<TreeViewCellRenderer> GetChildrenByIndex(int index) const { return mChildren.Get(index); }
    void AddChild(Ref<TreeViewCellRenderer> cell) { mChildren.Add(cell); }
    void CleanChildren() { mChildren.Clear(); }
    // Whether one of its child cells shows that node.
    bool Contains(Shared<TreeViewData> node) const;

    void OnPointerClick(PointerEvent& event) override;
    virtual void OnClickItem();
    void Release() override;

protected:
    void SubClassReg() override;
    void SubClassUnReg() override;
    void OnDisabled() override;

    Delegate<void(Shared<TreeViewData>)> mSetData;
    Delegate<void(bool)> mExpandChange;
    Delegate<void(std::string, std::string)> mSetStyle;

private:
    Shared<TreeViewData> mData;
    bool mIsExpanding = false;
    List<Ref<TreeViewCellRenderer>> mChildren;
};

// Only clicks, Close and RefreshTreeView lay the rows out.
class TreeView : public CanvasComponent {
public:
    using Cell = Ref<TreeViewCellRenderer>;

    Delegate<void(Shared<TreeViewData>)> onClickItem;
    // The root, which has no row.
    Shared<TreeViewData> Data;
    SAVED Ref<SceneObject> cellTemplate;
    SAVED float horizontalItemSpace = 0;
    SAVED float verticalItemSpace = 0;
    SAVED float itemWidth = 0;
    SAVED float itemHeight = 0;
    SAVED Ref<ScrollView> mScrollRect;
    SAVED bool autoExpandFirst = false;
    // Only one branch is open at a time.
    SAVED bool needCloseOldNode = false;

    // The cells in use; a child comes after its parent.
    PROPERTY const List<Cell>& Renderers() const { return mUsedItem; }
    Cell GetTreeViewItemByIDAndType(int id, int type) const;

    void GenerateTreeView();
    void RefreshTreeView();
    void RefreshTreeViewChild(Cell cell);

    void ShowFirstNodes();
    // These two are for closed rows: an open one gets its children a second time.
    void ExpandNode(int ID, int Type);
    void ShowChildNode(int index);
    void ExpandingAllFather();
    void CloseOldNode();

    void SelectItem(Shared<TreeViewData> node);
    void OnClickItem(Cell cell);
    // Calls onClickItem twice, which panels' scripts count on.
    void ForceClickItem(int ID);

    void GenerateChildNodes(Cell cell, Shared<TreeViewData> node);
    void GenerateChildItem(Cell cell, Shared<TreeViewData> node);
    // Recycles all that lies below the cell.
    void RemoveChildNodes(Cell cell);
    Cell GetTreeViewItem();
    void ResetTreeViewItem(Cell cell);
    // Destroys the cells.
    void Release(const List<Cell>& list);

private:
    void OnDestroyed() override;

    Cell AddCell(Cell parent);
    void Expand(Cell cell, Shared<TreeViewData> node);
    void PlaceRow(Cell cell);
    // The cells in use that still exist, safe to walk while scripts run.
    List<Cell> LiveCells() const;

    List<Cell> mFreeItem;
    List<Cell> mUsedItem;
    // How far down, and how deep, the layout has come.
    float mHeight = 0;
    int mHierarchy = 0;
};

}  // namespace kage
