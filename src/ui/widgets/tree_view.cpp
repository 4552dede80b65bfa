/*
 * Builds the rows of a tree from recycled cells and keeps nodes, cells and layout in step.
 * GenerateTreeView makes the top-level rows; a row's children get cells when it opens, and closing
 * it sends them back to the free list. New cells join the end of mUsedItem, so the layout takes
 * only the top-level rows from that list and reaches the others through each open row's own child
 * list. A click toggles the row, lays the tree out, then settles the selection and reports the
 * node.
 */
#include "ui/widgets/tree_view.h"

#include "engine/canvas/scroll_view.h"

namespace kage {

namespace {

// Changes the highlight and the node's flag together, so that the choice survives a rebuild. A
// bare SetSelect changes the cell and leaves the node as it was.
void Remember(TreeView::Cell cell, bool selected) {
    cell->SetSelect(selected);
    if (cell->Data()) cell->Data()->DefaultSelect = selected;
}

bool Shows(TreeView::Cell cell, int id, int type) {
    return cell && cell->Data() && cell->Data()->ID == id && cell->Data()->Type == type;
}

}  // namespace

Shared<TreeViewData> TreeViewData::GetChildByID(int id) const {
    return Children.FirstWhere([id](const Shared<TreeViewData>& child) { return child->ID == id; });
}

bool TreeViewData::HasSelect() const {
    return Children.FindIndex([](const Shared<TreeViewData>& child) { return child->DefaultSelect; }) >= 0;
}

void TreeViewCellRenderer::SetData(Shared<TreeViewData> node) {
    // Stored before the delegate runs, so a script that reads Data during the call gets the new
    // node.
    mData = node;
    mSetData(node);
}

void TreeViewCellRenderer::SetIsExpanding(bool expanding) {
    mIsExpanding = expanding;
    mExpandChange(expanding);
}

void TreeViewCellRenderer::Close() {
    if (mIsExpanding) {
        SetIsExpanding(false);
        Owner->RemoveChildNodes(this);
    }
    Owner->RefreshTreeView();
}

bool TreeViewCellRenderer::Contains(Shared<TreeViewData> node) const {
    return mChildren.FindIndex([&](Ref<TreeViewCellRenderer> child) { return child && child->mData == node; }) >= 0;
}

void TreeViewCellRenderer::OnPointerClick(PointerEvent&) {
    if (!Parent) {
        // Read before CloseOldNode, which may close this very row. Tested afterwards, an open row
        // would look closed and the click would open it again.
        const bool wasOpen = mIsExpanding;
        Owner->CloseOldNode();
        if (wasOpen) return;
    }
    OnClickItem();
}

void TreeViewCellRenderer::OnClickItem() {
    SetIsExpanding(!mIsExpanding);
    if (mIsExpanding) {
        Owner->GenerateChildNodes(this, mData);
    } else {
        Owner->RemoveChildNodes(this);
    }
    // The layout walks the child lists, so it has to follow the step that fills or empties them.
    Owner->RefreshTreeView();
    Owner->OnClickItem(this);
}

void TreeViewCellRenderer::SubClassReg() {
    Bind(mSetData, "onsetdata");
    Bind(mExpandChange, "onexpandchange");
    Bind(mSetStyle, "setstyle");
}

void TreeViewCellRenderer::SubClassUnReg() {
    mSetData = nullptr;
    mExpandChange = nullptr;
    mSetStyle = nullptr;
}

void TreeViewCellRenderer::OnDisabled() {
    CleanChildren();
    CellRenderer::OnDisabled();
}

void TreeViewCellRenderer::Release() {
    CleanChildren();
    CellRenderer::Release();
}

List<TreeView::Cell> TreeView::LiveCells() const {
    return mUsedItem.Where([](Cell cell) { return static_cast<bool>(cell); });
}

TreeView::Cell TreeView::GetTreeViewItemByIDAndType(int id, int type) const {
    return mUsedItem.FirstWhere([=](Cell cell) { return Shows(cell, id, type); });
}

TreeView::Cell TreeView::GetTreeViewItem() {
    // References to cells destroyed in the meantime are dropped on the way, and a new cell is made
    // only once the free list has run out.
    while (!mFreeItem.IsEmpty()) {
        if (const Cell cell = mFreeItem.RemoveAt(0)) return cell;
    }
    return SceneObject::Instantiate(cellTemplate, Transform())->GetComponent<TreeViewCellRenderer>();
}

void TreeView::ResetTreeViewItem(Cell cell) {
    cell->Object()->SetName("TreeViewItem");
    cell->SetIsExpanding(false);
    ShowAtOrigin(cell->Object());
}

TreeView::Cell TreeView::AddCell(Cell parent) {
    const Cell cell = mUsedItem.Add(GetTreeViewItem());
    cell->Transform()->SetParent(Transform(), false);
    // A recycled cell still carries the open state, owner, parent and depth of its last use, so
    // all of them are set anew here.
    ResetTreeViewItem(cell);
    cell->Owner = this;
    cell->Parent = parent;
    cell->Hierarchy = parent ? parent->Hierarchy + 1 : 0;
    return cell;
}

void TreeView::GenerateTreeView() {
    const List<Cell> old = LiveCells();
    // The old cells go to the free list before the first new row is made, which lets the rebuild
    // reuse them.
    mUsedItem.Clear();
    for (const Cell cell : old) {
        mFreeItem.Add(cell);
        // A tree that is hidden as a whole gives its cells no disable step.
        cell->CleanChildren();
        cell->Object()->SetActive(false);
    }
    for (const Shared<TreeViewData>& node : Data->Children.Snapshot()) {
        const Cell cell = AddCell(nullptr);
        if (node->DefaultSelect && node->HasChildren()) {
            // The request to open is used up here: the next build leaves the row closed unless
            // something sets the flag again.
            node->DefaultSelect = false;
            Expand(cell, node);
        }
        cell->SetData(node);
    }
}

void TreeView::Expand(Cell cell, Shared<TreeViewData> node) {
    cell->SetIsExpanding(true);
    GenerateChildNodes(cell, node);
}

void TreeView::GenerateChildNodes(Cell cell, Shared<TreeViewData> node) {
    for (const Shared<TreeViewData>& child : node->Children.Snapshot()) GenerateChildItem(cell, child);
}

void TreeView::GenerateChildItem(Cell cell, Shared<TreeViewData> node) {
    const Cell child = AddCell(cell);
    child->SetData(node);
    child->SetSelect(node->DefaultSelect);
    cell->AddChild(child);
}

void TreeView::RemoveChildNodes(Cell cell) {
    // Children are found by their Parent and not through mChildren, so this works even when the
    // cell's child list has already been cleared.
    for (const Cell child : mUsedItem.Where([cell](Cell used) { return used && used->Parent == cell; })) {
        RemoveChildNodes(child);
        child->Object()->SetActive(false);
        // With one branch open at a time the node forgets its selection. Otherwise only the cell
        // loses its highlight, and GenerateChildItem restores it from DefaultSelect when the row
        // reopens.
        needCloseOldNode ? Remember(child, false) : child->SetSelect(false);
        mUsedItem.Remove(child);
        mFreeItem.AddUnique(child);
    }
    cell->CleanChildren();
}

void TreeView::RefreshTreeView() {
    mHeight = 0;
    mHierarchy = 0;
    // Starts from the top-level rows alone; PlaceRow goes down into the open ones, so children
    // land directly below their parent. With an itemHeight of 40 and a verticalItemSpace of 5,
    // three rows sit at 0, -45 and -90, and mHeight ends at -135, which makes the content 135
    // high.
    for (const Cell cell : LiveCells()) {
        if (cell->Object()->ActiveSelf() && !cell->Parent) PlaceRow(cell);
    }
    if (mScrollRect && mScrollRect->content)
        mScrollRect->content->SetSizeDelta({mHierarchy * horizontalItemSpace + itemWidth, std::abs(mHeight)});
}

void TreeView::PlaceRow(Cell cell) {
    cell->Rectangle()->SetAnchoredPosition({cell->Hierarchy * horizontalItemSpace, mHeight});
    mHeight -= itemHeight + verticalItemSpace;
    mHierarchy = std::max(mHierarchy, cell->Hierarchy);
    if (cell->IsExpanding()) RefreshTreeViewChild(cell);
}

void TreeView::RefreshTreeViewChild(Cell cell) {
    for (int i = 0; i < cell->GetChildCount(); ++i) {
        if (const Cell child = cell->GetChildrenByIndex(i)) PlaceRow(child);
    }
    // An open row without child cells takes the selection from its node's flag during layout.
    // SelectItem changes highlights only, so the flag stays set.
    if (!needCloseOldNode && cell->GetChildCount() == 0 && cell->Data() && cell->Data()->DefaultSelect)
        SelectItem(cell->Data());
}

void TreeView::ShowFirstNodes() {
    const Cell first = mUsedItem.Get(0);
    if (autoExpandFirst && first && !first->IsExpanding()) Expand(first, first->Data());
}

void TreeView::ShowChildNode(int index) {
    if (const Cell cell = mUsedItem.Get(index)) Expand(cell, cell->Data());
}

void TreeView::ExpandNode(int ID, int Type) {
    for (int i = 0; i < mUsedItem.Count(); ++i) {
        if (Shows(mUsedItem[i], ID, Type)) ShowChildNode(i);
    }
}

void TreeView::ExpandingAllFather() {
    // Count is read again on each pass, and opening a row appends its children to the same list.
    // The loop therefore reaches them too and opens the tree down to its last level.
    for (int i = 0; i < mUsedItem.Count(); ++i) {
        if (mUsedItem[i] && !mUsedItem[i]->IsExpanding()) ShowChildNode(i);
    }
}

void TreeView::CloseOldNode() {
    if (!needCloseOldNode) return;
    // Closing a row removes its descendants from this list while the loop runs. They stand after
    // their parent, so no entry that is still to be visited moves in front of i.
    for (int i = 0; i < mUsedItem.Count(); ++i) {
        if (mUsedItem[i] && mUsedItem[i]->IsExpanding()) mUsedItem[i]->Close();
    }
}

void TreeView::SelectItem(Shared<TreeViewData> node) {
    for (const Cell cell : LiveCells()) {
        const bool shows = cell->Data() == node;
        // Cells that neither show the node nor are selected are left alone.
        if (shows || cell->Select()) cell->SetSelect(shows);
    }
}

void TreeView::OnClickItem(Cell cell) {
    if (needCloseOldNode || cell->GetChildCount() == 0) {
        for (const Cell other : LiveCells()) {
            // With one branch open at a time, every selected cell but the clicked row's parent is
            // a rival, so the parent keeps its highlight. Otherwise only cells of the same depth
            // are, and this step is reached just by rows that have no child cells at the moment.
            const bool rivals = needCloseOldNode ? !other->Contains(cell->Data()) : other->Hierarchy == cell->Hierarchy;
            if (rivals && other->Select()) Remember(other, false);
        }
        if (!cell->Select()) Remember(cell, true);
    }
    onClickItem(cell->Data());
}

void TreeView::ForceClickItem(int ID) {
    const Cell cell = mUsedItem.FirstWhere([ID](Cell used) { return used && used->Data()->ID == ID; });
    if (!cell) return;
    cell->OnClickItem();
    // Tested again because the first click runs scripts, which may have destroyed the cell.
    if (cell) OnClickItem(cell);
}

void TreeView::Release(const List<Cell>& list) {
    for (const Cell cell : list) {
        if (cell) SceneObject::Destroy(cell->Object());
    }
}

void TreeView::OnDestroyed() {
    // Each list is emptied before its cells are destroyed, so code that runs during the
    // destruction does not find them there.
    Release(std::exchange(mFreeItem, {}));
    Release(std::exchange(mUsedItem, {}));
}

}  // namespace kage
